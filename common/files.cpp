#include "common/files.h"

#include "common/codec.h"
#include "common/fileerror.h"
#include "common/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace files {

QByteArray readBytes(const QString& programPath)
{
    QFile f(paths::resolve(programPath));
    if (!f.open(QIODevice::ReadOnly)) throw FileError::cannotOpen(programPath);
    return f.readAll();
}

QString readText(const QString& programPath) { return cp936::decode(readBytes(programPath)); }

void saveBytes(const QString& programPath, const QByteArray& bytes)
{
    QSaveFile f(paths::resolve(programPath));
    // A read-only file stays as it is, even for a user who could replace it.
    const QFileInfo existing(f.fileName());
    if (existing.exists() && (!existing.isWritable() || !(existing.permissions() & QFileDevice::WriteOwner)))
        throw FileError::cannotCreate(programPath);
    if (!f.open(QIODevice::WriteOnly)) throw FileError::cannotCreate(programPath);
    if (f.write(bytes) != bytes.size() || !f.commit()) throw FileError::cannotCreate(programPath);
}

void saveText(const QString& programPath, const QString& text) { saveBytes(programPath, cp936::encode(text)); }

QByteArray crlfText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    t.replace('\n', QStringLiteral("\r\n"));
    return cp936::encode(t);
}

QString readPlainText(const QString& programPath)
{
    QString t = readText(programPath);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    return t;
}

QStringList splitLines(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            out << text.mid(start, i - start);
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n) out << text.mid(start);
    return out;
}

QStringList readList(const QString& programPath) { return splitLines(readText(programPath)); }

QByteArray listBytes(const QStringList& entries)
{
    QByteArray out;
    for (const QString& e : entries) {
        out += cp936::encode(e);
        out += "\r\n";
    }
    return out;
}

void saveList(const QString& programPath, const QStringList& entries) { saveBytes(programPath, listBytes(entries)); }

bool exists(const QString& programPath) { return QFileInfo::exists(paths::resolve(programPath)); }

} // namespace files
