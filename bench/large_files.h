#pragma once
// The large files of the benchmarks with 20 MB drafts, view files and viewer texts.
#include "common/codec.h"

#include <QByteArray>
#include <QString>

namespace benchsupport {

constexpr qsizetype bigFileBytes = 20 * 1024 * 1024;

// Plain text in lines of verse length, code page 936, CR LF.
inline QByteArray bigText()
{
    const QByteArray line = cp936::encode(QStringLiteral("平平仄仄平平仄，仄仄平平仄仄平。\r\n"));
    QByteArray out;
    out.reserve(bigFileBytes + line.size());
    while (out.size() < bigFileBytes) out += line;
    return out;
}

// A draft as the rich edit saves one: paragraphs of Chinese text with a change of size and
// weight here and there.
inline QByteArray bigDraft()
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\viewkind4\\uc1\\pard\\f0\\fs24 ";
    const QByteArray gbk = cp936::encode(QStringLiteral("春眠不觉晓处处闻啼鸟夜来风雨声花落知多少"));
    QByteArray escaped;
    for (char c : gbk) escaped += "\\'" + QByteArray::number(uchar(c), 16).rightJustified(2, '0');
    int n = 0;
    while (out.size() < bigFileBytes) {
        out += (++n % 7 == 0) ? "{\\b\\fs28 " + escaped + "}" : escaped;
        out += "\\par\r\n";
    }
    return out + "}";
}

// A settings file of about 20 MB: the program's own keys followed by many sections of keys
// no one reads (left by other versions or by hand), which every read and write carries.
inline QByteArray bigSettings(const QByteArray& own)
{
    QByteArray out = own;
    if (!out.isEmpty() && !out.endsWith('\n')) out += "\r\n";
    for (int s = 0; out.size() < bigFileBytes; ++s) {
        out += "[extra" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 40; ++k)
            out += "key" + QByteArray::number(k) + "=" + QByteArray::number(s * 40 + k) + "\r\n";
    }
    return out;
}

} // namespace benchsupport
