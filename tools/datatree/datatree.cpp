#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"
#include "ui/rtf/rtf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

DataTree::DataTree(const QString& distDir, const QString& contentDir) : dist_(distDir), contentDir_(contentDir)
{
    QDir().mkpath(dist_);
}

QString DataTree::realPath(const QString& programPath) const { return paths::resolveIn(dist_, programPath); }

static void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (files::replaceFile(path, bytes) != files::Replaced::whole)
        throw std::runtime_error(("cannot write " + path).toStdString());
}

void DataTree::writeShipped(const QString& programPath, const QByteArray& bytes)
{
    const QString path = realPath(programPath);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return;
    writeFile(path, bytes);
    ++written_;
}

void DataTree::seedUserFile(const QString& programPath, const QByteArray& bytes)
{
    const QString path = realPath(programPath);
    if (QFileInfo::exists(path)) return;
    writeFile(path, bytes);
    ++written_;
}

void DataTree::makeFolder(const QString& programPath) { QDir().mkpath(realPath(programPath)); }

void DataTree::writeCatalogue(const QString& programPath, const QStringList& lines)
{
    writeShipped(programPath, files::listBytes(lines));
}

QString DataTree::content(const QString& relativePath) const
{
    QString rel = relativePath;
    rel.replace('\\', '/');
    QFile f(contentDir_ + '/' + rel);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QByteArray documentRtf(const QString& text)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("宋体")});
    format.setFontPointSize(12);
    QString t = text;
    if (t.endsWith('\n')) t.chop(1);
    cursor.insertText(t, format);
    return rtf::write(doc);
}

void DataTree::writeDocument(const QString& programPath, const QString& placeholder)
{
    QString source = programPath;
    const qsizetype dot = source.lastIndexOf('.');
    if (dot > source.lastIndexOf('\\')) source = source.left(dot);
    const QString authored = content(source + ".txt");
    writeShipped(programPath, documentRtf(authored.isNull() ? placeholder : authored));
}
