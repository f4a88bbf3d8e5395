#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace paths {
namespace {

bool asciiCaseEqual(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x == y) continue;
        if (x.unicode() < 128 && y.unicode() < 128 && x.toLower() == y.toLower()) continue;
        return false;
    }
    return true;
}

bool hasAsciiLetter(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 128 && c.isLetter()) return true;
    return false;
}

// A folder's entries are listed once and kept while the folder is unchanged: its change
// time is the same as when it was listed, and that time lies far enough back that a change
// within the same clock tick could not go unseen. A folder written a moment ago is listed
// again, so what our own saves or another program create or remove is always seen.
class Listings {
public:
    QStringList entries(const QString& dir)
    {
        struct stat st {};
        const QByteArray native = QFile::encodeName(dir);
        if (::stat(native.constData(), &st) != 0) return {};
        const QString key = QDir(dir).absolutePath();
        const qint64 changed = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        QMutexLocker lock(&mutex_);
        auto it = cache_.constFind(key);
        if (it != cache_.constEnd() && it->changed == changed) return it->entries;
        QStringList list = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (now.tv_sec - st.st_mtim.tv_sec >= kSettledSeconds) cache_.insert(key, {changed, list});
        else cache_.remove(key);
        return list;
    }

private:
    static constexpr int kSettledSeconds = 2;
    struct Entry {
        qint64 changed;
        QStringList entries;
    };
    QMutex mutex_;
    QHash<QString, Entry> cache_;
};

Listings& listings()
{
    static Listings l;
    return l;
}

// The entries of `folder` that spell `name` without regard to ASCII case, in code-unit
// order ("Tem" before "tem", "Data" before "data", "Tcini.ini" before "tcini.ini").
QStringList spellings(const QString& folder, const QString& name)
{
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (name.isEmpty() || name == "." || name == ".." || !hasAsciiLetter(name)) // one spelling only
        return QFileInfo::exists(dir + '/' + name) ? QStringList{name} : QStringList{};
    QStringList found;
    for (const QString& e : listings().entries(dir))
        if (asciiCaseEqual(e, name)) found << e;
    std::sort(found.begin(), found.end());
    return found;
}

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

struct Resolved {
    QString path;
    bool exists;
};

// Where several spellings exist side by side, the first in code-unit order under which the
// whole path exists wins, else the first spelling of each folder; what does not exist yet
// keeps the spelling asked for. Nothing here depends on the spelling asked for, so a file read
// as "Tem\13.dat" is the file written as "tem\13.dat".
Resolved resolveParts(const QString& folder, const QStringList& parts, qsizetype i)
{
    if (i == parts.size()) return {folder, true};
    const QStringList candidates = spellings(folder, parts[i]);
    if (candidates.isEmpty()) {
        QString path = folder;
        for (qsizetype k = i; k < parts.size(); ++k) path = joined(path, parts[k]);
        return {path, false};
    }
    Resolved first{QString(), false};
    for (const QString& c : candidates) {
        Resolved r = resolveParts(joined(folder, c), parts, i + 1);
        if (r.exists) return r;
        if (first.path.isNull()) first = r;
    }
    return first;
}

} // namespace

QString resolveIn(const QString& base, const QString& programPath)
{
    QString p = programPath;
    p.replace('\\', '/');
    if (p.startsWith('/')) {
        // A path the system gave (the program folder, say) is taken as it is, up to its file name.
        const QFileInfo file(p);
        return resolveParts(file.path(), {file.fileName()}, 0).path;
    }
    return resolveParts(base, p.split('/', Qt::SkipEmptyParts), 0).path;
}

QString resolve(const QString& programPath) { return resolveIn(QString(), programPath); }

QString programFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString programFile(const QString& name) { return resolveIn(programFolder(), name); }

} // namespace paths
