/*
 * Takes stamps of files from their status and tells whether a file changed since it was read,
 * leaving this program's own saves out. noteWritten records, under one mutex, the stamp each save
 * left, keyed by real path; changedSince compares the stamp on disk first with the one taken at
 * reading, then with that record.
 */
#include "common/file_stamp.h"

#include "common/paths.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

namespace filestamp {
namespace {

QMutex& guard()
{
    static QMutex m;
    return m;
}

QHash<QString, Stamp>& written()
{
    static QHash<QString, Stamp> w;
    return w;
}

} // namespace

Stamp ofStatus(const struct stat& st)
{
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_dev),
            quint64(st.st_ino)};
}

qint64 statusChangedNs(const struct stat& st) { return qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec; }

bool tooRecentToTrust(qint64 modifiedNs)
{
    constexpr qint64 kTimeGrainNs = 2'000'000'000;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // With the 2 s grain, a time 1.5 s before now is too recent; one 2.5 s before is not.
    return modifiedNs > qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec - kTimeGrainNs;
}

Stamp ofReal(const QString& realPath)
{
    struct stat st {};
    if (::stat(QFile::encodeName(realPath).constData(), &st) != 0) return {};
    return ofStatus(st);
}

Stamp ofOpen(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return ofStatus(st);
}

Stamp of(const QString& programPath) { return ofReal(paths::resolve(programPath)); }

void noteWritten(const QString& realPath)
{
    const Stamp s = ofReal(realPath);
    QMutexLocker lock(&guard());
    written().insert(realPath, s);
}

bool changedSince(const QString& programPath, const Stamp& whenRead)
{
    const QString real = paths::resolve(programPath);
    const Stamp now = ofReal(real);
    if (!now.exists || now == whenRead) return false;
    QMutexLocker lock(&guard());
    const auto ours = written().constFind(real);
    // Changed only where this run recorded no save of the path, or the stamp of its last save
    // differs from the one now.
    return ours == written().constEnd() || *ours != now;
}

} // namespace filestamp
