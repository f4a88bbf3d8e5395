/*
 * Builds QTextDocuments from Para and Span descriptions and turns documents back into short
 * strings, so the RTF tests compare readable text instead of walking Qt objects. makeDoc writes
 * one block per Para and converts each Span through formatOf. describe walks every block and
 * fragment, printing alignment tags, attribute braces from attributes, and per-character tags from
 * objects for kept groups and pictures. paragraphsText gives the raw text of each block, readRtf
 * wraps rtf::read in a new document, and sample loads test input from the source tree.
 */
#include "tests/rtf/rtf_doc.h"

#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_groups.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

namespace rtftest {

namespace {

// Bold and colour are set only when present. A plain span therefore leaves no weight set, and a
// default QColor leaves no foreground property, which attributes then omits.
QTextCharFormat formatOf(const Span& span)
{
    QTextCharFormat format;
    format.setFontFamilies({span.family});
    format.setFontPointSize(span.size);
    if (span.bold) format.setFontWeight(QFont::Bold);
    format.setFontItalic(span.italic);
    format.setFontUnderline(span.underline);
    format.setFontStrikeOut(span.strike);
    if (span.colour.isValid()) format.setForeground(span.colour);
    return format;
}

// For family 宋体, size 12, bold and red, this gives "{宋体 12 b #ff0000}". A missing family shows
// "?", and any weight above Medium counts as b.
QString attributes(const QTextCharFormat& f)
{
    QString attrs = f.fontFamilies().toStringList().value(0, "?");
    attrs += ' ' + QString::number(f.fontPointSize());
    if (f.fontWeight() > QFont::Medium) attrs += " b";
    if (f.fontItalic()) attrs += " i";
    if (f.fontUnderline()) attrs += " u";
    if (f.fontStrikeOut()) attrs += " s";
    // hasProperty is checked rather than the colour itself, so an unset foreground is not printed
    // as black.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) attrs += ' ' + f.foreground().color().name();
    if (f.isAnchor()) attrs += " @" + f.anchorHref();
    return '{' + attrs + '}';
}

// A kept group as [its first word], a picture shown as [image]; one per character.
QString objects(const QTextFragment& fragment)
{
    const QTextCharFormat f = fragment.charFormat();
    const QByteArray raw = f.property(rtf::RawGroup).toByteArray();
    const QString one = f.isImageFormat()
        ? QStringLiteral("[image]")
        : '[' + QString::fromStdString(std::string(rtf::detail::firstWord(raw.constData(), raw.constData() + raw.size()))) + ']';
    // Adjacent object characters with equal formats share one fragment, so the tag is repeated
    // once per character: a fragment of length 2 gives two tags.
    return one.repeated(fragment.length());
}

} // namespace

std::unique_ptr<QTextDocument> makeDoc(const std::vector<Para>& paras)
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor cursor(doc.get());
    // An empty paragraph takes its first span's attributes (the line's own size and font).
    const std::vector<Para> blocks = paras.empty() ? std::vector<Para>{Para{}} : paras;
    bool first = true;
    for (const Para& para : blocks) {
        QTextBlockFormat block;
        if (para.align != Qt::AlignLeft) block.setAlignment(para.align);
        const QTextCharFormat blockChars = formatOf(para.spans.empty() ? Span{} : para.spans.front());
        // A new document already holds one block. Formatting that block instead of inserting one
        // avoids a leading empty paragraph.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(blockChars);
        } else {
            cursor.insertBlock(block, blockChars);
        }
        first = false;
        for (const Span& span : para.spans) cursor.insertText(span.text, formatOf(span));
    }
    return doc;
}

QString describe(const QTextDocument& doc)
{
    QStringList paras;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString out;
        const Qt::Alignment align = block.blockFormat().alignment();
        if (align & Qt::AlignHCenter) out += "[c]";
        else if (align & Qt::AlignRight) out += "[r]";
        else if (align & Qt::AlignJustify) out += "[j]";
        // A length of 1 is only the block separator. An empty paragraph therefore shows its block
        // character format, which sets the size of the blank line.
        if (block.length() <= 1) out += attributes(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().objectType() == rtf::kCarriedObject || fragment.charFormat().isImageFormat())
                out += objects(fragment);
            else
                out += attributes(fragment.charFormat()) + fragment.text();
        }
        paras << out;
    }
    return paras.join(" | ");
}

QString paragraphsText(const QTextDocument& doc)
{
    QStringList paras;
    // block.text() keeps characters as stored, such as U+FFFC for objects and U+2028 for line
    // breaks.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) paras << block.text();
    return paras.join('\n');
}

std::unique_ptr<QTextDocument> readRtf(const QByteArray& bytes)
{
    auto doc = std::make_unique<QTextDocument>();
    rtf::read(bytes, *doc);
    return doc;
}

QByteArray sample(const char* name)
{
    QFile file(QStringLiteral(VELMORA_SOURCE "/tests/rtf/samples/") + name);
    // A missing or unreadable file yields an empty array, which the tests reject with
    // ASSERT_FALSE.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace rtftest
