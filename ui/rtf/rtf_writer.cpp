#include "ui/rtf/rtf.h"
#include "ui/rtf/rtf_text.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>

// Writes what a Windows rich edit writes for the same text: one paragraph per block,
// each closed by \par, character attributes switched where they change, text as GBK
// pairs under \ansicpg936 and \uN for the rest. Attributes are compared as they will be
// written, so two runs that read back the same always write the same bytes.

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
        for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) writeBlock(block);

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
    void writeBlock(const QTextBlock& block)
    {
        body_ += "\\pard";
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
            if (format.isImageFormat()) continue;
            const QString text = cleanText(fragment.text());
            if (text.isEmpty()) continue;
            switchTo(stateOf(format, text));
            if (delimit_) body_ += ' ';
            delimit_ = false;
            appendEscaped(body_, text);
            wroteText = true;
        }
        // An empty paragraph keeps its own size and font: a rich edit sizes the line by it.
        if (!wroteText) switchTo(stateOf(block.charFormat(), QString()));
        body_ += "\\par\r\n";
        delimit_ = false;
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
