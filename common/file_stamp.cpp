#include "common/file_stamp.h"

#include "common/paths.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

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

namespace {

Stamp stampOf(const struct stat& st)
{
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_dev),
            quint64(st.st_ino)};
}

} // namespace

Stamp ofReal(const QString& realPath)
{
    struct stat st {};
    if (::stat(QFile::encodeName(realPath).constData(), &st) != 0) return {};
    return stampOf(st);
}

Stamp ofOpen(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return stampOf(st);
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
    return ours == written().constEnd() || *ours != now;
}

} // namespace filestamp
