#pragma once
#include "ui/control.h"

#include <QColor>
#include <QFont>
#include <functional>

class QPlainTextEdit;

namespace ui {

enum class LineSpacing { Single, OneAndHalf, Double };

// A plain-text reading pane: font, line spacing, water lines (a silver rule under each text
// line, wrapped lines included), the caret's line in navy on light blue, word wrap at the
// pane's width and a vertical scroll bar only. The user may edit it; nothing is written
// anywhere unless the owner saves it.
//
// Texts of many megabytes stay fast: lines are laid out only when they are shown, and the
// spacing and the water lines are applied per shown line, so a change of font, spacing or
// water lines costs what is on screen, not what is in the document.
class Viewer : public Control {
    Q_OBJECT
public:
    Viewer(Control* parent, const QString& name);
    QPlainTextEdit* editor() const;

    QString text() const;
    void setText(const QString& text);
    void loadFromFile(const QString& programPath);      // code page 936; CR LF, LF or CR end a line
    void saveToFile(const QString& programPath) const; // code page 936, CR LF

    // `load` fills the pane when the pane is first shown, or before its text is first read or
    // replaced, whichever comes first; until then the pane holds no text. So a large text on
    // a page that is never shown is never read. A later call replaces a load still waiting.
    void loadWhenShown(std::function<void()> load);
    bool loadWaiting() const { return bool(waitingLoad_); }

    QFont font() const;
    // Name, style, size and colour of `f`; the pane's pitch stays fixed.
    void setFont(const QFont& f);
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
    // The pixels the pane adds below each of its text lines now.
    int extraPixels() const;

    // The pane is kept at least high enough to show `lines` lines whole at its font and
    // spacing (lines that do not wrap), whatever the font and spacing become.
    void setVisibleLines(int lines);
    int heightForLines(int lines) const;

    bool waterLines() const { return waterLines_; }
    void setWaterLines(bool on);

    static QColor activeLineBackground() { return QColor(225, 237, 255); }
    static QColor activeLineForeground() { return QColor(0, 0, 128); }
    static QColor waterLineColor() { return QColor(192, 192, 192); }

    bool hasSelection() const;
    QString selectedText() const;
    void cut();
    void copy();
    void paste();

private:
    void runWaitingLoad() const;
    void applyFont(const QFont& f);
    void applySpacing();
    void keepLinesShown();
    LineSpacing spacing_ = LineSpacing::Double;
    bool waterLines_ = true;
    int visibleLines_ = 0;
    mutable std::function<void()> waitingLoad_;
};

} // namespace ui
