#pragma once
#include "ui/control.h"

#include <QColor>

class QTextEdit;

namespace ui {

enum class LineSpacing { Single, OneAndHalf, Double };

// A plain-text reading pane: font, line spacing, water lines (a rule under each text line),
// active-line highlight and word wrap at the window width. The user may edit it; nothing
// is written anywhere unless the owner saves it.
class Viewer : public Control {
    Q_OBJECT
public:
    Viewer(Control* parent, const QString& name);
    QTextEdit* editor() const;

    QString text() const;
    void setText(const QString& text);
    void loadFromFile(const QString& programPath);      // code page 936
    void saveToFile(const QString& programPath) const; // code page 936, CR LF

    QString fontName() const;
    void setFontName(const QString& name);
    int fontSize() const;
    void setFontSize(int points);
    QColor fontColor() const;
    void setFontColor(const QColor& c);

    LineSpacing lineSpacing() const { return spacing_; }
    void setLineSpacing(LineSpacing s);
    // Pixels added below each text line for a rule, with h the text height of the font.
    static int extraPixels(LineSpacing s, int textHeight);

    bool waterLines() const { return waterLines_; }
    void setWaterLines(bool on);
    void setActiveLineHighlight(bool on);

    void cut();
    void copy();
    void paste();

private:
    void applySpacing();
    LineSpacing spacing_ = LineSpacing::Double;
    bool waterLines_ = true;
    bool highlight_ = true;
};

} // namespace ui
