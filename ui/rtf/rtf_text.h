#pragma once
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

// Pieces shared by the RTF reader and writer.
namespace rtf::detail {

// Largest size either side accepts, in half points (1638 pt, the largest a rich edit offers).
inline constexpr int kMaxHalfPoints = 3276;
// RTF's own default size when a document names none: 12 pt.
inline constexpr int kDefaultHalfPoints = 24;
// Longest font name kept from a font table.
inline constexpr int kMaxFontName = 256;
// The code page a symbol font's text is read in (\fcharset2): its bullet becomes "•".
inline constexpr int kSymbolCodePage = 42;

// The code page that \fcharsetN selects; 0 (ANSI) and 1 (default) follow the document's
// \ansicpg, so a Chinese file that tags its fonts ANSI still reads as code page 936.
int codePageForCharset(int charset, int documentCodePage);

// Decodes bytes of a Windows code page; 936 goes through the program's GBK codec.
QString decodeCodePage(const QByteArray& bytes, int codePage);

// The same, for a reader that decodes many short runs: the converter of the last code page
// is kept from one run to the next.
class CodePageDecoder {
public:
    QString decode(const QByteArray& bytes, int codePage);

private:
    int codePage_ = 0;
    QStringDecoder decoder_;
};

// Text as it may stand in a document: characters a QTextDocument would take as block or
// frame marks, object placeholders and control characters other than tab are dropped, a
// surrogate without its partner becomes U+FFFD. Line separators (U+2028) stay.
QString cleanText(QStringView text);
// The same; text that is already clean comes back as it is, without a copy.
QString cleanText(const QString& text);

// A font name as a font table entry can hold it: clean, one line, no tab, no ';', no
// surrounding blanks, at most kMaxFontName units.
QString cleanFontName(QStringView name);

// Appends text as RTF: ASCII as is (with \\ \{ \} escaped), tab and line separator as
// control words, GBK characters as \'hh pairs (the euro sign as \'80), anything else as
// \uN? (one per UTF-16 unit, for \uc1). The text must already be clean.
void appendEscaped(QByteArray& out, QStringView cleanedText);

} // namespace rtf::detail
