#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_groups.h"
#include "ui/rtf/rtf_text.h"

#include "common/codec.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reads RTF the way a rich edit shows it: the body text with its character and
// paragraph attributes, tables as tables, links with their address, PNG and JPEG pictures as
// images. What the editor cannot show (other pictures, objects, other fields, footnotes,
// bookmarks, destinations it does not know) is carried: one object character stands for the
// whole group, which the writer puts back as it was read. Style sheets, document information
// and the other tables of the document's head are passed over, as are headers and footers.
// What the writing program shows as text stays text: list numbers and bullets, footnote marks,
// the Unicode branch of \upr. The input may be anything (clipboard, data files), so nesting is
// capped (deeper groups are read as part of the deepest one kept: their text stays, their
// attributes do not), \binN is checked against what is left, pictures and tables have a size
// limit, and nothing is allocated beyond a small multiple of the input's size.

namespace rtf {
namespace {

using namespace rtf::detail;

// Deeper groups are flattened into the deepest one kept; real documents stay far below.
constexpr int kMaxDepth = 128;
// Longest control word RTF allows; longer ones are read to their end and ignored.
constexpr int kMaxWordLength = 32;
// \ucN beyond this is a broken file; fallbacks are never that long.
constexpr int kMaxFallback = 16;
// Font and colour table entries kept; real documents have a few dozen at most.
constexpr int kMaxTableEntries = 4096;
// Widest a cell or a gap between cells may be: 22 inches, in twips.
constexpr int kMaxTwips = 31680;
// Columns a table may have; further cells of a row go into its last cell.
constexpr int kMaxColumns = 64;
// Table cells a document may have: a few thousand, and one for every four bytes beyond (a real
// cell takes a dozen bytes at the least). A row of a wide table costs a cell per column,
// however short it is written, so a budget keeps a small file from making a huge document.
constexpr qsizetype kInputBytesPerCell = 4;
constexpr qsizetype kFreeCells = 4096;
// Pictures shown larger than this on a side are scaled down to it; larger images are not
// decoded at all, only carried.
constexpr int kMaxShownSide = 2000;
constexpr int kMaxImageSide = 16384;
constexpr qint64 kMaxImagePixels = 64LL << 20;
// Longest label a carried field shows.
constexpr qsizetype kMaxLabel = 200;

enum class Dest { Body, FontTable, ColourTable, Skip };

enum class Word {
    Unknown,
    // destinations
    Rtf, FontTable, ColourTable, FieldResult, Skipped,
    // destinations kept whole in the body; a field, kept unless it is a link
    Carried, Picture, Field, FieldInstruction,
    // text the writing program shows although it is generated: list numbers and bullets,
    // footnote marks; the ANSI and Unicode branches of \upr
    ListText, FootnoteMark, UnicodePair, UnicodeBranch,
    // document
    AnsiCodePage, DefaultFont,
    // characters
    Plain, Font, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, DoubleStrike, Colour,
    // which kind of text follows, and the attributes of double-byte text
    LowAnsi, HighAnsi, DoubleByte, RightToLeft, LeftToRight,
    AssocFont, AssocFontSize, AssocBold, AssocItalic,
    // paragraphs
    ParagraphDefault, Left, Centre, Right, Justify, InTable,
    // tables
    RowDefaults, CellEdge, RowGap,
    // text
    Par, Line, Tab, Cell, Row, Unicode, UnicodeSkip, Bin,
    EmDash, EnDash, LeftQuote, RightQuote, LeftDoubleQuote, RightDoubleQuote, Bullet, EmSpace, EnSpace,
    // tables
    Charset, FontCodePage, Red, Green, Blue,
};

const std::unordered_map<std::string_view, Word>& wordTable()
{
    static const std::unordered_map<std::string_view, Word> table = {
        {"rtf", Word::Rtf},
        {"fonttbl", Word::FontTable},
        {"colortbl", Word::ColourTable},
        {"fldrslt", Word::FieldResult},
        // read past: never shown as body text, never followed
        {"stylesheet", Word::Skipped}, {"info", Word::Skipped},
        {"objdata", Word::Skipped}, {"result", Word::Skipped},
        {"datafield", Word::Skipped}, {"shpinst", Word::Skipped}, {"shptxt", Word::Skipped},
        {"header", Word::Skipped}, {"headerl", Word::Skipped}, {"headerr", Word::Skipped},
        {"headerf", Word::Skipped}, {"footer", Word::Skipped}, {"footerl", Word::Skipped},
        {"footerr", Word::Skipped}, {"footerf", Word::Skipped},
        {"ftnsep", Word::Skipped}, {"ftnsepc", Word::Skipped},
        // kept whole where they stand in the body
        {"pict", Word::Picture}, {"shppict", Word::Picture}, {"nonshppict", Word::Picture},
        {"object", Word::Carried}, {"shp", Word::Carried}, {"do", Word::Carried},
        {"footnote", Word::Carried}, {"annotation", Word::Carried}, {"atnid", Word::Carried},
        {"atnauthor", Word::Carried}, {"atnref", Word::Carried}, {"atndate", Word::Carried},
        {"bkmkstart", Word::Carried}, {"bkmkend", Word::Carried}, {"xe", Word::Carried},
        {"tc", Word::Carried}, {"txe", Word::Carried},
        {"field", Word::Field}, {"fldinst", Word::FieldInstruction},
        {"ftncn", Word::Skipped}, {"aftnsep", Word::Skipped}, {"aftnsepc", Word::Skipped},
        {"aftncn", Word::Skipped}, {"pn", Word::Skipped}, {"pntext", Word::ListText},
        {"pntxta", Word::Skipped}, {"pntxtb", Word::Skipped}, {"listtext", Word::ListText},
        {"chftn", Word::FootnoteMark}, {"upr", Word::UnicodePair}, {"ud", Word::UnicodeBranch},
        {"listtable", Word::Skipped}, {"listoverridetable", Word::Skipped},
        {"revtbl", Word::Skipped}, {"rsidtbl", Word::Skipped}, {"filetbl", Word::Skipped},
        {"template", Word::Skipped},
        {"docvar", Word::Skipped}, {"userprops", Word::Skipped}, {"comment", Word::Skipped},
        {"panose", Word::Skipped},
        {"falt", Word::Skipped}, {"themedata", Word::Skipped}, {"colorschememapping", Word::Skipped},
        {"datastore", Word::Skipped}, {"latentstyles", Word::Skipped}, {"generator", Word::Skipped},
        {"pgdsctbl", Word::Skipped}, {"xmlnstbl", Word::Skipped}, {"mmathPr", Word::Skipped},
        // document
        {"ansicpg", Word::AnsiCodePage},
        {"deff", Word::DefaultFont},
        // characters
        {"plain", Word::Plain}, {"f", Word::Font}, {"fs", Word::FontSize}, {"b", Word::Bold},
        {"i", Word::Italic}, {"ul", Word::Underline}, {"uld", Word::Underline},
        {"uldash", Word::Underline}, {"uldashd", Word::Underline}, {"uldashdd", Word::Underline},
        {"uldb", Word::Underline}, {"ulth", Word::Underline}, {"ulw", Word::Underline},
        {"ulwave", Word::Underline}, {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike},
        {"striked", Word::DoubleStrike}, {"cf", Word::Colour},
        {"loch", Word::LowAnsi}, {"hich", Word::HighAnsi}, {"dbch", Word::DoubleByte},
        {"rtlch", Word::RightToLeft}, {"ltrch", Word::LeftToRight},
        {"af", Word::AssocFont}, {"afs", Word::AssocFontSize}, {"ab", Word::AssocBold},
        {"ai", Word::AssocItalic},
        // paragraphs
        {"pard", Word::ParagraphDefault}, {"ql", Word::Left}, {"qc", Word::Centre},
        {"qr", Word::Right}, {"qj", Word::Justify}, {"intbl", Word::InTable},
        {"trowd", Word::RowDefaults}, {"cellx", Word::CellEdge}, {"trgaph", Word::RowGap},
        // text
        {"par", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab}, {"cell", Word::Cell},
        {"row", Word::Row}, {"u", Word::Unicode}, {"uc", Word::UnicodeSkip}, {"bin", Word::Bin},
        {"emdash", Word::EmDash}, {"endash", Word::EnDash}, {"lquote", Word::LeftQuote},
        {"rquote", Word::RightQuote}, {"ldblquote", Word::LeftDoubleQuote},
        {"rdblquote", Word::RightDoubleQuote}, {"bullet", Word::Bullet},
        {"emspace", Word::EmSpace}, {"enspace", Word::EnSpace},
        // font and colour tables
        {"fcharset", Word::Charset}, {"cpg", Word::FontCodePage},
        {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
    };
    return table;
}

// Character attributes as the text shows them.
struct RunChars {
    int font = -1; // -1: the document's default font (\deff)
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int colour = 0; // 0: automatic
    QString href; // inside a link field: its address
    bool operator==(const RunChars&) const = default;
};

// Word processors mark each run as single-byte (\loch, \hich) or double-byte (\dbch)
// text and may give double-byte text its own font, size, bold and italic through the
// associated words (\af, \afs, \ab, \ai) that follow \dbch; after \rtlch those words
// describe right-to-left text, which is not kept.
enum class TextKind { Low, High, DoubleByte };
enum class AssocTarget { None, DoubleByte };

struct CharState {
    RunChars chars;
    TextKind kind = TextKind::Low;
    AssocTarget target = AssocTarget::None;
    // double-byte attributes; unset ones follow the plain attributes
    int dbFont = kUnset;
    int dbHalfPoints = kUnset;
    int dbBold = kUnset;
    int dbItalic = kUnset;

    static constexpr int kUnset = -2;

    RunChars shown() const
    {
        if (kind != TextKind::DoubleByte) return chars;
        RunChars out = chars;
        if (dbFont != kUnset) out.font = dbFont;
        if (dbHalfPoints != kUnset) out.halfPoints = dbHalfPoints;
        if (dbBold != kUnset) out.bold = dbBold != 0;
        if (dbItalic != kUnset) out.italic = dbItalic != 0;
        return out;
    }
};

struct GroupState {
    Dest dest = Dest::Body;
    CharState chars;
    Qt::Alignment align = Qt::AlignLeft;
    bool inTable = false; // \intbl: the paragraph belongs to a table cell
    int fallback = 1; // \ucN
    bool ansiOfPair = false; // inside \upr, outside its \ud: the text a Unicode reader skips
};

struct FontEntry {
    QString name;
    int charset = 1;
    int codePage = 0; // \cpgN; 0 when the entry names none
};

// Text arriving as code page bytes and as \uN units, in order.
struct TextBuffer {
    QString text;
    QByteArray bytes;
    CodePageDecoder decoder;

    void flush(int codePage)
    {
        if (bytes.isEmpty()) return;
        text += decoder.decode(bytes, codePage);
        bytes.clear();
    }
    void addUnit(char16_t unit, int codePage)
    {
        flush(codePage);
        text += QChar(unit);
    }
    void clear()
    {
        text.clear();
        bytes.clear();
    }
};

// Every block of the document takes the paragraphs' properties over its own.
void mergeIntoEveryBlock(QTextDocument& doc, const QTextBlockFormat& paragraphs)
{
    if (paragraphs.propertyCount() == 0) return;
    QTextCursor c(&doc);
    c.beginEditBlock(); // within an edit block, moving the cursor lays no line out
    c.setPosition(doc.characterCount() - 1, QTextCursor::KeepAnchor);
    c.mergeBlockFormat(paragraphs);
    c.endEditBlock();
}

// What a paragraph holds until its mark: runs of text and object characters with their
// formats; and a table until its end.
struct Piece {
    QString text;
    QTextCharFormat format;
    RunChars chars;
    bool object = false;
};

struct Para {
    QTextBlockFormat block;
    QTextCharFormat chars;
    std::vector<Piece> pieces;
    Qt::Alignment align = Qt::AlignLeft;
    RunChars marks; // the attributes at the paragraph mark, which chars shows
};

struct PendingTable {
    std::vector<std::vector<std::vector<Para>>> rows; // rows of cells of paragraphs
    int columns = 1;
    std::vector<int> edges; // \cellx of the first row
    int gap = -1; // \trgaph of the first row, -1 when it gives none
};

class Reader {
public:
    Reader(const QByteArray& input, QTextDocument& doc, const QTextBlockFormat& paragraphs)
        : begin_(input.constData()), p_(input.constData()), end_(input.constData() + input.size()),
          doc_(doc), cursor_(&doc), paragraphs_(paragraphs), cellBudget_(kFreeCells + input.size() / kInputBytesPerCell)
    {
        stack_.reserve(kMaxDepth);
    }

    void run()
    {
        cursor_.beginEditBlock();
        while (p_ < end_ && !finished_) {
            const char c = *p_++;
            switch (c) {
            case '{': openGroup(); break;
            case '}': closeGroup(); break;
            case '\\': control(); break;
            case '\r':
            case '\n': break;
            default: literal(c); break;
            }
        }
        finish();
        if (madeTable_) mergeIntoEveryBlock(doc_, paragraphs_); // a table's cells have blocks of their own
        cursor_.endEditBlock();
    }

private:
    // ---- groups ----------------------------------------------------------------------
    // Text is dropped in a skipped destination, also one opened beyond the depth limit, and
    // in the ANSI branch of \upr.
    bool ignoring() const { return st_.dest == Dest::Skip || overflowSkipFrom_ > 0; }
    bool hidden() const { return ignoring() || st_.ansiOfPair; }

    void openGroup()
    {
        fallbackLeft_ = 0;
        groupStart_ = p_ - 1;
        groupFresh_ = true;
        if (overflow_ > 0 || static_cast<int>(stack_.size()) >= kMaxDepth) {
            ++overflow_;
            ignorableNext_ = false;
            return;
        }
        stack_.push_back(st_);
        ignorableNext_ = false;
    }

    void closeGroup()
    {
        groupFresh_ = false;
        fallbackLeft_ = 0;
        ignorableNext_ = false;
        if (overflow_ > 0) {
            if (overflow_ == overflowSkipFrom_) overflowSkipFrom_ = 0;
            --overflow_;
            return;
        }
        if (stack_.empty()) return;
        if (st_.dest == Dest::FontTable) commitFont();
        if (stack_.size() == 1) {
            // The document's own group closes; whatever follows is not part of it.
            finished_ = true;
            return;
        }
        st_ = stack_.back();
        stack_.pop_back();
        charsChanged_ = true;
    }

    // ---- lexing ----------------------------------------------------------------------
    void control()
    {
        if (p_ >= end_) return;
        const char c = *p_;
        if (isLetter(c)) {
            char name[kMaxWordLength];
            int length = 0;
            bool tooLong = false;
            while (p_ < end_ && isLetter(*p_)) {
                if (length < kMaxWordLength) name[length++] = *p_;
                else tooLong = true;
                ++p_;
            }
            bool hasParam = false;
            long long value = 0;
            bool negative = false;
            if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
                negative = true;
                ++p_;
            }
            while (p_ < end_ && isDigit(*p_)) {
                hasParam = true;
                value = std::min(value * 10 + (*p_ - '0'), 10'000'000'000LL);
                ++p_;
            }
            if (p_ < end_ && *p_ == ' ') ++p_;
            value = std::clamp(negative ? -value : value, -2'147'483'647LL, 2'147'483'647LL);
            Word word = Word::Unknown;
            if (!tooLong) {
                const auto& table = wordTable();
                const auto it = table.find(std::string_view(name, length));
                if (it != table.end()) word = it->second;
            }
            controlWord(word, hasParam, static_cast<int>(value));
            return;
        }
        ++p_;
        if (c != '*') groupFresh_ = false;
        if (c == '\'') {
            int byte = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                byte = byte * 16 + hexValue(*p_++);
                ++digits;
            }
            if (digits != 2) return;
            literal(static_cast<char>(byte));
            // Text past ASCII comes as long strings of \'hh: take them in one go, gathered
            // in pieces rather than byte by byte.
            if (st_.dest != Dest::Body || hidden() || fallbackLeft_ > 0) return;
            char piece[256];
            int length = 0;
            while (end_ - p_ >= 4 && p_[0] == '\\' && p_[1] == '\'') {
                const int high = hexValue(p_[2]);
                const int low = hexValue(p_[3]);
                if (high < 0 || low < 0) break;
                piece[length++] = static_cast<char>(high * 16 + low);
                p_ += 4;
                if (length == int(sizeof piece)) {
                    run_.bytes.append(piece, length);
                    length = 0;
                }
            }
            run_.bytes.append(piece, length);
            return;
        }
        if (c == '*') {
            ignorableNext_ = true;
            return;
        }
        if (takeFallback()) return;
        switch (c) {
        case '\\':
        case '{':
        case '}': literal(c); break;
        case '~': unit(0x00A0); break;
        case '_': unit(0x2011); break;
        case '\r':
        case '\n': paragraph(); break;
        default: break; // \- optional hyphen, \: index subentry, \| formula: nothing to show
        }
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Characters after \uN stand in for readers without Unicode: skip \ucN of them.
    bool takeFallback()
    {
        if (fallbackLeft_ <= 0) return false;
        --fallbackLeft_;
        return true;
    }

    // ---- control words ---------------------------------------------------------------
    void controlWord(Word word, bool hasParam, int value)
    {
        const bool ignorable = ignorableNext_;
        ignorableNext_ = false;
        const bool opensGroup = groupFresh_;
        groupFresh_ = false;
        if (word == Word::Bin) {
            // Binary data is never text: pass over it, and never past the end.
            const qsizetype left = end_ - p_;
            p_ += std::clamp<qsizetype>(hasParam ? value : 0, 0, left);
            fallbackLeft_ = 0;
            return;
        }
        if (ignoring()) return;
        if (takeFallback()) return;
        if (overflow_ > 0 && !overflowWord(word, ignorable)) return;

        const bool on = !hasParam || value != 0;
        switch (word) {
        case Word::Unknown:
            if (ignorable) {
                if (opensGroup && canCarry()) return carry(Word::Unknown);
                st_.dest = Dest::Skip;
            }
            return;
        case Word::Skipped:
        case Word::FieldInstruction: st_.dest = Dest::Skip; return;
        case Word::Carried:
        case Word::Picture:
            if (opensGroup && canCarry()) return carry(word);
            st_.dest = Dest::Skip;
            return;
        case Word::Field:
            if (opensGroup && st_.dest == Dest::Body && !hidden() && overflow_ == 0) field();
            return;
        case Word::FontTable:
            commitFont();
            st_.dest = Dest::FontTable;
            return;
        case Word::ColourTable:
            st_.dest = Dest::ColourTable;
            colours_.clear();
            resetColour();
            return;
        case Word::FieldResult:
            if (ignorable) st_.dest = Dest::Skip;
            return;
        case Word::Rtf: return;
        case Word::ListText: return; // read as body text, even marked ignorable
        case Word::UnicodePair:
            st_.ansiOfPair = true;
            return;
        case Word::UnicodeBranch:
            st_.ansiOfPair = false;
            return;
        case Word::AnsiCodePage:
            if (hasParam && value > 0) documentCodePage_ = value;
            return;
        case Word::DefaultFont:
            if (hasParam) defaultFont_ = value;
            return;
        default: break;
        }

        if (ignorable) {
            st_.dest = Dest::Skip;
            return;
        }
        switch (st_.dest) {
        case Dest::FontTable: fontTableWord(word, hasParam, value); return;
        case Dest::ColourTable: colourTableWord(word, value); return;
        case Dest::Skip: return;
        case Dest::Body: break;
        }

        CharState& cs = st_.chars;
        RunChars& ch = cs.chars;
        const bool toDoubleByte = cs.target == AssocTarget::DoubleByte;
        switch (word) {
        case Word::Plain: cs = CharState{}; break;
        case Word::Font: ch.font = hasParam ? value : -1; break;
        case Word::FontSize:
            ch.halfPoints = hasParam && value > 0 ? std::min(value, kMaxHalfPoints) : kDefaultHalfPoints;
            break;
        case Word::Bold: ch.bold = on; break;
        case Word::Italic: ch.italic = on; break;
        case Word::Underline: ch.underline = on; break;
        case Word::UnderlineNone: ch.underline = false; break;
        case Word::Strike:
        case Word::DoubleStrike: ch.strike = on; break;
        case Word::Colour: ch.colour = hasParam ? std::max(value, 0) : 0; break;
        case Word::LowAnsi: cs.kind = TextKind::Low; cs.target = AssocTarget::None; break;
        case Word::HighAnsi: cs.kind = TextKind::High; cs.target = AssocTarget::None; break;
        case Word::DoubleByte: cs.kind = TextKind::DoubleByte; cs.target = AssocTarget::DoubleByte; break;
        case Word::RightToLeft:
        case Word::LeftToRight: cs.target = AssocTarget::None; return;
        case Word::AssocFont:
            if (toDoubleByte) cs.dbFont = hasParam ? value : -1;
            break;
        case Word::AssocFontSize:
            if (toDoubleByte)
                cs.dbHalfPoints = hasParam && value > 0 ? std::min(value, kMaxHalfPoints) : kDefaultHalfPoints;
            break;
        case Word::AssocBold:
            if (toDoubleByte) cs.dbBold = on;
            break;
        case Word::AssocItalic:
            if (toDoubleByte) cs.dbItalic = on;
            break;
        case Word::ParagraphDefault:
            st_.align = Qt::AlignLeft;
            st_.inTable = false;
            bodyStarted_ = true;
            return;
        case Word::InTable:
            st_.inTable = true;
            bodyStarted_ = true;
            return;
        case Word::RowDefaults:
            cellEdges_.clear();
            rowGap_ = -1;
            bodyStarted_ = true;
            return;
        case Word::RowGap:
            rowGap_ = std::clamp(value, 0, kMaxTwips);
            return;
        case Word::CellEdge:
            if (cellEdges_.size() < kMaxColumns) cellEdges_.push_back(value);
            return;
        case Word::Left: st_.align = Qt::AlignLeft; return;
        case Word::Centre: st_.align = Qt::AlignHCenter; return;
        case Word::Right: st_.align = Qt::AlignRight; return;
        case Word::Justify: st_.align = Qt::AlignJustify; return;
        case Word::Par: paragraph(); return;
        case Word::Row: endRow(); return;
        case Word::Line: unit(QChar::LineSeparator); return;
        case Word::Tab: unit(u'\t'); return;
        case Word::Cell: endCell(); return;
        case Word::FootnoteMark:
            if (!hidden()) {
                for (const QChar c : QString::number(++footnotes_)) unit(c.unicode());
            }
            return;
        case Word::EmDash: unit(0x2014); return;
        case Word::EnDash: unit(0x2013); return;
        case Word::LeftQuote: unit(0x2018); return;
        case Word::RightQuote: unit(0x2019); return;
        case Word::LeftDoubleQuote: unit(0x201C); return;
        case Word::RightDoubleQuote: unit(0x201D); return;
        case Word::Bullet: unit(0x2022); return;
        case Word::EmSpace: unit(0x2003); return;
        case Word::EnSpace: unit(0x2002); return;
        case Word::Unicode: unicode(value); return;
        case Word::UnicodeSkip: st_.fallback = std::clamp(value, 0, kMaxFallback); return;
        default: return;
        }
        charsChanged_ = true;
    }

    // Beyond the depth limit a group has no state of its own: words that would change the
    // state of the group it is read into are passed over, text is kept, and a destination
    // hides everything up to the end of the group that opened it. Returns whether the word
    // is read.
    bool overflowWord(Word word, bool ignorable)
    {
        switch (word) {
        case Word::Par: case Word::Row: case Word::Line: case Word::Tab: case Word::Cell:
        case Word::InTable: case Word::ParagraphDefault:
        case Word::Unicode: case Word::EmDash: case Word::EnDash: case Word::LeftQuote:
        case Word::RightQuote: case Word::LeftDoubleQuote: case Word::RightDoubleQuote:
        case Word::Bullet: case Word::EmSpace: case Word::EnSpace: case Word::FootnoteMark:
        case Word::ListText:
            return true;
        case Word::Skipped: case Word::FontTable: case Word::ColourTable: case Word::Carried:
        case Word::Picture: case Word::FieldInstruction:
            overflowSkipFrom_ = overflow_;
            return false;
        default:
            if (ignorable) overflowSkipFrom_ = overflow_;
            return false;
        }
    }

    void unicode(int value)
    {
        // RTF writes \uN as a signed 16-bit number; a few writers put whole code points.
        long long v = value;
        if (v < 0) v += 0x10000;
        if (v >= 0 && v <= 0xFFFF) {
            unit(static_cast<char16_t>(v));
        } else if (v > 0xFFFF && v <= 0x10FFFF) {
            unit(QChar::highSurrogate(static_cast<char32_t>(v)));
            unit(QChar::lowSurrogate(static_cast<char32_t>(v)));
        } else {
            unit(QChar::ReplacementCharacter);
        }
        fallbackLeft_ = st_.fallback;
    }

    // ---- font and colour tables -----------------------------------------------------
    void fontTableWord(Word word, bool hasParam, int value)
    {
        switch (word) {
        case Word::Font:
            commitFont();
            fontIndex_ = hasParam ? value : 0;
            fontEntry_ = FontEntry{};
            fontName_.clear();
            return;
        case Word::Charset: fontEntry_.charset = value; return;
        case Word::FontCodePage: fontEntry_.codePage = std::max(value, 0); return;
        case Word::Unicode: {
            fallbackLeft_ = st_.fallback;
            if (fontIndex_ < 0 || fontName_.text.size() > kMaxFontName) return;
            long long v = value < 0 ? value + 0x10000LL : value;
            fontName_.addUnit(v >= 0 && v <= 0xFFFF ? static_cast<char16_t>(v)
                                                    : char16_t(QChar::ReplacementCharacter),
                              fontCodePage());
            return;
        }
        case Word::UnicodeSkip: st_.fallback = std::clamp(value, 0, kMaxFallback); return;
        default: return;
        }
    }

    int fontCodePage() const
    {
        if (fontEntry_.codePage > 0) return fontEntry_.codePage;
        return codePageForCharset(fontEntry_.charset, documentCodePage_);
    }

    void commitFont()
    {
        if (fontIndex_ < 0) return;
        fontName_.flush(fontCodePage());
        fontEntry_.name = cleanFontName(fontName_.text);
        if (fonts_.size() < kMaxTableEntries || fonts_.contains(fontIndex_)) fonts_.insert(fontIndex_, fontEntry_);
        fontIndex_ = -1;
        fontName_.clear();
    }

    void colourTableWord(Word word, int value)
    {
        const int v = std::clamp(value, 0, 255);
        switch (word) {
        case Word::Red: red_ = v; break;
        case Word::Green: green_ = v; break;
        case Word::Blue: blue_ = v; break;
        default: break;
        }
    }

    void resetColour() { red_ = green_ = blue_ = -1; }

    void commitColour()
    {
        if (colours_.size() >= kMaxTableEntries) return resetColour();
        // An entry that names no component is the automatic colour (entry 0, as a rule).
        if (red_ < 0 && green_ < 0 && blue_ < 0) colours_.append(QColor());
        else colours_.append(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
        resetColour();
    }

    // ---- text ------------------------------------------------------------------------
    void literal(char c)
    {
        groupFresh_ = false;
        if (ignoring()) return;
        if (takeFallback()) return;
        switch (st_.dest) {
        case Dest::Body:
            if (st_.ansiOfPair) return;
            syncRun();
            run_.bytes.append(c);
            noteText();
            // Plain text runs on until the next brace, backslash or line end: take it whole.
            if (fallbackLeft_ == 0) {
                const char* q = p_;
                while (q < end_ && *q != '\\' && *q != '{' && *q != '}' && *q != '\r' && *q != '\n') ++q;
                run_.bytes.append(p_, q - p_);
                p_ = q;
            }
            return;
        case Dest::FontTable:
            if (c == ';') commitFont();
            else if (fontIndex_ >= 0 && fontName_.bytes.size() < 4 * kMaxFontName) fontName_.bytes.append(c);
            return;
        case Dest::ColourTable:
            if (c == ';') commitColour();
            return;
        case Dest::Skip: return;
        }
    }

    void unit(char16_t u)
    {
        if (st_.dest != Dest::Body || hidden()) return;
        syncRun();
        run_.addUnit(u, codePageOf(runChars_));
        noteText();
    }

    void noteText()
    {
        bodyStarted_ = true;
        blockAlign_ = st_.align;
        blockInTable_ = st_.inTable;
    }

    // Starts a new run when the character attributes differ from the open run's.
    void syncRun()
    {
        if (!charsChanged_) return;
        charsChanged_ = false;
        const RunChars shown = st_.chars.shown();
        if (shown == runChars_) return;
        flushRun();
        runChars_ = shown;
    }

    // A run names a font by its index; an index missing from the table means the default.
    const FontEntry* fontOf(const RunChars& chars) const
    {
        auto it = fonts_.constFind(chars.font);
        if (it == fonts_.constEnd()) it = fonts_.constFind(defaultFont_);
        return it == fonts_.constEnd() ? nullptr : &*it;
    }

    int codePageOf(const RunChars& chars) const
    {
        const FontEntry* it = fontOf(chars);
        if (!it) return documentCodePage_;
        if (it->codePage > 0) return it->codePage;
        return codePageForCharset(it->charset, documentCodePage_);
    }

    // Formats are made once for each set of attributes a document uses (a handful, as a rule).
    QTextCharFormat formatOf(const RunChars& chars)
    {
        for (const auto& [known, format] : formats_)
            if (known == chars) return format;
        QTextCharFormat format;
        const FontEntry* font = fontOf(chars);
        if (font && !font->name.isEmpty())
            format.setFontFamilies({font->name});
        format.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.bold) format.setFontWeight(QFont::Bold);
        if (chars.italic) format.setFontItalic(true);
        if (chars.underline) format.setFontUnderline(true);
        if (chars.strike) format.setFontStrikeOut(true);
        if (chars.colour > 0 && chars.colour < colours_.size() && colours_[chars.colour].isValid())
            format.setForeground(colours_[chars.colour]);
        if (!chars.href.isEmpty()) {
            format.setAnchor(true);
            format.setAnchorHref(chars.href);
        }
        // The tables that name fonts and colours are read before the body; should one come
        // later, formats made before it are made again.
        if (formats_.size() >= kMaxFormats || formatsMadeWith_ != std::pair(fonts_.size(), colours_.size())) {
            formats_.clear();
            formatsMadeWith_ = {fonts_.size(), colours_.size()};
        }
        formats_.emplace_back(chars, format);
        return format;
    }

    void flushRun()
    {
        run_.flush(codePageOf(runChars_));
        if (run_.text.isEmpty()) return;
        QString text = cleanText(run_.text);
        run_.clear();
        if (text.isEmpty()) return;
        if (!pieces_.empty() && !pieces_.back().object && pieces_.back().chars == runChars_) {
            pieces_.back().text += text;
            return;
        }
        pieces_.push_back(Piece{std::move(text), formatOf(runChars_), runChars_, false});
    }

    // ---- kept groups -----------------------------------------------------------------
    // Groups are kept whole once the body has begun; those of the document's head describe
    // the document, which the writer writes anew.
    bool canCarry() const
    {
        return bodyStarted_ && st_.dest == Dest::Body && !hidden() && overflow_ == 0 && groupStart_ >= begin_;
    }

    // Leaves the group just opened, its bytes kept in one character in the text.
    void carry(Word word)
    {
        const char* close = groupEnd(groupStart_, end_);
        if (!close) {
            // cut short: nothing to put back; passed over as before
            st_.dest = Dest::Skip;
            return;
        }
        const QByteArray raw(groupStart_, close - groupStart_);
        const char* const open = groupStart_;
        p_ = close;
        leaveGroup();
        if (word == Word::Picture) return addPicture(raw, open, close);
        QTextCharFormat format;
        format.setObjectType(kCarriedObject);
        format.setProperty(RawGroup, raw);
        const std::string_view kind = firstWord(raw.constData(), raw.constData() + raw.size());
        if (kind == "object" || kind == "shp" || kind == "do")
            format.setProperty(CarriedLabel, QStringLiteral("[对象]"));
        addObject(format);
    }

    // A field: a link is read as its result with the address on its text; any other field is
    // kept whole and shows its result.
    void field()
    {
        const char* close = groupEnd(groupStart_, end_);
        const char* groupEnd_ = close ? close : end_;
        const char* childBegin = nullptr;
        const char* childEnd = nullptr;
        QString target;
        if (childGroup(groupStart_, groupEnd_, "fldinst", &childBegin, &childEnd))
            target = hyperlinkTarget(groupText(childBegin, childEnd, documentCodePage_, 4096));
        if (!target.isEmpty() || !close) {
            if (!target.isEmpty()) {
                st_.chars.chars.href = target;
                charsChanged_ = true;
            }
            return;
        }
        const QByteArray raw(groupStart_, close - groupStart_);
        QString label;
        if (childGroup(groupStart_, close, "fldrslt", &childBegin, &childEnd))
            label = groupText(childBegin, childEnd, documentCodePage_, kMaxLabel).simplified();
        p_ = close;
        leaveGroup();
        QTextCharFormat format;
        format.setObjectType(kCarriedObject);
        format.setProperty(RawGroup, raw);
        if (!label.isEmpty()) format.setProperty(CarriedLabel, label);
        addObject(format);
    }

    // Closes the group whose bytes were taken whole.
    void leaveGroup()
    {
        fallbackLeft_ = 0;
        ignorableNext_ = false;
        st_ = stack_.back();
        stack_.pop_back();
        charsChanged_ = true;
    }

    // A picture shows as an image when it is a PNG or JPEG of a sane size; otherwise, and
    // for the metafile a word processor writes beside it for older readers, it is kept as
    // a place. \nonshppict right after the \shppict it stands beside (nothing but line ends
    // between the two groups) is the same picture again: both groups go into the one
    // character. A \nonshppict anywhere else is a picture of its own: joined to whatever
    // object came before it, it would move out of a link or across a format change and
    // read back another way after the next save.
    void addPicture(const QByteArray& raw, const char* open, const char* close)
    {
        const char* b = raw.constData();
        const char* e = b + raw.size();
        const std::string_view kind = firstWord(b, e);
        const char* const partnerFrom = shppictEnd_;
        shppictEnd_ = kind == "shppict" ? close : nullptr;
        if (kind == "nonshppict" && partnerFrom && !pieces_.empty() && pieces_.back().object
            && run_.bytes.isEmpty() && run_.text.isEmpty() && onlyLineEnds(partnerFrom, open)) {
            QTextCharFormat& previous = pieces_.back().format;
            previous.setProperty(RawGroup, previous.property(RawGroup).toByteArray() + raw);
            return;
        }
        const Picture picture = pictureOf(b, e);
        QTextImageFormat image;
        if (showable(picture, image)) {
            image.setProperty(RawGroup, raw);
            addObject(image);
            return;
        }
        QTextCharFormat format;
        format.setObjectType(kCarriedObject);
        format.setProperty(RawGroup, raw);
        format.setProperty(CarriedLabel, QStringLiteral("[图片]"));
        addObject(format);
    }

    static bool onlyLineEnds(const char* from, const char* to)
    {
        return std::all_of(from, to, [](char c) { return c == '\r' || c == '\n'; });
    }

    static bool showable(const Picture& picture, QTextImageFormat& image)
    {
        if (picture.data.isEmpty()) return false;
        QByteArray data = picture.data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, picture.kind == PictureKind::Png ? "png" : "jpeg");
        const QSize size = reader.size(); // from the header alone
        if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide
            || qint64(size.width()) * size.height() > kMaxImagePixels)
            return false;
        // The image travels in its name, so a copy or an undo of the text shows it still.
        image.setName(QStringLiteral("data:image/%1;base64,")
                          .arg(picture.kind == PictureKind::Png ? QStringLiteral("png") : QStringLiteral("jpeg"))
                      + QString::fromLatin1(picture.data.toBase64()));
        // Shown at the size the document asks for (twips: 15 to a pixel at 96 dots an inch).
        qreal width = picture.widthTwips > 0 ? picture.widthTwips / 15.0 : size.width();
        qreal height = picture.heightTwips > 0 ? picture.heightTwips / 15.0 : size.height();
        width = std::max<qreal>(width, 1);
        height = std::max<qreal>(height, 1);
        const qreal scale = std::min<qreal>(1.0, kMaxShownSide / std::max(width, height));
        image.setWidth(width * scale);
        image.setHeight(height * scale);
        return true;
    }

    // The object takes the attributes of the text around it, which text typed next to it
    // takes in turn.
    void addObject(QTextCharFormat format)
    {
        flushRun();
        QTextCharFormat around = formatOf(st_.chars.shown());
        around.merge(format);
        format = around;
        bodyStarted_ = true;
        blockAlign_ = st_.align;
        blockInTable_ = st_.inTable;
        pieces_.push_back(Piece{QString(QChar::ObjectReplacementCharacter), format, {}, true});
    }

    // ---- paragraphs and tables -------------------------------------------------------
    // A paragraph's text is gathered until its mark, then its block is made with its
    // formats and text in one go. The mark that closes the last paragraph adds no empty one.
    void paragraph()
    {
        if (st_.dest != Dest::Body || hidden()) return;
        bodyStarted_ = true;
        flushRun();
        emitParagraph(st_.align, st_.chars.shown(), st_.inTable);
    }

    void emitParagraph(Qt::Alignment align, const RunChars& marks, bool inTable)
    {
        if (inTable && !tablesOff_) enterCell();
        else if (table_) leaveTable();
        QTextBlockFormat block = paragraphs_;
        if (align != Qt::AlignLeft) block.setAlignment(align);
        Para para{block, formatOf(marks), std::move(pieces_), align, marks};
        pieces_.clear();
        emitted_ = true;
        if (table_ && inTable) table_->rows[row_][column_].push_back(std::move(para));
        else insert(para);
    }

    // Text goes into the document in as few insertions as the formats allow: a run waits
    // until text in other attributes follows, and a paragraph whose mark and alignment are
    // those of the waiting run joins it with a separator, from which the document makes the
    // paragraph's block with the same formats as a block made on its own. Most of a poem is
    // then one insertion.
    void insert(const Para& para)
    {
        if (pending_ && !blockFresh_ && para.align == pendingAlign_ && para.marks == pendingChars_) {
            pendingText_ += QChar(QChar::ParagraphSeparator);
        } else {
            flushPending();
            if (blockFresh_) {
                cursor_.setBlockFormat(para.block);
                cursor_.setBlockCharFormat(para.chars);
                blockFresh_ = false;
            } else {
                cursor_.insertBlock(para.block, para.chars);
            }
        }
        for (const Piece& piece : para.pieces) {
            if (!piece.object && pending_ && piece.chars == pendingChars_) {
                pendingText_ += piece.text;
                continue;
            }
            flushPending();
            if (piece.object) {
                cursor_.insertText(piece.text, piece.format);
                continue;
            }
            // The run waits in the block it begins in, whose format a joined paragraph takes.
            pending_ = true;
            pendingText_ = piece.text;
            pendingFormat_ = piece.format;
            pendingChars_ = piece.chars;
            pendingAlign_ = para.align;
        }
    }

    void flushPending()
    {
        if (!pending_) return;
        cursor_.insertText(pendingText_, pendingFormat_);
        pendingText_.clear();
        pending_ = false;
    }

    // \cell ends the cell's last paragraph; the next cell begins with what follows.
    void endCell()
    {
        if (st_.dest != Dest::Body || hidden()) return;
        bodyStarted_ = true;
        flushRun();
        emitParagraph(st_.align, st_.chars.shown(), true);
        if (table_) cellEnded_ = true;
    }

    void endRow()
    {
        if (st_.dest != Dest::Body || hidden()) return;
        flushRun();
        if (!pieces_.empty()) emitParagraph(st_.align, st_.chars.shown(), true);
        if (!table_) return;
        if (row_ == 0 && !cellEdges_.empty()) table_->edges = cellEdges_;
        if (row_ == 0 && rowGap_ >= 0) table_->gap = rowGap_;
        rowEnded_ = true;
        cellEnded_ = false;
    }

    // Chooses the cell a table's next paragraph goes into: the current cell, the next one
    // after \cell, the first of a new row after \row, or the first of a new table. A table is
    // gathered whole and made in one go when it ends: a table grown row by row is measured
    // anew at every row.
    void enterCell()
    {
        if (!table_) {
            const int columns = std::clamp(static_cast<int>(cellEdges_.size()), 1, kMaxColumns);
            if (!spendCells(columns)) return leaveTableForGood();
            table_.emplace();
            table_->columns = columns;
            table_->edges = cellEdges_;
            table_->gap = rowGap_;
            table_->rows.emplace_back(1);
            row_ = 0;
            column_ = 0;
        } else if (rowEnded_) {
            if (!spendCells(table_->columns)) return leaveTableForGood();
            table_->rows.emplace_back(1);
            ++row_;
            column_ = 0;
        } else if (cellEnded_) {
            if (column_ + 1 < table_->columns) {
                ++column_;
            } else if (table_->columns < kMaxColumns && spendCells(static_cast<qsizetype>(table_->rows.size()))) {
                ++table_->columns;
                ++column_;
            }
            // else: further cells of a row beyond the limit go into its last cell
            auto& row = table_->rows[row_];
            if (static_cast<int>(row.size()) <= column_) row.resize(column_ + 1);
        }
        rowEnded_ = false;
        cellEnded_ = false;
    }

    bool spendCells(qsizetype cells)
    {
        if (cells > cellBudget_) return false;
        cellBudget_ -= cells;
        return true;
    }

    // Beyond the cell budget the rest of the document's tables are read as paragraphs.
    void leaveTableForGood()
    {
        tablesOff_ = true;
        if (table_) leaveTable();
    }

    // Makes the gathered table, after a block of its own (which the writer leaves out when
    // it is empty); what follows goes into the block after it.
    void leaveTable()
    {
        PendingTable pending = std::move(*table_);
        table_.reset();
        flushPending();
        rowEnded_ = false;
        cellEnded_ = false;
        if (!blockFresh_) cursor_.insertBlock(paragraphs_, formatOf(st_.chars.shown()));
        madeTable_ = true;
        QTextTableFormat format;
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        // Column widths as the first row's cell edges give them, when they give all.
        // The space between cells is not shown (the table draws its cells edge to edge) but
        // written back as it was read.
        if (pending.gap >= 0) format.setProperty(TableRowGap, pending.gap);
        const int columns = pending.columns;
        if (static_cast<int>(pending.edges.size()) >= columns) {
            QList<QTextLength> widths;
            int previous = 0;
            for (int i = 0; i < columns; ++i) {
                const int twips = std::clamp(pending.edges[i] - previous, 1, kMaxTwips);
                previous = pending.edges[i];
                widths << QTextLength(QTextLength::FixedLength, twips / 15.0);
            }
            format.setColumnWidthConstraints(widths);
        }
        QTextTable* table = cursor_.insertTable(static_cast<int>(pending.rows.size()), columns, format);
        for (size_t r = 0; r < pending.rows.size(); ++r) {
            for (size_t c = 0; c < pending.rows[r].size(); ++c) {
                const std::vector<Para>& paras = pending.rows[r][c];
                if (paras.empty()) continue;
                flushPending();
                cursor_ = table->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
                blockFresh_ = true;
                for (const Para& para : paras) insert(para);
            }
        }
        flushPending();
        cursor_.setPosition(table->lastPosition() + 1);
        blockFresh_ = true;
    }

    void finish()
    {
        flushRun();
        if (!pieces_.empty() || !emitted_)
            emitParagraph(pieces_.empty() ? st_.align : blockAlign_, st_.chars.shown(),
                          pieces_.empty() ? st_.inTable && table_ : blockInTable_);
        if (table_) leaveTable();
        flushPending();
    }

    static constexpr size_t kMaxFormats = 256;

    const char* const begin_;
    const char* p_;
    const char* const end_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    const QTextBlockFormat& paragraphs_;

    GroupState st_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    int overflowSkipFrom_ = 0; // the overflow level of a destination opened beyond the limit
    bool finished_ = false;
    int footnotes_ = 0;
    bool ignorableNext_ = false;
    int fallbackLeft_ = 0;
    const char* groupStart_ = nullptr; // the '{' of the group opened last
    const char* shppictEnd_ = nullptr; // just past the \shppict group of the picture carried last
    bool groupFresh_ = false; // no word or text read since that '{' (but \*)
    bool bodyStarted_ = false;

    int documentCodePage_ = 936;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontIndex_ = -1;
    FontEntry fontEntry_;
    TextBuffer fontName_;
    QList<QColor> colours_;
    int red_ = -1, green_ = -1, blue_ = -1;
    std::vector<std::pair<RunChars, QTextCharFormat>> formats_;
    std::pair<qsizetype, qsizetype> formatsMadeWith_{0, 0};

    TextBuffer run_;
    RunChars runChars_;
    bool charsChanged_ = false;
    std::vector<Piece> pieces_;
    bool blockFresh_ = true; // the cursor's block was made for the next paragraph
    bool pending_ = false; // text gathered for one insertion, not yet inserted
    QString pendingText_;
    QTextCharFormat pendingFormat_;
    RunChars pendingChars_;
    Qt::Alignment pendingAlign_ = Qt::AlignLeft; // of the block the gathered text begins in
    bool emitted_ = false;
    Qt::Alignment blockAlign_ = Qt::AlignLeft;
    bool blockInTable_ = false;

    std::optional<PendingTable> table_;
    int row_ = 0;
    int column_ = 0;
    bool rowEnded_ = false;
    bool cellEnded_ = false;
    bool tablesOff_ = false;
    bool madeTable_ = false;
    qsizetype cellBudget_;
    std::vector<int> cellEdges_; // \cellx of the row being defined
    int rowGap_ = -1; // \trgaph of the row being defined
};

} // namespace

void read(const QByteArray& bytes, QTextDocument& doc, const QTextBlockFormat& paragraphs)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    if (!bytes.startsWith("{\\rtf")) {
        doc.setPlainText(cp936::decode(bytes));
        mergeIntoEveryBlock(doc, paragraphs);
    } else {
        doc.clear();
        Reader(bytes, doc, paragraphs).run();
    }
    doc.setUndoRedoEnabled(undo);
}

} // namespace rtf
