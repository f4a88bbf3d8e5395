#include "ui/viewer.h"

#include "common/files.h"
#include "ui/services.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

namespace ui {
namespace {

class ViewerWidget : public QTextEdit {
public:
    explicit ViewerWidget(Viewer* owner) : owner_(owner)
    {
        setAcceptRichText(false);
        setLineWrapMode(QTextEdit::WidgetWidth);
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] { viewport()->update(); });
    }
    bool highlight = true;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(viewport());
        const int dy = verticalScrollBar()->value();
        const int dx = horizontalScrollBar()->value();
        if (highlight && hasFocus()) {
            const QRect r = cursorRect();
            p.fillRect(QRect(0, r.top(), viewport()->width(), r.height()), QColor(0xFF, 0xF8, 0xDC));
        }
        if (owner_->waterLines()) {
            p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1, Qt::SolidLine));
            const QRect visible = viewport()->rect().translated(dx, dy);
            for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
                const QRectF br = document()->documentLayout()->blockBoundingRect(b);
                if (br.bottom() < visible.top()) continue;
                if (br.top() > visible.bottom()) break;
                const QTextLayout* layout = b.layout();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    const int y = int(br.top() + line.y() + line.height()) - dy;
                    p.drawLine(0, y, viewport()->width(), y);
                }
            }
        }
        p.end();
        QTextEdit::paintEvent(e);
    }

private:
    Viewer* owner_;
};

} // namespace

Viewer::Viewer(Control* parent, const QString& name) : Control(parent, name, nullptr)
{
    setWidget(new ViewerWidget(this));
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(11);
    editor()->setFont(f);
    editor()->document()->setDefaultFont(f);
    applySpacing();
}

QTextEdit* Viewer::editor() const { return static_cast<QTextEdit*>(widget()); }
QString Viewer::text() const { return editor()->toPlainText(); }

void Viewer::setText(const QString& text)
{
    QSignalBlocker quiet(editor());
    editor()->setPlainText(text);
    applySpacing();
}

void Viewer::loadFromFile(const QString& programPath) { setText(files::readPlainText(programPath)); }

void Viewer::saveToFile(const QString& programPath) const { files::saveBytes(programPath, files::crlfText(text())); }

QString Viewer::fontName() const { return editor()->font().family(); }

void Viewer::setFontName(const QString& name)
{
    QFont f = editor()->font();
    f.setFamily(name);
    editor()->setFont(f);
    editor()->document()->setDefaultFont(f);
    applySpacing();
}

int Viewer::fontSize() const { return editor()->font().pointSize(); }

void Viewer::setFontSize(int points)
{
    QFont f = editor()->font();
    f.setPointSize(points);
    editor()->setFont(f);
    editor()->document()->setDefaultFont(f);
    applySpacing();
}

QColor Viewer::fontColor() const { return editor()->palette().color(QPalette::Text); }

void Viewer::setFontColor(const QColor& c)
{
    QPalette p = editor()->palette();
    p.setColor(QPalette::Text, c);
    editor()->setPalette(p);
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

void Viewer::setLineSpacing(LineSpacing s)
{
    spacing_ = s;
    applySpacing();
}

void Viewer::applySpacing()
{
    const int extra = extraPixels(spacing_, QFontMetrics(editor()->font()).height());
    QSignalBlocker quiet(editor());
    QTextCursor c(editor()->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setLineHeight(extra, QTextBlockFormat::LineDistanceHeight);
    c.mergeBlockFormat(f);
    editor()->viewport()->update();
}

void Viewer::setWaterLines(bool on)
{
    waterLines_ = on;
    editor()->viewport()->update();
}

void Viewer::setActiveLineHighlight(bool on)
{
    static_cast<ViewerWidget*>(editor())->highlight = on;
    editor()->viewport()->update();
}

void Viewer::cut() { editor()->cut(); }
void Viewer::copy() { editor()->copy(); }
void Viewer::paste() { editor()->paste(); }

} // namespace ui
