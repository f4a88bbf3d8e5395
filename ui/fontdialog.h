#pragma once
#include "ui/services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {

// The programs' font dialog: family, style, size, the effects strike-out and underline, the
// colour from the sixteen standard colours, and a sample in the chosen font. Its lists are
// named "familyList", "styleList" and "sizeList", the size box "sizeBox", the colour box
// "colourBox", the sample "sample". 确定 (Enter) takes the choice, 取消 (Esc) leaves it.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const FontChoice& start, QWidget* owner);
    FontChoice choice() const;

    // The colours the dialog offers, with their names.
    struct NamedColour {
        const char* name;
        QRgb rgb;
    };
    static const QList<NamedColour>& standardColours();
    // The font sizes listed, in points.
    static const QList<double>& listedSizes();

private:
    void familyTyped(const QString& text);
    void sizeTyped(const QString& text);
    void showSample();
    double typedSize() const;

    QLineEdit* familyBox_;
    QListWidget* families_;
    QListWidget* styles_;
    QLineEdit* sizeBox_;
    QListWidget* sizes_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* colours_;
    QLabel* sample_;
    QPushButton* ok_;
    bool followingTyping_ = false; // the lists follow what is typed in the boxes
};

} // namespace ui
