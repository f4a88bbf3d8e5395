#include "ui/rtf/rtf_groups.h"

#include "ui/rtf/rtf_text.h"

#include <QStringList>

#include <algorithm>

namespace rtf::detail {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A control word at p (just after its backslash): its name, parameter, and where it ends
// (past its delimiting blank), as the reader lexes it.
struct ControlWord {
    std::string_view name;
    bool hasParam = false;
    long long value = 0;
    const char* next = nullptr;
};

ControlWord lexWord(const char* p, const char* end)
{
    ControlWord w;
    const char* start = p;
    while (p < end && isLetter(*p)) ++p;
    w.name = std::string_view(start, static_cast<size_t>(p - start));
    bool negative = false;
    if (p + 1 < end && *p == '-' && isDigit(p[1])) {
        negative = true;
        ++p;
    }
    while (p < end && isDigit(*p)) {
        w.hasParam = true;
        w.value = std::min(w.value * 10 + (*p - '0'), 10'000'000'000LL);
        ++p;
    }
    if (p < end && *p == ' ') ++p;
    w.value = std::clamp(negative ? -w.value : w.value, -2'147'483'647LL, 2'147'483'647LL);
    w.next = p;
    return w;
}

// Past \binN's data, never past the end.
const char* skipBinary(const ControlWord& w, const char* end)
{
    return w.next + std::clamp<qsizetype>(w.hasParam ? w.value : 0, 0, end - w.next);
}

} // namespace

const char* groupEnd(const char* open, const char* end)
{
    long long depth = 0;
    const char* p = open;
    while (p < end) {
        const char c = *p++;
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0) return p;
        } else if (c == '\\' && p < end) {
            if (isLetter(*p)) {
                const ControlWord w = lexWord(p, end);
                p = w.name == "bin" ? skipBinary(w, end) : w.next;
            } else {
                ++p; // control symbol, escaped brace or backslash
            }
        }
    }
    return nullptr;
}

std::string_view firstWord(const char* open, const char* end)
{
    const char* p = open + 1;
    while (p < end && (*p == '\r' || *p == '\n')) ++p;
    if (p + 1 < end && p[0] == '\\' && p[1] == '*') p += 2;
    while (p < end && (*p == '\r' || *p == '\n' || *p == ' ')) ++p;
    if (p + 1 < end && p[0] == '\\' && isLetter(p[1])) return lexWord(p + 1, end).name;
    return {};
}

bool childGroup(const char* open, const char* end, std::string_view word, const char** childBegin,
                const char** childEnd)
{
    const char* p = open + 1;
    while (p < end) {
        const char c = *p;
        if (c == '}') return false;
        if (c == '{') {
            const char* close = groupEnd(p, end);
            if (!close) return false;
            if (firstWord(p, close) == word) {
                *childBegin = p;
                *childEnd = close;
                return true;
            }
            p = close;
        } else if (c == '\\' && p + 1 < end) {
            if (isLetter(p[1])) {
                const ControlWord w = lexWord(p + 1, end);
                p = w.name == "bin" ? skipBinary(w, end) : w.next;
            } else {
                p += 2;
            }
        } else {
            ++p;
        }
    }
    return false;
}

QString groupText(const char* open, const char* end, int codePage, qsizetype limit)
{
    QString text;
    QByteArray bytes;
    const auto flush = [&] {
        if (bytes.isEmpty()) return;
        text += decodeCodePage(bytes, codePage);
        bytes.clear();
    };
    int fallback = 1;
    int skip = 0;
    const char* p = open + 1;
    int depth = 1;
    while (p < end && depth > 0 && text.size() + bytes.size() < limit) {
        const char c = *p++;
        if (c == '{') {
            // a group marked \* is nothing to show
            if (p + 1 < end && p[0] == '\\' && p[1] == '*') {
                const char* close = groupEnd(p - 1, end);
                if (!close) break;
                p = close;
            } else {
                ++depth;
            }
            skip = 0;
            continue;
        }
        if (c == '}') {
            --depth;
            skip = 0;
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (skip > 0) --skip;
            else bytes.append(c);
            continue;
        }
        if (p >= end) break;
        if (isLetter(*p)) {
            const ControlWord w = lexWord(p, end);
            p = w.next;
            if (w.name == "bin") {
                p = skipBinary(w, end);
            } else if (w.name == "u") {
                flush();
                long long v = w.value < 0 ? w.value + 0x10000 : w.value;
                text += (v >= 0 && v <= 0xFFFF) ? QChar(static_cast<char16_t>(v)) : QChar(QChar::ReplacementCharacter);
                skip = fallback;
            } else if (w.name == "uc") {
                fallback = static_cast<int>(std::clamp<long long>(w.value, 0, 16));
            } else if (w.name == "par" || w.name == "line" || w.name == "tab" || w.name == "cell") {
                if (skip > 0) --skip;
                else bytes.append(' ');
            }
            continue;
        }
        const char symbol = *p++;
        if (skip > 0) {
            --skip;
            if (symbol == '\'') p += std::min<qsizetype>(2, end - p);
            continue;
        }
        if (symbol == '\'') {
            if (p + 1 < end && hexValue(p[0]) >= 0 && hexValue(p[1]) >= 0) {
                bytes.append(static_cast<char>(hexValue(p[0]) * 16 + hexValue(p[1])));
                p += 2;
            }
        } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
            bytes.append(symbol);
        } else if (symbol == '~') {
            bytes.append(' ');
        }
    }
    flush();
    return cleanText(QStringView(text).left(limit));
}

Picture pictureOf(const char* open, const char* end)
{
    Picture picture;
    const char* pictBegin = open;
    const char* pictEnd = end;
    if (firstWord(open, end) != "pict" && !childGroup(open, end, "pict", &pictBegin, &pictEnd)) return picture;

    picture.kind = PictureKind::Other;
    int widthGoal = 0, heightGoal = 0, scaleX = 100, scaleY = 100;
    bool shown = false;
    bool tooLarge = false;
    QByteArray data;
    int high = -1; // the first hex digit of a byte
    const char* p = pictBegin + 1;
    while (p < pictEnd) {
        const char c = *p;
        if (c == '}') break;
        if (c == '{') {
            const char* close = groupEnd(p, pictEnd);
            if (!close) break;
            p = close;
            continue;
        }
        if (c == '\\' && p + 1 < pictEnd) {
            if (!isLetter(p[1])) {
                p += 2;
                continue;
            }
            const ControlWord w = lexWord(p + 1, pictEnd);
            p = w.next;
            const auto clampGoal = [](long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 1'000'000)); };
            if (w.name == "pngblip") {
                picture.kind = PictureKind::Png;
            } else if (w.name == "jpegblip") {
                picture.kind = PictureKind::Jpeg;
            } else if (w.name == "picwgoal") {
                widthGoal = clampGoal(w.value);
            } else if (w.name == "pichgoal") {
                heightGoal = clampGoal(w.value);
            } else if (w.name == "picscalex") {
                scaleX = static_cast<int>(std::clamp<long long>(w.value, 1, 1000));
            } else if (w.name == "picscaley") {
                scaleY = static_cast<int>(std::clamp<long long>(w.value, 1, 1000));
            } else if (w.name == "bin") {
                const char* next = skipBinary(w, pictEnd);
                if (data.size() + (next - p) <= kMaxPictureBytes) data.append(p, next - p);
                else tooLarge = true;
                p = next;
            }
            continue;
        }
        const int nibble = hexValue(c);
        ++p;
        if (nibble < 0) continue;
        if (high < 0) {
            high = nibble;
        } else {
            if (data.size() < kMaxPictureBytes) data.append(static_cast<char>(high * 16 + nibble));
            else tooLarge = true;
            high = -1;
        }
    }
    shown = picture.kind == PictureKind::Png || picture.kind == PictureKind::Jpeg;
    if (shown && !tooLarge) picture.data = data;
    picture.widthTwips = static_cast<int>(static_cast<long long>(widthGoal) * scaleX / 100);
    picture.heightTwips = static_cast<int>(static_cast<long long>(heightGoal) * scaleY / 100);
    return picture;
}

QString hyperlinkTarget(const QString& instruction)
{
    // HYPERLINK "target" \l "place" \o "tip" ...: arguments are quoted or single words.
    struct Arg {
        QString text;
        bool quoted = false;
    };
    QList<Arg> args;
    const QString s = instruction;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i].isSpace()) {
            ++i;
            continue;
        }
        if (s[i] == u'"') {
            const qsizetype close = s.indexOf(u'"', i + 1);
            args.append({s.mid(i + 1, close < 0 ? -1 : close - i - 1), true});
            i = close < 0 ? s.size() : close + 1;
        } else {
            qsizetype j = i;
            while (j < s.size() && !s[j].isSpace()) ++j;
            args.append({s.mid(i, j - i), false});
            i = j;
        }
    }
    if (args.isEmpty() || args[0].quoted
        || args[0].text.compare(QStringLiteral("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return {};
    QString target;
    QString place;
    for (qsizetype k = 1; k < args.size(); ++k) {
        const Arg& a = args[k];
        if (!a.quoted && a.text.size() == 2 && a.text[0] == u'\\') {
            const QChar sw = a.text[1].toLower();
            // switches with an argument: \l place, \o tip, \t target frame
            if ((sw == u'l' || sw == u'o' || sw == u't') && k + 1 < args.size()) {
                if (sw == u'l') place = args[k + 1].text;
                ++k;
            }
            continue;
        }
        if (target.isEmpty()) target = a.text;
    }
    if (!place.isEmpty()) target += u'#' + place;
    return linkTarget(target);
}

QString linkTarget(const QString& address)
{
    // as a field instruction can hold it and reads it back: one line, no quote marks
    QString target = cleanText(address);
    target.replace(QChar(QChar::LineSeparator), u' ').replace(u'\t', u' ').replace(u'"', QStringLiteral("%22"));
    return target;
}

} // namespace rtf::detail
