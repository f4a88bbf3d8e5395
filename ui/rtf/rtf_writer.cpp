#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_groups.h"
#include "ui/rtf/rtf_text.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <variant>
#include <vector>

#include <algorithm>
#include <cmath>

// Writes what a Windows rich edit writes for the same text: one paragraph per block,
// each closed by \par, character attributes switched where they change, text as GBK
// pairs under \ansicpg936 and \uN for the rest. Attributes are compared as they will be
// written, so two runs that read back the same always write the same bytes. Tables are
// written as rows of cells, links as HYPERLINK fields, and every group the reader kept whole
// (pictures, objects, other fields, footnotes) goes back as it was read.

namespace rtf {
namespace {

using namespace rtf::detail;

// Last-resort family for text that names none and a document without a default font.
const QString kFallbackFamily = QStringLiteral("宋体");

struct RunState {
    int font = -1;
    int halfPoints = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0;
};

bool isAsciiName(const QString& name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Fonts a Chinese system lists under their Latin names.
bool isChineseFontName(const QString& name)
{
    static const QStringList known = {
        QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("SimHei"),
        QStringLiteral("KaiTi"), QStringLiteral("FangSong"), QStringLiteral("Microsoft YaHei"),
    };
    if (!isAsciiName(name)) return true;
    if (name.contains(QStringLiteral("GB2312")) || name.contains(QStringLiteral(" CJK ")))
        return true;
    return known.contains(name, Qt::CaseInsensitive);
}

class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc)
    {
        const QFont font = doc.defaultFont();
        defaultFamily_ = cleanFontName(font.family());
        if (defaultFamily_.isEmpty()) defaultFamily_ = kFallbackFamily;
        defaultHalfPoints_ = font.pointSizeF() > 0 ? halfPointsOf(font.pointSizeF()) : kDefaultHalfPoints;
    }

    QByteArray run()
    {
        body_.reserve(doc_.characterCount() * 4);
        writeFrame(doc_.rootFrame());

        QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset"
                + (chineseFont_[i] ? "134" : "0") + ' ';
            appendEscaped(out, fonts_[i]);
            out += ";}";
        }
        out += '}';
        if (!colours_.isEmpty()) {
            out += "{\\colortbl ;";
            for (const QRgb rgb : colours_) {
                out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb))
                    + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
            }
            out += '}';
        }
        out += "\r\n\\viewkind4\\uc1\r\n";
        out += body_;
        out += '}';
        return out;
    }

private:
    // A table comes after a block of its own (a document cannot begin with one); that block
    // is left out while it is empty, as is an empty last block after a table, so a table
    // read back stands where it stood.
    void writeFrame(const QTextFrame* frame)
    {
        using Item = std::variant<QTextBlock, const QTextFrame*>;
        std::vector<Item> items;
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) items.emplace_back(child);
            else if (it.currentBlock().isValid()) items.emplace_back(it.currentBlock());
        }
        const auto isTable = [&](size_t i) {
            return i < items.size() && std::holds_alternative<const QTextFrame*>(items[i])
                && qobject_cast<const QTextTable*>(std::get<const QTextFrame*>(items[i]));
        };
        for (size_t i = 0; i < items.size(); ++i) {
            if (const auto* child = std::get_if<const QTextFrame*>(&items[i])) {
                if (const auto* table = qobject_cast<const QTextTable*>(*child)) writeTable(table);
                else writeFrame(*child);
                continue;
            }
            const QTextBlock& block = std::get<QTextBlock>(items[i]);
            const bool empty = block.length() <= 1;
            if (empty && isTable(i + 1)) continue;
            if (empty && i + 1 == items.size() && i > 0 && isTable(i - 1) && frame == doc_.rootFrame()) continue;
            writeBlock(block, false, "\\par\r\n");
        }
    }

    void writeTable(const QTextTable* table)
    {
        const int rows = table->rows();
        const int columns = table->columns();
        // Cell edges in twips from the column widths the table was read with; even columns
        // across a page otherwise.
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        QByteArray edges;
        long long edge = 0;
        for (int c = 0; c < columns; ++c) {
            const bool fixed = widths.size() == columns && widths[c].type() == QTextLength::FixedLength;
            const long long twips = fixed ? std::clamp<long long>(std::llround(widths[c].rawValue() * 15), 1, 31680)
                                          : std::max(1, 9000 / columns);
            edge += twips;
            edges += "\\cellx" + QByteArray::number(edge);
        }
        const QVariant gap = table->format().property(TableRowGap);
        const QByteArray rowWords = gap.isValid() ? "\\trgaph" + QByteArray::number(gap.toInt()) : QByteArray();
        for (int r = 0; r < rows; ++r) {
            body_ += "\\trowd" + rowWords + edges + "\r\n";
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                std::vector<QTextBlock> blocks;
                // a cell spread over several places is written at its first
                if (cell.row() == r && cell.column() == c) {
                    for (auto it = cell.begin(); !it.atEnd(); ++it) collectBlocks(it, blocks);
                }
                if (blocks.empty()) {
                    body_ += "\\pard\\intbl\\cell\r\n";
                    delimit_ = false;
                    continue;
                }
                for (size_t b = 0; b < blocks.size(); ++b)
                    writeBlock(blocks[b], true, b + 1 == blocks.size() ? "\\cell\r\n" : "\\par\r\n");
            }
            body_ += "\\row\r\n";
            delimit_ = false;
        }
    }

    // The blocks of a cell, those of anything nested in it in order.
    static void collectBlocks(const QTextFrame::iterator& it, std::vector<QTextBlock>& blocks)
    {
        if (const QTextFrame* frame = it.currentFrame()) {
            for (auto inner = frame->begin(); !inner.atEnd(); ++inner) collectBlocks(inner, blocks);
        } else if (it.currentBlock().isValid()) {
            blocks.push_back(it.currentBlock());
        }
    }

    void writeBlock(const QTextBlock& block, bool inTable, const char* endWord)
    {
        body_ += inTable ? "\\pard\\intbl" : "\\pard";
        const Qt::Alignment align = block.blockFormat().alignment();
        if (align & Qt::AlignHCenter) body_ += "\\qc";
        else if (align & Qt::AlignRight) body_ += "\\qr";
        else if (align & Qt::AlignJustify) body_ += "\\qj";
        delimit_ = true;

        bool wroteText = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.isAnchor() ? linkTarget(format.anchorHref()) : QString();
            if (href != linkHref_) {
                closeLink();
                if (!href.isEmpty()) openLink(href);
            }
            if (isKept(format)) {
                // each object character stands for one group kept whole; anything typed
                // with the object's format is text
                const QByteArray raw = format.property(RawGroup).toByteArray();
                const QString all = fragment.text();
                qsizetype from = 0;
                for (qsizetype i = 0; i <= all.size(); ++i) {
                    if (i < all.size() && all[i] != QChar::ObjectReplacementCharacter) continue;
                    if (i > from) wroteText |= writeText(format, QStringView(all).sliced(from, i - from));
                    if (i < all.size()) {
                        body_ += raw;
                        delimit_ = false;
                        wroteText = true;
                    }
                    from = i + 1;
                }
                continue;
            }
            if (format.isImageFormat()) continue;
            wroteText |= writeText(format, fragment.text());
        }
        closeLink();
        // An empty paragraph keeps its own size and font: a rich edit sizes the line by it.
        if (!wroteText) switchTo(stateOf(block.charFormat(), QString()));
        body_ += endWord;
        delimit_ = false;
    }

    static bool isKept(const QTextCharFormat& format)
    {
        return (format.objectType() == kCarriedObject || format.isImageFormat()) && format.hasProperty(RawGroup);
    }

    bool writeText(const QTextCharFormat& format, QStringView raw)
    {
        const QString text = cleanText(raw);
        if (text.isEmpty()) return false;
        switchTo(stateOf(format, text));
        if (delimit_) body_ += ' ';
        delimit_ = false;
        appendEscaped(body_, text);
        return true;
    }

    // A link is a field whose result is the link's text; the attributes switched inside
    // it end with its group.
    void openLink(const QString& href)
    {
        body_ += "{\\field{\\*\\fldinst HYPERLINK \"";
        appendEscaped(body_, href);
        body_ += "\"}{\\fldrslt";
        delimit_ = true;
        linkHref_ = href;
        outsideLink_ = cur_;
    }

    void closeLink()
    {
        if (linkHref_.isEmpty()) return;
        body_ += "}}";
        delimit_ = false;
        linkHref_.clear();
        cur_ = outsideLink_;
    }

    static int halfPointsOf(qreal points)
    {
        const qreal half = points * 2;
        if (!(half >= 1)) return 1; // also NaN
        if (half >= kMaxHalfPoints) return kMaxHalfPoints;
        return static_cast<int>(std::lround(half));
    }

    RunState stateOf(const QTextCharFormat& format, const QString& text)
    {
        RunState state;
        QString family = cleanFontName(format.fontFamilies().toStringList().value(0));
        if (family.isEmpty()) family = defaultFamily_;
        const bool chineseText = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; });
        state.font = fontIndex(family, chineseText);

        const qreal points = format.fontPointSize();
        state.halfPoints = points > 0 ? halfPointsOf(points) : defaultHalfPoints_;
        state.bold = format.fontWeight() > QFont::Medium;
        state.italic = format.fontItalic();
        state.underline = format.fontUnderline();
        state.strike = format.fontStrikeOut();
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            state.colour = colourIndex(format.foreground().color().rgb() & 0xFFFFFF);
        return state;
    }

    int fontIndex(const QString& family, bool chineseText)
    {
        auto it = fontIndex_.find(family);
        if (it == fontIndex_.end()) {
            it = fontIndex_.insert(family, static_cast<int>(fonts_.size()));
            fonts_.append(family);
            chineseFont_.append(isChineseFontName(family));
        }
        // Text past ASCII is written as code page 936 bytes, which a rich edit decodes
        // by the font's character set.
        if (chineseText) chineseFont_[*it] = true;
        return *it;
    }

    int colourIndex(QRgb rgb)
    {
        auto it = colourIndex_.find(rgb);
        if (it == colourIndex_.end()) {
            colours_.append(rgb);
            it = colourIndex_.insert(rgb, static_cast<int>(colours_.size()));
        }
        return *it;
    }

    void word(const char* name, int value)
    {
        body_ += name;
        body_ += QByteArray::number(value);
        delimit_ = true;
    }

    void flag(bool on, const char* onWord, const char* offWord)
    {
        body_ += on ? onWord : offWord;
        delimit_ = true;
    }

    void switchTo(const RunState& s)
    {
        if (s.font != cur_.font) word("\\f", s.font);
        if (s.halfPoints != cur_.halfPoints) word("\\fs", s.halfPoints);
        if (s.bold != cur_.bold) flag(s.bold, "\\b", "\\b0");
        if (s.italic != cur_.italic) flag(s.italic, "\\i", "\\i0");
        if (s.underline != cur_.underline) flag(s.underline, "\\ul", "\\ulnone");
        if (s.strike != cur_.strike) flag(s.strike, "\\strike", "\\strike0");
        if (s.colour != cur_.colour) word("\\cf", s.colour);
        cur_ = s;
    }

    const QTextDocument& doc_;
    QString defaultFamily_;
    int defaultHalfPoints_ = kDefaultHalfPoints;
    QByteArray body_;
    bool delimit_ = false;
    RunState cur_;
    QString linkHref_; // the link whose field is open
    RunState outsideLink_;
    QStringList fonts_;
    QList<bool> chineseFont_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colours_;
    QHash<QRgb, int> colourIndex_;
};

} // namespace

QByteArray write(const QTextDocument& doc)
{
    return Writer(doc).run();
}

} // namespace rtf
