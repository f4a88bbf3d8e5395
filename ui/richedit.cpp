#include "ui/richedit.h"
#include "ui/own_look.h"

#include "common/files.h"
#include "ui/menus.h"
#include "ui/rtf/rtf.h"
#include "ui/services.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextObjectInterface>

#include <functional>
#include <optional>
#include <utility>

namespace ui {
namespace {

// Rich text from the clipboard or a drop, read by our RTF reader, at the cursor.
void insertRtf(QTextCursor cursor, const QByteArray& rtfBytes)
{
    QTextDocument doc;
    rtf::read(rtfBytes, doc);
    cursor.insertFragment(QTextDocumentFragment(&doc));
}


} // namespace

// What the editor keeps but cannot show (an object, a field, a metafile picture) stands in
// the text as one character: it shows its label in a grey frame (a field its result), or
// nothing at all (a bookmark, a footnote's text, anything without a label).
class CarriedObjectView : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        const QString label = format.property(rtf::CarriedLabel).toString();
        if (label.isEmpty()) return {0, 0};
        const QFontMetricsF metrics(format.toCharFormat().font());
        return {metrics.horizontalAdvance(label) + 2 * kPadding, metrics.height()};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        const QString label = format.property(rtf::CarriedLabel).toString();
        if (label.isEmpty()) return;
        painter->save();
        painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
        painter->setBrush(QColor(0xF0, 0xF0, 0xF0));
        painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        painter->setFont(format.toCharFormat().font());
        painter->setPen(QColor(0x40, 0x40, 0x40));
        painter->drawText(rect, Qt::AlignCenter, label);
        painter->restore();
    }

private:
    static constexpr qreal kPadding = 2;
};

namespace {

// Paste and drop go through our RTF reader, never Qt's HTML import.
class RichTextWidget : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    std::function<void()> aboutToShow; // before the pane shows, and so before it is painted
    // While a text read in is laid out: a scroll bar that comes or goes then has the view's
    // own adjustment of its scroll bars lay the text out again at the new width, so the
    // resize that narrows or widens the view does not lay it out a third time.
    bool layingOutNewText = false;

protected:
    void showEvent(QShowEvent* event) override
    {
        if (aboutToShow) aboutToShow();
        QTextEdit::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        if (!layingOutNewText) QTextEdit::resizeEvent(event);
    }

    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source->hasFormat(QStringLiteral("text/rtf")) || source->hasText();
    }
    // What Qt's own copy and drag take: rich text as RTF, beside plain text.
    QMimeData* createMimeDataFromSelection() const override
    {
        const QTextCursor c = textCursor();
        QTextDocument doc;
        QTextCursor(&doc).insertFragment(c.selection());
        return richTextMimeData(rtf::write(doc), c.selectedText().replace(QChar::ParagraphSeparator, '\n'));
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source->hasFormat(QStringLiteral("text/rtf"))) {
            insertRtf(textCursor(), source->data(QStringLiteral("text/rtf")));
        } else {
            insertAsOneStep(textCursor(), source->text());
        }
    }
};

// While a change over much of the text runs (a load, a format over every character), the
// document is not laid out; afterwards it is laid out in steps from the event loop, the
// first lines at once, so a large document never freezes the window.
class LayoutPause {
public:
    explicit LayoutPause(QTextDocument* doc) : doc_(doc), pageSize_(doc->pageSize())
    {
        doc_->setPageSize(QSizeF(0, 0)); // a document without a page size is not laid out
    }
    ~LayoutPause() { doc_->setPageSize(pageSize_); }
    LayoutPause(const LayoutPause&) = delete;
    LayoutPause& operator=(const LayoutPause&) = delete;

private:
    QTextDocument* doc_;
    QSizeF pageSize_;
};

// Replacing the whole text: besides the pause, the editor's cursor stays out of the
// document, which would otherwise follow every insertion to the end and have its old
// place measured against the new text. The cursor then stands at the start.
class TextReplacement {
public:
    explicit TextReplacement(QTextEdit* editor) : editor_(static_cast<RichTextWidget*>(editor))
    {
        editor_->setTextCursor(QTextCursor());
        pause_.emplace(editor->document());
    }
    ~TextReplacement()
    {
        // The text is laid out before the cursor comes back. A cursor placed in text without
        // a page has the view measure a document of no height: the vertical scroll bar goes,
        // the wider view lays the text out at its own width, and the scroll bar comes back
        // with more layouts (a shown pane whose text is longer than it is high).
        editor_->layingOutNewText = true;
        pause_.reset();
        editor_->layingOutNewText = false;
        editor_->setTextCursor(QTextCursor(editor_->document()));
    }
    TextReplacement(const TextReplacement&) = delete;
    TextReplacement& operator=(const TextReplacement&) = delete;

private:
    RichTextWidget* editor_;
    std::optional<LayoutPause> pause_;
};

// How a pane spaces its lines, as a property of each paragraph; none at single spacing.
QTextBlockFormat spacingFormat(int percent)
{
    QTextBlockFormat f;
    if (percent != 100) f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    return f;
}

// A selection this long is formatted with the layout paused.
constexpr int kLargeChange = 100'000;

// A document this short keeps the glyphs of its lines once they are laid out, so that placing
// the cursor and painting shape none of them again; a longer one gives them up after its
// layout, as Qt's documents do, for the memory they would hold.
constexpr int kShapesKeptUpTo = 20'000; // characters

void keepShapes(QTextDocument& doc)
{
    if (doc.characterCount() > kShapesKeptUpTo) return;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
}

} // namespace

void RichEdit::setPadding(int left, int top)
{
    // A style of its own would give the edit the style's colours; it keeps those it was given.
    const bool ownColours = editor()->testAttribute(Qt::WA_SetPalette);
    const QPalette colours = editor()->palette();
    editor()->setStyle(paddedFrameStyle(QMargins(left, top, 0, 0)));
    if (ownColours) editor()->setPalette(colours);
}

RichEdit::RichEdit(Control* parent, const QString& name) : Control(parent, name, new RichTextWidget)
{
    static_cast<RichTextWidget*>(textEdit())->aboutToShow = [this] { readWaiting(); };
    editor()->setAcceptRichText(true);
    editor()->setTabChangesFocus(true); // Tab moves on to the next control, as in every box of the program
    // Text that names no font is in the editor's font. Its name is the one the documents use
    // (shown through the installed substitute), so a saved file names "宋体", never the
    // font that stands in for it on this desktop.
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    editor()->setFont(font);
    changes_ = countChanges(textEdit()->document());
    connect(editor(), &QTextEdit::textChanged, this, [this] { dispatch(onChange); });
    connect(editor(), &QTextEdit::selectionChanged, this, [this] { dispatch(onSelectionChange); });
    routeEditKeys(editor(), [this](EditCommand command) { edit(command); });
    editor()->document()->documentLayout()->registerHandler(rtf::kCarriedObject, new CarriedObjectView(this));
    // Text typed beside a picture or a kept object takes the attributes of its text, not
    // what makes it a picture or an object.
    connect(editor(), &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& format) {
        if (!format.hasProperty(rtf::RawGroup) || editor()->textCursor().hasSelection()) return;
        QTextCharFormat text = format;
        for (const int property : {int(rtf::RawGroup), int(rtf::CarriedLabel), int(QTextFormat::ObjectType),
                                   int(QTextFormat::ImageName), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight)})
            text.clearProperty(property);
        editor()->setCurrentCharFormat(text);
    });
}

QTextEdit* RichEdit::editor() const
{
    readWaiting(); // whoever asks for the editor may look at its text
    return textEdit();
}

QTextEdit* RichEdit::textEdit() const { return static_cast<QTextEdit*>(widget()); }

void RichEdit::loadFromBytes(const QByteArray& bytes)
{
    if (textEdit()->isVisible()) {
        waiting_.reset();
        read(bytes);
        return;
    }
    // A pane that is not shown reads the document when it first shows, or when anything asks
    // for its text: a click that fills the eight pattern panes builds the one or two the user
    // sees. The old text goes at once, as a change of the pane, as a load would make it.
    if (!waiting_) {
        QSignalBlocker quiet(textEdit());
        textEdit()->document()->clear();
    }
    waiting_ = bytes;
    loaded_ = {bytes.startsWith("{\\rtf") ? bytes : QByteArray(), *changes_};
}

void RichEdit::read(const QByteArray& bytes)
{
    {
        QSignalBlocker quiet(textEdit());
        TextReplacement replacing(textEdit());
        // The pane's line spacing goes in with the text, not in a pass of its own after it.
        rtf::read(bytes, *textEdit()->document(), spacingFormat(lineSpacing_));
        keepShapes(*textEdit()->document());
    }
    // RTF the text has not changed since is what it saves: the same document when read back,
    // without writing a large document out again.
    loaded_ = {bytes.startsWith("{\\rtf") ? bytes : QByteArray(), *changes_};
}

// Once only: what waits is taken before it is read.
void RichEdit::readWaiting() const
{
    if (!waiting_) return;
    const QByteArray bytes = *std::exchange(waiting_, std::nullopt);
    const_cast<RichEdit*>(this)->read(bytes);
}

void RichEdit::loadFromFile(const QString& programPath) { loadFromBytes(files::readBytes(programPath)); }

QByteArray RichEdit::toRtf() const
{
    if (!loaded_.rtf.isNull() && loaded_.revision == *changes_) return loaded_.rtf; // read or waiting
    return rtf::write(*editor()->document());
}
void RichEdit::saveToFile(const QString& programPath) const { files::saveBytes(programPath, toRtf()); }

// Pictures and kept objects are no text: not counted, printed or tested for emptiness.
QString RichEdit::plainText() const
{
    return editor()->toPlainText().remove(QChar::ObjectReplacementCharacter);
}

void RichEdit::setPlainText(const QString& text)
{
    waiting_.reset(); // replaced unread
    QSignalBlocker quiet(editor());
    TextReplacement replacing(editor());
    editor()->setPlainText(text);
    applyLineSpacing();
}

void RichEdit::setLineSpacing(int percent)
{
    lineSpacing_ = percent;
    QSignalBlocker quiet(editor()); // a text that waits is read first: the spacing changes it as it would a shown one
    applyLineSpacing();
}

void RichEdit::applyLineSpacing()
{
    if (lineSpacing_ == 100) return;
    const QTextBlockFormat f = spacingFormat(lineSpacing_);
    QTextDocument* doc = editor()->document();
    // The spacing is how the pane shows its text, not an edit an undo takes back.
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor c(doc);
    c.beginEditBlock(); // within an edit block, moving the cursor lays no line out
    c.setPosition(doc->characterCount() - 1, QTextCursor::KeepAnchor);
    c.mergeBlockFormat(f);
    c.endEditBlock();
    doc->setUndoRedoEnabled(undo);
}

void RichEdit::clear() { setPlainText(QString()); }
bool RichEdit::readOnly() const { return textEdit()->isReadOnly(); }
void RichEdit::setReadOnly(bool readOnly) { textEdit()->setReadOnly(readOnly); }
bool RichEdit::isEmpty() const { return editor()->document()->isEmpty(); }
void RichEdit::selectAll() { editor()->selectAll(); }

void RichEdit::edit(EditCommand command)
{
    switch (command) {
    case EditCommand::Cut: cutToClipboard(); break;
    case EditCommand::Copy: copyToClipboard(); break;
    case EditCommand::Paste: pasteFromClipboard(); break;
    case EditCommand::SelectAll: selectAll(); break;
    case EditCommand::Undo:
        if (!readOnly()) editor()->undo();
        break;
    case EditCommand::Redo:
        if (!readOnly()) editor()->redo();
        break;
    }
}

void RichEdit::copyToClipboard() const
{
    const QTextCursor c = editor()->textCursor();
    if (!c.hasSelection()) return;
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(c.selection());
    services().clipboard().set(rtf::write(doc), c.selectedText().replace(QChar::ParagraphSeparator, '\n'));
}

void RichEdit::cutToClipboard()
{
    if (readOnly()) return;
    copyToClipboard();
    editor()->textCursor().removeSelectedText();
}

void RichEdit::pasteFromClipboard()
{
    if (readOnly()) return;
    const QByteArray rtfBytes = services().clipboard().rtf();
    if (!rtfBytes.isEmpty()) insertRtf(editor()->textCursor(), rtfBytes);
    else insertAsOneStep(editor()->textCursor(), services().clipboard().text());
}

QString RichEdit::selFontName() const
{
    const QStringList f = editor()->currentCharFormat().fontFamilies().toStringList();
    return f.isEmpty() ? editor()->currentFont().family() : f.first();
}

static void mergeFormat(QTextEdit* e, const QTextCharFormat& f)
{
    QTextCursor c = e->textCursor();
    std::optional<LayoutPause> pause;
    if (c.selectionEnd() - c.selectionStart() >= kLargeChange) pause.emplace(e->document());
    if (c.hasSelection()) c.mergeCharFormat(f);
    e->mergeCurrentCharFormat(f);
}

void RichEdit::setSelFontName(const QString& name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    mergeFormat(editor(), f);
}

// Text without a size of its own shows the editor's font.
int RichEdit::selSize() const
{
    const qreal points = editor()->currentCharFormat().fontPointSize();
    return qRound(points > 0 ? points : QFontInfo(editor()->currentFont()).pointSizeF());
}

void RichEdit::setSelSize(int points)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(editor(), f);
}

bool RichEdit::selBold() const { return editor()->currentCharFormat().fontWeight() >= QFont::Bold; }
void RichEdit::setSelBold(bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(editor(), f);
}
bool RichEdit::selItalic() const { return editor()->currentCharFormat().fontItalic(); }
void RichEdit::setSelItalic(bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(editor(), f);
}
bool RichEdit::selUnderline() const { return editor()->currentCharFormat().fontUnderline(); }
void RichEdit::setSelUnderline(bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(editor(), f);
}
void RichEdit::setSelStrikeOut(bool on)
{
    QTextCharFormat f;
    f.setFontStrikeOut(on);
    mergeFormat(editor(), f);
}
QColor RichEdit::selColor() const
{
    const QBrush b = editor()->currentCharFormat().foreground();
    return b.style() == Qt::NoBrush ? QColor(Qt::black) : b.color();
}
void RichEdit::setSelColor(const QColor& c)
{
    QTextCharFormat f;
    f.setForeground(c);
    mergeFormat(editor(), f);
}

void RichEdit::setWholeSize(int points)
{
    QSignalBlocker quiet(editor());
    LayoutPause pause(editor()->document());
    QTextCursor c(editor()->document());
    c.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setFontPointSize(points);
    c.mergeCharFormat(f);
    QFont base = editor()->document()->defaultFont();
    base.setPointSize(points);
    editor()->document()->setDefaultFont(base);
    loaded_ = {}; // the default size is written too, and changing it counts as no edit
}

Qt::Alignment RichEdit::alignment() const { return editor()->alignment() & Qt::AlignHorizontal_Mask; }
void RichEdit::setAlignment(Qt::Alignment a) { editor()->setAlignment(a); }

} // namespace ui

#include "richedit.moc"
