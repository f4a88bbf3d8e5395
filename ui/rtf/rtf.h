#pragma once
#include <QByteArray>

class QTextDocument;

namespace rtf {

// Replaces the document's content. Bytes that do not begin with "{\rtf" are read as code page 936 plain text.
void read(const QByteArray& bytes, QTextDocument& doc);

// Clean RTF a Windows rich edit reads: \ansicpg936, font table (\fcharset134 for Chinese fonts), colour table, \'hh GBK pairs, \uN for characters outside GBK.
QByteArray write(const QTextDocument& doc);

} // namespace rtf
