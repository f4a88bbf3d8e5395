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

namespace {

constexpr int kTextPoints = 12;
// At the text's own size ◎ and ○ are told apart only by a hair-thin inner ring; at this size
// ○ (level), ● (oblique) and ◎ (either) are plainly different, and the triangles follow.
constexpr int kPatternMarkPoints = 15;

bool isPatternMark(QChar c) { return QStringView(u"○●◎⊙△▲").contains(c); }

} // namespace

QByteArray documentRtf(const QString& text, DocumentLook look)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("宋体")});
    format.setFontPointSize(kTextPoints);
    QTextCharFormat marks = format;
    marks.setFontPointSize(kPatternMarkPoints);
    QString t = text;
    if (t.endsWith('\n')) t.chop(1);
    if (look == DocumentLook::Text) {
        cursor.insertText(t, format);
        return rtf::write(doc);
    }
    // runs of text and runs of marks, each in its own size
    for (qsizetype from = 0; from < t.size();) {
        const bool mark = isPatternMark(t[from]);
        qsizetype to = from + 1;
        while (to < t.size() && isPatternMark(t[to]) == mark) ++to;
        cursor.insertText(t.mid(from, to - from), mark ? marks : format);
        from = to;
    }
    return rtf::write(doc);
}

void DataTree::writeDocument(const QString& programPath, const QString& placeholder, DocumentLook look)
{
    QString source = programPath;
    const qsizetype dot = source.lastIndexOf('.');
    if (dot > source.lastIndexOf('\\')) source = source.left(dot);
    const QString authored = content(source + ".txt");
    writeShipped(programPath, documentRtf(authored.isNull() ? placeholder : authored, look));
}
