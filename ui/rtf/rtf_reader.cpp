#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_text.h"

#include "common/codec.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

// Reads RTF the way a rich edit shows it: the body text with its character and
// paragraph attributes; style sheets, document information, pictures, objects, field
// instructions and every ignorable destination are passed over. What the writing program
// shows as text stays text: list numbers and bullets, footnote marks, the Unicode branch of
// \upr. The input may be anything (clipboard, data files), so nesting is capped (deeper
// groups are read as part of the deepest one kept: their text stays, their attributes
// do not), \binN is checked against what is left, and nothing is allocated beyond a small
// multiple of the input's size.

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

enum class Dest { Body, FontTable, ColourTable, Skip };

enum class Word {
    Unknown,
    // destinations
    Rtf, FontTable, ColourTable, FieldResult, Skipped,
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
    ParagraphDefault, Left, Centre, Right, Justify,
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
        {"stylesheet", Word::Skipped}, {"info", Word::Skipped}, {"pict", Word::Skipped},
        {"object", Word::Skipped}, {"objdata", Word::Skipped}, {"result", Word::Skipped},
        {"fldinst", Word::Skipped}, {"datafield", Word::Skipped}, {"shp", Word::Skipped},
        {"shpinst", Word::Skipped}, {"shptxt", Word::Skipped}, {"shppict", Word::Skipped},
        {"nonshppict", Word::Skipped}, {"do", Word::Skipped},
        {"header", Word::Skipped}, {"headerl", Word::Skipped}, {"headerr", Word::Skipped},
        {"headerf", Word::Skipped}, {"footer", Word::Skipped}, {"footerl", Word::Skipped},
        {"footerr", Word::Skipped}, {"footerf", Word::Skipped}, {"footnote", Word::Skipped},
        {"annotation", Word::Skipped}, {"ftnsep", Word::Skipped}, {"ftnsepc", Word::Skipped},
        {"ftncn", Word::Skipped}, {"aftnsep", Word::Skipped}, {"aftnsepc", Word::Skipped},
        {"aftncn", Word::Skipped}, {"pn", Word::Skipped}, {"pntext", Word::ListText},
        {"pntxta", Word::Skipped}, {"pntxtb", Word::Skipped}, {"listtext", Word::ListText},
        {"chftn", Word::FootnoteMark}, {"upr", Word::UnicodePair}, {"ud", Word::UnicodeBranch},
        {"listtable", Word::Skipped}, {"listoverridetable", Word::Skipped},
        {"revtbl", Word::Skipped}, {"rsidtbl", Word::Skipped}, {"filetbl", Word::Skipped},
        {"xe", Word::Skipped}, {"tc", Word::Skipped}, {"txe", Word::Skipped},
        {"bkmkstart", Word::Skipped}, {"bkmkend", Word::Skipped}, {"template", Word::Skipped},
        {"docvar", Word::Skipped}, {"userprops", Word::Skipped}, {"comment", Word::Skipped},
        {"atnid", Word::Skipped}, {"atnauthor", Word::Skipped}, {"panose", Word::Skipped},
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
        {"qr", Word::Right}, {"qj", Word::Justify},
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

    void flush(int codePage)
    {
        if (bytes.isEmpty()) return;
        text += decodeCodePage(bytes, codePage);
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

class Reader {
public:
    Reader(const QByteArray& input, QTextDocument& doc)
        : p_(input.constData()), end_(input.constData() + input.size()), cursor_(&doc)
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
        if (c == '\'') {
            int byte = 0;
            int digits = 0;
            while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                byte = byte * 16 + hexValue(*p_++);
                ++digits;
            }
            if (digits == 2) literal(static_cast<char>(byte));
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
            if (ignorable) st_.dest = Dest::Skip;
            return;
        case Word::Skipped: st_.dest = Dest::Skip; return;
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
        case Word::ParagraphDefault: st_.align = Qt::AlignLeft; return;
        case Word::Left: st_.align = Qt::AlignLeft; return;
        case Word::Centre: st_.align = Qt::AlignHCenter; return;
        case Word::Right: st_.align = Qt::AlignRight; return;
        case Word::Justify: st_.align = Qt::AlignJustify; return;
        case Word::Par:
        case Word::Row: paragraph(); return;
        case Word::Line: unit(QChar::LineSeparator); return;
        case Word::Tab: unit(u'\t'); return;
        case Word::Cell:
            // cells are separated by one tab: the last cell of a row ends with the row
            if (!hidden()) {
                if (cellPending_) {
                    cellPending_ = false;
                    unit(u'\t');
                }
                cellPending_ = true;
            }
            return;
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
        case Word::Unicode: case Word::EmDash: case Word::EnDash: case Word::LeftQuote:
        case Word::RightQuote: case Word::LeftDoubleQuote: case Word::RightDoubleQuote:
        case Word::Bullet: case Word::EmSpace: case Word::EnSpace: case Word::FootnoteMark:
        case Word::ListText:
            return true;
        case Word::Skipped: case Word::FontTable: case Word::ColourTable:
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
        if (ignoring()) return;
        if (takeFallback()) return;
        switch (st_.dest) {
        case Dest::Body:
            if (st_.ansiOfPair) return;
            if (cellPending_) {
                cellPending_ = false;
                unit(u'\t');
            }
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
        if (cellPending_) {
            cellPending_ = false;
            unit(u'\t');
        }
        syncRun();
        run_.addUnit(u, codePageOf(runChars_));
        noteText();
    }

    void noteText()
    {
        blockHasText_ = true;
        blockAlign_ = st_.align;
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

    QTextCharFormat formatOf(const RunChars& chars) const
    {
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
        return format;
    }

    void flushRun()
    {
        run_.flush(codePageOf(runChars_));
        if (run_.text.isEmpty()) return;
        const QString text = cleanText(run_.text);
        run_.clear();
        if (text.isEmpty()) return;
        if (breakPending_) startBlock();
        cursor_.insertText(text, formatOf(runChars_));
    }

    // A paragraph mark ends the current block; the next block is only made when
    // something follows, so the mark that closes the last paragraph adds no empty one.
    void paragraph()
    {
        if (st_.dest != Dest::Body || hidden()) return;
        cellPending_ = false;
        flushRun();
        if (breakPending_) startBlock();
        endBlock(st_.align, st_.chars.shown());
        breakPending_ = true;
    }

    void startBlock()
    {
        cursor_.insertBlock();
        breakPending_ = false;
        blockHasText_ = false;
    }

    void endBlock(Qt::Alignment align, const RunChars& chars)
    {
        QTextBlockFormat block;
        if (align != Qt::AlignLeft) block.setAlignment(align);
        cursor_.setBlockFormat(block);
        cursor_.setBlockCharFormat(formatOf(chars));
    }

    void finish()
    {
        flushRun();
        if (!breakPending_) endBlock(blockHasText_ ? blockAlign_ : st_.align, st_.chars.shown());
    }

    const char* p_;
    const char* const end_;
    QTextCursor cursor_;

    GroupState st_;
    std::vector<GroupState> stack_;
    int overflow_ = 0;
    int overflowSkipFrom_ = 0; // the overflow level of a destination opened beyond the limit
    bool finished_ = false;
    bool cellPending_ = false; // a cell ended; its tab goes before the next text of the row
    int footnotes_ = 0;
    bool ignorableNext_ = false;
    int fallbackLeft_ = 0;

    int documentCodePage_ = 936;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int fontIndex_ = -1;
    FontEntry fontEntry_;
    TextBuffer fontName_;
    QList<QColor> colours_;
    int red_ = -1, green_ = -1, blue_ = -1;

    TextBuffer run_;
    RunChars runChars_;
    bool charsChanged_ = false;
    bool breakPending_ = false;
    bool blockHasText_ = false;
    Qt::Alignment blockAlign_ = Qt::AlignLeft;
};

} // namespace

void read(const QByteArray& bytes, QTextDocument& doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    if (!bytes.startsWith("{\\rtf")) {
        doc.setPlainText(cp936::decode(bytes));
    } else {
        doc.clear();
        Reader(bytes, doc).run();
    }
    doc.setUndoRedoEnabled(undo);
}

} // namespace rtf
