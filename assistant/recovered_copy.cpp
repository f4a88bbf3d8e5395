#include "assistant/recovered_copy.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tonwick {
namespace {

// A folder whose permissions refuse new files is left alone, even by a user who could
// write there anyway, as a read-only file is.
bool takesNewFiles(const QString& realFolder)
{
    const QFileInfo folder(realFolder.isEmpty() ? QStringLiteral(".") : realFolder);
    return folder.isDir() && folder.isWritable() && (folder.permissions() & QFileDevice::WriteOwner);
}

QString freeName(const QString& folder, QChar separator, const QString& base, const QString& suffix, const QDateTime& when)
{
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HHmm"));
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? stamp : stamp + ' ' + QString::number(n);
        const QString name = base + QStringLiteral(" (recovered ") + tag + ')' + suffix;
        const QString path = folder.isEmpty() ? name : folder + separator + name;
        if (!files::exists(path)) return path;
    }
}

void splitName(const QString& fileName, QString& base, QString& suffix)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    base = dot > 0 ? fileName.left(dot) : fileName;
    suffix = dot > 0 ? fileName.mid(dot) : QString();
}

} // namespace

QString recoveredName(const QString& programPath, const QDateTime& when)
{
    const qsizetype cut = programPath.lastIndexOf('\\');
    QString base, suffix;
    splitName(programPath.mid(cut + 1), base, suffix);
    return freeName(cut < 0 ? QString() : programPath.left(cut), '\\', base, suffix, when);
}

QString recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovered");
}

QString saveRecoveredCopy(const QString& programPath, const QByteArray& bytes, const QDateTime& when)
{
    const QString beside = recoveredName(programPath, when);
    if (takesNewFiles(QFileInfo(paths::resolve(beside)).path())) {
        try {
            files::saveBytes(beside, bytes);
            return beside;
        } catch (const FileError&) {
            // the folder refused after all: try the recovery folder
        }
    }
    const QString folder = recoveryFolder();
    QDir().mkpath(folder);
    QString base, suffix;
    splitName(programPath.section('\\', -1), base, suffix);
    const QString elsewhere = freeName(folder, '/', base, suffix, when);
    files::saveBytes(elsewhere, bytes);
    return elsewhere;
}

} // namespace tonwick
