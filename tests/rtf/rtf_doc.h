#pragma once
// Building documents from a short description and describing them back, so the RTF tests
// read as tables of what a person would see: paragraphs, their alignment, and runs of
// text with their font, size, style and colour.
#include <QColor>
#include <QString>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for Qt strings and byte arrays.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }

namespace rtftest {

struct Span {
    QString text;
    QString family = "宋体";
    qreal size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor colour = {};
};

struct Para {
    std::vector<Span> spans;
    Qt::Alignment align = Qt::AlignLeft;
};

std::unique_ptr<QTextDocument> makeDoc(const std::vector<Para>& paras);

// "[c]{宋体 16 b}静夜思 | {宋体 12}床前{宋体 12 #ff0000}明月": paragraphs joined by " | ",
// alignment as [c] [r] [j] (left shows nothing), each run as {family size b i u s #colour @link};
// an empty paragraph shows its own attributes, which size the blank line; a picture shown
// as [image], a group kept whole as [its first word] ([pict], [field], [footnote]).
// Table cells are paragraphs like any other.
QString describe(const QTextDocument& doc);

// The text of each paragraph, joined by '\n', with no character replaced.
QString paragraphsText(const QTextDocument& doc);

std::unique_ptr<QTextDocument> readRtf(const QByteArray& bytes);

QByteArray sample(const char* name);

} // namespace rtftest
