#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Code page 936 text. Every plain-text file, every RTF byte run and every path the
// programs name is in this code page. It is read and written as GB18030, which reads every
// GBK file the same and never turns a character outside GBK into "?", so it serves for both
// directions. The tables come from Qt's own GB18030 converter at build time, so the text
// reads and writes exactly as through that converter, without opening it.
namespace cp936 {

QString decode(QByteArrayView bytes);
QByteArray encode(const QString& text);

// True where code page 936 itself holds the character (one or two bytes); false for
// characters that only GB18030's four-byte form reaches.
bool isGbk(char32_t c);

} // namespace cp936
