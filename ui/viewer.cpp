#include "ui/viewer.h"

#include "common/files.h"
#include "ui/menus.h"
#include "ui/services.h"

#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// The plain-text layout lays a block out only when it is asked for it, which keeps the cost
// of a change to what is shown. It knows no line spacing, so the spacing is added here, to
// every line of a block each time the block's place is asked for: the lines of a block are
// moved apart and the block grows by the same pixels. Every user of a line's position (the
// painting, the caret, the mouse, the scrolling) asks for the block's place first.
class SpacedLayout : public QPlainTextDocumentLayout {
public:
    explicit SpacedLayout(QTextDocument* doc) : QPlainTextDocumentLayout(doc) {}

    int extra = 0;

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        QRectF r = QPlainTextDocumentLayout::blockBoundingRect(block);
        if (!block.isVisible()) return r;
        QTextLayout* layout = block.layout();
        const int lines = layout->lineCount();
        if (lines == 0) return r;
        qreal y = 0;
        for (int i = 0; i < lines; ++i) {
            QTextLine line = layout->lineAt(i);
            if (line.y() != y) line.setPosition(QPointF(line.x(), y));
            y += line.height() + extra;
        }
        const qreal margin = block.next().isValid() ? 0 : document()->documentMargin();
        r.setHeight(y + margin);
        return r;
    }
};

// A text of very many lines would cost a text block per line, which makes loading it take
// seconds. Such a text is kept as blocks of up to 64 lines, the lines inside a block ended by
// a line separator; the pane shows and edits it alike, and the text comes back with one line
// end per line (the document gives a line separator back as a line end).
constexpr int kLinesPerGroup = 64;
constexpr qsizetype kGroupFromLines = 20000;

void groupLines(QString& text)
{
    if (text.count(QLatin1Char('\n')) < kGroupFromLines) return;
    int n = 0;
    for (QChar& c : text)
        if (c == QLatin1Char('\n') && ++n % kLinesPerGroup != 0) c = QChar::LineSeparator;
}

// The range of the caret's line inside its block: the whole block, or the lines between two
// line separators of a grouped text.
std::pair<int, int> lineInBlock(const QTextCursor& cursor)
{
    const QString t = cursor.block().text();
    const int pos = cursor.positionInBlock();
    const int start = pos == 0 ? 0 : int(t.lastIndexOf(QChar::LineSeparator, pos - 1)) + 1;
    int end = int(t.indexOf(QChar::LineSeparator, pos));
    if (end < 0) end = int(t.size());
    return {start, end};
}

class ViewerWidget : public QPlainTextEdit {
public:
    explicit ViewerWidget(const Viewer* owner) : owner_(owner)
    {
        auto* doc = new QTextDocument(this);
        layout_ = new SpacedLayout(doc);
        doc->setDocumentLayout(layout_);
        setDocument(doc);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Always shown, so the text width never changes with the length of the text.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setBackgroundVisible(false);
        QPalette p = palette();
        p.setColor(QPalette::Base, Qt::white);
        setPalette(p);
        connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { markActiveLine(); });
        markActiveLine();
    }

    SpacedLayout* spacedLayout() const { return layout_; }

    std::function<void()> aboutToShow; // runs at every show, before the pane is laid out and painted

    void setExtra(int extra)
    {
        if (layout_->extra == extra) return;
        layout_->extra = extra;
        // Shown blocks take the new spacing when they are next placed; the scroll range and
        // the screen follow.
        QResizeEvent same(viewport()->size(), viewport()->size());
        resizeEvent(&same);
        viewport()->update();
    }

    // The caret's line, all of its wrapped rows, in navy on light blue: the band is painted
    // under the text, the navy by a selection over the line's text.
    void markActiveLine()
    {
        QTextEdit::ExtraSelection line;
        line.format.setForeground(Viewer::activeLineForeground());
        line.cursor = textCursor();
        line.cursor.clearSelection();
        const int block = line.cursor.block().position();
        const auto [start, end] = lineInBlock(line.cursor);
        line.cursor.setPosition(block + start);
        line.cursor.setPosition(block + end, QTextCursor::KeepAnchor);
        setExtraSelections({line});
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QRectF band = activeLineBand();
        if (band.bottom() >= e->rect().top() && band.top() <= e->rect().bottom()) {
            QPainter p(viewport());
            p.fillRect(QRectF(0, band.top(), viewport()->width(), band.height()), Viewer::activeLineBackground());
        }
        QPlainTextEdit::paintEvent(e);
        if (owner_->waterLines()) drawWaterLines(e->rect());
    }

private:
    // Where the caret's line lies on the viewport: its block, or, in a grouped text, the rows
    // of its line inside the block.
    QRectF activeLineBand() const
    {
        const QTextCursor cursor = textCursor();
        QRectF band = blockBoundingGeometry(cursor.block()).translated(contentOffset());
        const auto [start, end] = lineInBlock(cursor);
        const QTextLayout* layout = cursor.block().layout();
        if ((start == 0 && end == cursor.block().length() - 1) || !layout || layout->lineCount() == 0) return band;
        const QTextLine first = layout->lineForTextPosition(start);
        const QTextLine last = layout->lineForTextPosition(end);
        if (!first.isValid() || !last.isValid()) return band;
        const qreal top = band.top() + first.y();
        return QRectF(band.left(), top, band.width(), last.y() + last.height() + layout_->extra - first.y());
    }

    // A rule under every shown text line, wrapped rows included, at the bottom of the
    // line's text, so the spacing lies between a rule and the next line.
    void drawWaterLines(const QRect& area)
    {
        QPainter p(viewport());
        p.setPen(QPen(Viewer::waterLineColor(), 1, Qt::SolidLine));
        const int right = viewport()->width();
        QPointF offset = contentOffset();
        for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
            if (!b.isVisible()) continue;
            const QRectF r = blockBoundingRect(b).translated(offset);
            if (r.top() > area.bottom()) break;
            const QTextLayout* layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int y = int(std::floor(offset.y() + line.y() + line.height())) - 1;
                if (y >= area.top() - 1 && y <= area.bottom() + 1) p.drawLine(0, y, right, y);
            }
            offset.ry() += r.height();
        }
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (aboutToShow) aboutToShow();
        QPlainTextEdit::showEvent(event);
    }

private:
    const Viewer* owner_;
    SpacedLayout* layout_ = nullptr;
};

ViewerWidget* pane(const Viewer* v) { return static_cast<ViewerWidget*>(v->editor()); }

} // namespace

Viewer::Viewer(Control* parent, const QString& name) : Control(parent, name, nullptr)
{
    setWidget(new ViewerWidget(this));
    editor()->setTabChangesFocus(true); // a reading pane: Tab moves on to the next control
    routeEditKeys(editor(), [this](EditCommand command) {
        switch (command) {
        case EditCommand::Cut: cut(); break;
        case EditCommand::Copy: copy(); break;
        case EditCommand::Paste: paste(); break;
        default: runEditCommand(editor(), command); break;
        }
    });
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(11);
    applyFont(f);
    pane(this)->aboutToShow = [this] {
        if (waitingLoad_) dispatch([this] { runWaitingLoad(); });
    };
}

QPlainTextEdit* Viewer::editor() const { return static_cast<QPlainTextEdit*>(widget()); }

QString Viewer::text() const
{
    runWaitingLoad();
    return editor()->toPlainText();
}

void Viewer::loadWhenShown(std::function<void()> load)
{
    waitingLoad_ = std::move(load);
    if (waitingLoad_ && editor()->isVisible()) dispatch([this] { runWaitingLoad(); });
}

// Once only: the load's own setText finds nothing waiting.
void Viewer::runWaitingLoad() const
{
    if (!waitingLoad_) return;
    const std::function<void()> load = std::exchange(waitingLoad_, nullptr);
    load();
}

void Viewer::setText(const QString& text)
{
    runWaitingLoad(); // the text read and then replaced, as a load at start-up and a later change
    QSignalBlocker quiet(editor());
    QString shown = text;
    groupLines(shown);
    editor()->setPlainText(shown);
    pane(this)->markActiveLine();
}

void Viewer::loadFromFile(const QString& programPath) { setText(files::readPlainText(programPath)); }

void Viewer::saveToFile(const QString& programPath) const { files::saveBytes(programPath, files::crlfText(text())); }

QFont Viewer::font() const { return editor()->font(); }

void Viewer::setFont(const QFont& f)
{
    QFont mine = editor()->font();
    mine.setFamilies(f.families().isEmpty() ? QStringList{f.family()} : f.families());
    mine.setBold(f.bold());
    mine.setItalic(f.italic());
    mine.setUnderline(f.underline());
    mine.setStrikeOut(f.strikeOut());
    if (f.pointSize() > 0) mine.setPointSize(f.pointSize());
    applyFont(mine);
}

QString Viewer::fontName() const { return editor()->font().family(); }

void Viewer::setFontName(const QString& name)
{
    QFont f = editor()->font();
    f.setFamilies({name});
    applyFont(f);
}

int Viewer::fontSize() const { return editor()->font().pointSize(); }

void Viewer::setFontSize(int points)
{
    if (points <= 0 || points == fontSize()) return;
    QFont f = editor()->font();
    f.setPointSize(points);
    applyFont(f);
}

void Viewer::applyFont(const QFont& f)
{
    QFont fixed = f;
    fixed.setFixedPitch(true);
    fixed.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    if (fixed == editor()->font() && editor()->document()->defaultFont() == fixed) return;
    // The pane takes the font over to its document itself; one relayout, of what is shown.
    editor()->setFont(fixed);
    applySpacing();
}

QColor Viewer::fontColor() const { return editor()->palette().color(QPalette::Text); }

void Viewer::setFontColor(const QColor& c)
{
    // The text is drawn with the viewport's palette. Under a panel with a style sheet the
    // viewport does not take the pane's new palette until it is shown again, so it is given
    // the colour too, and the text changes colour at once.
    for (QWidget* w : {static_cast<QWidget*>(editor()), editor()->viewport()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, c);
        w->setPalette(p);
    }
}

int Viewer::extraPixels(LineSpacing s, int h)
{
    switch (s) {
    case LineSpacing::Single: return 0;
    case LineSpacing::OneAndHalf: return int(std::nearbyint(h * 0.5)) + 2; // halves go to the even neighbour
    case LineSpacing::Double: return h + 2;
    }
    return 0;
}

int Viewer::extraPixels() const { return pane(this)->spacedLayout()->extra; }

void Viewer::setLineSpacing(LineSpacing s)
{
    spacing_ = s;
    applySpacing();
}

void Viewer::applySpacing()
{
    pane(this)->setExtra(extraPixels(spacing_, QFontMetrics(editor()->font()).height()));
    keepLinesShown();
}

void Viewer::setVisibleLines(int lines)
{
    visibleLines_ = std::max(lines, 0);
    keepLinesShown();
}

int Viewer::heightForLines(int lines) const
{
    // A line is its text's height and the spacing under it; the document's margin lies above
    // the first line and below the last, the frame around both, and the pane scrolls unless
    // a pixel stays free below the last line.
    const int line = int(std::ceil(QFontMetricsF(editor()->font()).height())) + extraPixels();
    const int margins = int(std::ceil(2 * editor()->document()->documentMargin()));
    return lines * line + margins + 1 + 2 * editor()->frameWidth();
}

void Viewer::keepLinesShown()
{
    if (visibleLines_ > 0) editor()->setMinimumHeight(heightForLines(visibleLines_));
}

void Viewer::setWaterLines(bool on)
{
    if (waterLines_ == on) return;
    waterLines_ = on;
    editor()->viewport()->update();
}

bool Viewer::hasSelection() const { return editor()->textCursor().hasSelection(); }

QString Viewer::selectedText() const
{
    return editor()->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
}

void Viewer::cut()
{
    if (!hasSelection() || editor()->isReadOnly()) return;
    copy();
    editor()->textCursor().removeSelectedText();
}

void Viewer::copy()
{
    if (!hasSelection()) return;
    services().clipboard().set(QByteArray(), selectedText());
}

void Viewer::paste()
{
    if (editor()->isReadOnly()) return;
    const QString t = services().clipboard().text();
    if (t.isEmpty()) return;
    insertAsOneStep(editor()->textCursor(), t);
}

} // namespace ui
