#include "common/paths.h"
#include "common/file_stamp.h"
#include "common/stamped_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QHash>

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>

namespace paths {
namespace {

bool hasAsciiLetter(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 128 && c.isLetter()) return true;
    return false;
}

// A name with its ASCII letters in lower case: every spelling of one name without regard to
// ASCII case has the same key.
QString asciiFolded(const QString& name)
{
    QString key = name;
    for (QChar& c : key)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}

// A folder's entries but "." and "..", by name only (nothing about an entry is looked up,
// which makes a folder of hundreds of documents cheap to list), found by their folded name:
// each name's spellings in code-unit order ("Tem" before "tem", "Data" before "data").
using Spellings = QHash<QString, QStringList>;

Spellings listFolder(const QString& dir)
{
    Spellings names;
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
        const QString name = QFile::decodeName(n);
        QStringList& spellings = names[asciiFolded(name)];
        spellings.insert(std::lower_bound(spellings.begin(), spellings.end(), name), name);
    }
    ::closedir(d);
    return names;
}

// A folder's entries are listed once and kept while the folder is unchanged: its times of
// change (of its entries and of its status) are the same as when it was listed, and its
// entries changed far enough back that a change within the same clock tick could not go
// unseen. A folder written a moment ago is listed again, so what our own saves or another
// program create or remove is always seen. A folder is known by its identity on the disk, so
// no name needs to be made absolute to look it up.
using FolderId = std::pair<quint64, quint64>;     // device, inode
using FolderTimes = std::pair<qint64, qint64>;    // entries changed, status changed
StampedCache<FolderId, FolderTimes, Spellings>& listings()
{
    static StampedCache<FolderId, FolderTimes, Spellings> l;
    return l;
}

// The entries of the folder `dir`, whose status `st` was looked at a moment ago.
Spellings entriesOf(const QString& dir, const struct stat& st)
{
    const FolderId id{quint64(st.st_dev), quint64(st.st_ino)};
    const qint64 changed = filestamp::ofStatus(st).modifiedNs;
    const FolderTimes times{changed, filestamp::statusChangedNs(st)};
    if (std::optional<Spellings> kept = listings().find(id, times)) return *kept;
    const Spellings list = listFolder(dir);
    listings().keep(id, times, changed, list);
    return list;
}

// One resolution of one or more paths: each folder on the way is looked at once (a folder the
// paths share, once for them all), at the moment the resolution first reaches it.
class Walk {
public:
    // The entries of `folder` that spell `name` without regard to ASCII case, in code-unit
    // order ("Tem" before "tem", "Data" before "data", "Tcini.ini" before "tcini.ini").
    QStringList spellings(const QString& folder, const QString& name)
    {
        const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
        if (name.isEmpty() || name == "." || name == ".." || !hasAsciiLetter(name)) // one spelling only
            return status(dir + '/' + name) ? QStringList{name} : QStringList{};
        auto it = entries_.constFind(dir);
        if (it == entries_.constEnd()) {
            const std::optional<struct stat> st = status(dir);
            it = entries_.insert(dir, st ? entriesOf(dir, *st) : Spellings());
        }
        return it->value(asciiFolded(name));
    }

private:
    // What a path names, a link followed; nothing where it names nothing.
    std::optional<struct stat> status(const QString& path)
    {
        auto it = status_.constFind(path);
        if (it != status_.constEnd()) return *it;
        struct stat st {};
        std::optional<struct stat> found;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) found = st;
        status_.insert(path, found);
        return found;
    }

    QHash<QString, std::optional<struct stat>> status_;
    QHash<QString, Spellings> entries_;
};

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
Resolved resolveParts(Walk& walk, const QString& folder, const QStringList& parts, qsizetype i)
{
    if (i == parts.size()) return {folder, true};
    const QStringList candidates = walk.spellings(folder, parts[i]);
    if (candidates.isEmpty()) {
        QString path = folder;
        for (qsizetype k = i; k < parts.size(); ++k) path = joined(path, parts[k]);
        return {path, false};
    }
    Resolved first{QString(), false};
    for (const QString& c : candidates) {
        Resolved r = resolveParts(walk, joined(folder, c), parts, i + 1);
        if (r.exists) return r;
        if (first.path.isNull()) first = r;
    }
    return first;
}

// Every spelling of the whole path under which it exists.
void everyExisting(Walk& walk, const QString& folder, const QStringList& parts, qsizetype i, QStringList& out)
{
    if (i == parts.size()) {
        out << folder;
        return;
    }
    for (const QString& c : walk.spellings(folder, parts[i])) everyExisting(walk, joined(folder, c), parts, i + 1, out);
}

QString resolveWith(Walk& walk, const QString& base, const QString& programPath)
{
    QString p = programPath;
    p.replace('\\', '/');
    if (p.startsWith('/')) {
        // A path the system gave (the program folder, say) is taken as it is, up to its file name.
        const QFileInfo file(p);
        return resolveParts(walk, file.path(), {file.fileName()}, 0).path;
    }
    return resolveParts(walk, base, p.split('/', Qt::SkipEmptyParts), 0).path;
}

} // namespace

QString resolveIn(const QString& base, const QString& programPath)
{
    Walk walk;
    return resolveWith(walk, base, programPath);
}

QStringList resolveAll(const QStringList& programPaths)
{
    Walk walk;
    QStringList real;
    real.reserve(programPaths.size());
    for (const QString& p : programPaths) real << resolveWith(walk, QString(), p);
    return real;
}

QString resolve(const QString& programPath) { return resolveIn(QString(), programPath); }

QStringList resolveEvery(const QString& programPath)
{
    QString p = programPath;
    p.replace('\\', '/');
    Walk walk;
    QStringList found;
    if (p.startsWith('/')) {
        const QFileInfo file(p);
        everyExisting(walk, file.path(), {file.fileName()}, 0, found);
    } else {
        everyExisting(walk, QString(), p.split('/', Qt::SkipEmptyParts), 0, found);
    }
    return found.isEmpty() ? QStringList{resolveWith(walk, QString(), programPath)} : found;
}

QString programFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString programFile(const QString& name) { return resolveIn(programFolder(), name); }

} // namespace paths
