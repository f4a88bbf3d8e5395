#pragma once
#include <QByteArray>
#include <QString>

class QStringDecoder;

// Code page 936 text. Every plain-text file, every RTF byte run and every path the
// programs name is in this code page. The GB18030 codec reads every GBK file the same
// and never turns a character outside GBK into "?", so it serves for both directions.
namespace cp936 {

QString decode(const QByteArray& bytes);
// The same with a GB18030 decoder the caller keeps from run to run.
QString decode(QStringDecoder& decoder, QByteArrayView bytes);
QByteArray encode(const QString& text);

// True where code page 936 itself holds the character (one or two bytes); false for
// characters that only GB18030's four-byte form reaches.
bool isGbk(char32_t c);

} // namespace cp936
