#include "tests/metre_content/shipped_text.h"

#include "common/codec.h"
#include "common/paths.h"
#include "ui/rtf/rtf.h"

#include <QFile>
#include <QTextDocument>

namespace shipped {

static QByteArray bytes(const QString& programPath, bool* found)
{
    QFile f(paths::resolveIn(QStringLiteral(VELMORA_DIST), programPath));
    *found = f.open(QIODevice::ReadOnly);
    return *found ? f.readAll() : QByteArray();
}

QString documentText(const QString& programPath)
{
    bool found = false;
    const QByteArray b = bytes(programPath, &found);
    if (!found) return QString();
    QTextDocument doc;
    rtf::read(b, doc);
    return doc.toPlainText();
}

QString plainText(const QString& programPath)
{
    bool found = false;
    const QByteArray b = bytes(programPath, &found);
    return found ? cp936::decode(b) : QString();
}

QStringList characters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << QString(text[i]);
        }
    }
    return out;
}

bool isHan(const QString& c)
{
    const char32_t u = c.size() == 2 ? QChar::surrogateToUcs4(c[0], c[1]) : c[0].unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x20000 && u <= 0x3FFFF)
        || (u >= 0xF900 && u <= 0xFAFF);
}

QStringList rhymeCharacters(const QString& documentText)
{
    QStringList out;
    for (const QString& line : documentText.split('\n')) {
        const QStringList cs = characters(line.trimmed());
        if (cs.isEmpty()) continue;
        if (std::all_of(cs.begin(), cs.end(), isHan)) {
            out += cs;
            continue;
        }
        for (qsizetype i = 1; i < cs.size(); ++i)
            if (cs[i] == QStringLiteral("〔") && isHan(cs[i - 1])) out << cs[i - 1];
    }
    return out;
}

} // namespace shipped
