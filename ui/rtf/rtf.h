#pragma once
#include <QByteArray>
#include <QTextFormat>

class QTextDocument;

namespace rtf {

// Replaces the document's content. Bytes that do not begin with "{\rtf" are read as code page 936 plain text.
// Every paragraph takes the properties `paragraphs` holds (how a pane spaces its lines) over its own.
void read(const QByteArray& bytes, QTextDocument& doc, const QTextBlockFormat& paragraphs = QTextBlockFormat());

// Clean RTF a Windows rich edit reads: \ansicpg936, font table (\fcharset134 for Chinese fonts), colour table, \'hh GBK pairs, \uN for characters outside GBK.
QByteArray write(const QTextDocument& doc);

// What the editor cannot show (objects, fields other than links, metafile pictures, footnotes,
// bookmarks, destinations it does not know) is read as one object character standing in its
// place; pictures it can show are image characters. Either carries the group it was read from,
// which the writer puts back byte for byte.
inline constexpr int kCarriedObject = QTextFormat::UserObject + 0x52;
enum CarriedProperty {
    RawGroup = QTextFormat::UserProperty + 0x5200, // QByteArray: the group as read, braces included
    CarriedLabel, // QString: what the place shows (a field's result, "[对象]"); empty: nothing
    TableRowGap,  // int, on a table's format: \trgaph of its rows, in twips
};

} // namespace rtf
