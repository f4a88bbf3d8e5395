#pragma once
#include <QByteArray>
#include <QString>

#include <string_view>

// Looking into a group of RTF without reading it into a document: where it ends, what it is,
// the text it holds, the picture it carries. The reader uses these for the groups it keeps
// whole (pictures, objects, fields) and for the instruction of a field.
namespace rtf::detail {

// Spans are [begin, end) of the input; a group's span runs from its '{' to just past its '}'.

// Just past the '}' that closes the group opened at `open` (which points at '{'), read as the
// reader reads: escaped braces and \binN data do not count. nullptr when the input ends first.
const char* groupEnd(const char* open, const char* end);

// The first control word of the group opened at `open`, after an optional \*.
std::string_view firstWord(const char* open, const char* end);

// The text a group shows, for a label or a field instruction: \'hh bytes and literal
// characters decoded in `codePage`, \uN with its fallback skipped, paragraph and line marks
// and tabs as blanks; groups marked \* are passed over. At most `limit` characters.
QString groupText(const char* open, const char* end, int codePage, qsizetype limit);

// The first child group of the group opened at `open` whose first word is `word`; its span
// in [childBegin, childEnd). False when there is none or the group is cut short.
bool childGroup(const char* open, const char* end, std::string_view word, const char** childBegin,
                const char** childEnd);

enum class PictureKind { None, Png, Jpeg, Other };

struct Picture {
    PictureKind kind = PictureKind::None;
    QByteArray data; // empty when the kind is not shown or the data is over the limit
    int widthTwips = 0; // \picwgoal × \picscalex, 0 when not given
    int heightTwips = 0;
};

// Largest picture data read for showing; larger pictures are carried, not shown.
inline constexpr qsizetype kMaxPictureBytes = 32 << 20;

// The picture of a \pict group, or of the \pict inside a \shppict or \nonshppict group.
Picture pictureOf(const char* open, const char* end);

// A link field's address: the HYPERLINK instruction's target (with its \l place after '#').
// Empty for any other instruction.
QString hyperlinkTarget(const QString& instruction);

// A link's address as the writer puts it in a HYPERLINK instruction and the reader reads it
// back: clean, on one line, quote marks as %22.
QString linkTarget(const QString& address);

} // namespace rtf::detail
