/*
 * Finds free, time-stamped names beside a file and stores bytes under them without replacing any
 * file. saveCopy tries the folder of the program path first and turns to the recovery folder in
 * the user's data directory when takesNewFiles refuses that folder or the write throws FileError.
 * setAside renames a file beside itself under such a name. freeName serves all three, probing the
 * disk until a name is free.
 */
#include "common/recovery.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace recovery {
namespace {

// A folder whose permissions refuse new files is left alone, even by a user (root) who could
// write there anyway, as a read-only file is.
bool takesNewFiles(const QString& realFolder)
{
    const QFileInfo dir(realFolder.isEmpty() ? QStringLiteral(".") : realFolder);
    return dir.isDir() && dir.isWritable() && (dir.permissions() & QFileDevice::WriteOwner);
}

QString freeName(const QString& inFolder, QChar separator, const QString& fileName, const QDateTime& when,
                 const QString& word = QStringLiteral("recovered"))
{
    // dot > 0 keeps a name that only starts with a dot whole as its base, with no suffix: ".ini"
    // becomes ".ini (recovered …)".
    const qsizetype dot = fileName.lastIndexOf('.');
    const QString base = dot > 0 ? fileName.left(dot) : fileName;
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HHmm"));
    for (int n = 1;; ++n) {
        // The first try carries the stamp alone; the second adds " 2" after it, and so on until no
        // file has the name.
        const QString tag = n == 1 ? stamp : stamp + ' ' + QString::number(n);
        const QString name = base + QStringLiteral(" (") + word + ' ' + tag + ')' + suffix;
        const QString path = inFolder.isEmpty() ? name : inFolder + separator + name;
        if (!files::exists(path)) return path;
    }
}

} // namespace

QString copyName(const QString& programPath, const QDateTime& when)
{
    // With no backslash cut is -1: the folder is empty and mid(0) is the whole name.
    const qsizetype cut = programPath.lastIndexOf('\\');
    return freeName(cut < 0 ? QString() : programPath.left(cut), '\\', programPath.mid(cut + 1), when);
}

std::optional<QString> setAside(const QString& path, const QDateTime& when)
{
    // The path may be a program path or a real one, so the last separator of either kind splits
    // it, and the new name keeps that separator.
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    const QChar separator = cut < 0 ? QChar('\\') : path[cut];
    const QString moved = freeName(cut < 0 ? QString() : path.left(cut), separator, path.mid(cut + 1), when,
                                   QStringLiteral("set aside"));
    if (!files::renameNew(paths::resolve(path), paths::resolve(moved))) return std::nullopt;
    return moved;
}

QString folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovered"); }

QString saveCopy(const QString& programPath, const QByteArray& bytes, const QDateTime& when)
{
    const QString beside = copyName(programPath, when);
    // The test is made on the real folder that would hold the copy beside the file.
    if (takesNewFiles(QFileInfo(paths::resolve(beside)).path())) {
        try {
            files::saveBytes(beside, bytes);
            return beside;
        } catch (const FileError&) {
            // the folder refused after all (a full disk, say): try the recovery folder
        }
    }
    // Only the last component of the program path names the copy; folder() is a real path, so '/'
    // joins them.
    const QString elsewhere = freeName(folder(), '/', programPath.section('\\', -1), when);
    QDir().mkpath(folder());
    // A FileError here is not caught and reaches the caller.
    files::saveBytes(elsewhere, bytes);
    return elsewhere;
}

} // namespace recovery
