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
#include <memory>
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
FolderId idOf(const struct stat& st) { return {quint64(st.st_dev), quint64(st.st_ino)}; }
FolderTimes timesOf(const struct stat& st) { return {filestamp::ofStatus(st).modifiedNs, filestamp::statusChangedNs(st)}; }

StampedCache<FolderId, FolderTimes, Spellings>& listings()
{
    static StampedCache<FolderId, FolderTimes, Spellings> l;
    return l;
}

// The entries of the folder `dir`, whose status `st` was looked at a moment ago.
Spellings entriesOf(const QString& dir, const struct stat& st)
{
    const FolderId id = idOf(st);
    const FolderTimes times = timesOf(st);
    if (std::optional<Spellings> kept = listings().find(id, times)) return *kept;
    const Spellings list = listFolder(dir);
    listings().keep(id, times, times.first, list);
    return list;
}

// A folder as a resolution looked into it: its real path as the system takes it, and its
// identity and times then.
struct FolderSeen {
    QByteArray native;
    FolderId id;
    FolderTimes times;
};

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

    // `folder` as it is now; nothing where it is not there.
    std::optional<FolderSeen> seen(const QString& folder)
    {
        const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
        const std::optional<struct stat> st = status(dir);
        if (!st) return std::nullopt;
        return FolderSeen{QFile::encodeName(dir), idOf(*st), timesOf(*st)};
    }

    // Whether the folder is still the one `before` saw, its entries unchanged.
    bool unchanged(const FolderSeen& before)
    {
        auto it = unchanged_.constFind(before.native);
        if (it != unchanged_.constEnd()) return *it;
        struct stat st {};
        const bool same = ::stat(before.native.constData(), &st) == 0 && idOf(st) == before.id
                          && timesOf(st) == before.times;
        unchanged_.insert(before.native, same);
        return same;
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
    QHash<QByteArray, bool> unchanged_;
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

// The real folder of a path's folders ("data\\常用词谱\\释疑" for the documents of a pattern
// book's kind), found where each of them had one spelling. It is kept while every folder looked
// into to find it (the working folder, "data", "data/常用词谱") is still the one it was then,
// with the same entries: then each would give the same spelling again. So a click on an entry
// looks only into the folder of each document, for the document's own name.
struct KeptFolder {
    QString real;
    QByteArray native;
    std::vector<FolderSeen> lookedInto;
};
using KeptFolderRef = std::shared_ptr<const KeptFolder>;

struct Unversioned { // a kept folder is checked against the folders it was found through
    bool operator==(const Unversioned&) const = default;
};

StampedCache<QString, Unversioned, KeptFolderRef>& keptFolders()
{
    static StampedCache<QString, Unversioned, KeptFolderRef> k({.entries = 1024});
    return k;
}

// The real folder of `folderParts` under `base` where each has exactly one spelling (kept for
// the next time under `key`), else nothing.
KeptFolderRef uniqueFolder(Walk& walk, const QString& base, const QString& key, const QStringList& folderParts)
{
    auto kept = std::make_shared<KeptFolder>();
    QString folder = base;
    qint64 latestChange = 0;
    for (const QString& part : folderParts) {
        if (part == "." || part == "..") return nullptr;
        // The folder's times before its entries: a change in between is seen at the next look.
        const std::optional<FolderSeen> seen = walk.seen(folder);
        if (!seen) return nullptr;
        const QStringList candidates = walk.spellings(folder, part);
        if (candidates.size() != 1) return nullptr;
        latestChange = std::max(latestChange, seen->times.first);
        kept->lookedInto.push_back(*seen);
        folder = joined(folder, candidates.front());
    }
    kept->real = folder;
    kept->native = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    keptFolders().keep(key, {}, latestChange, kept);
    return kept;
}

// `name` in the real folder `folder` (as the system takes it: `native`): its first spelling
// there, else as it is asked for, which is what resolveParts gives for a path of one part.
QString inFolder(const QString& folder, const QByteArray& native, const QString& name)
{
    if (!hasAsciiLetter(name)) return joined(folder, name); // one spelling, whether it is there or not
    struct stat st {};
    QStringList found;
    if (::stat(native.constData(), &st) == 0)
        found = entriesOf(folder.isEmpty() ? QStringLiteral(".") : folder, st).value(asciiFolded(name));
    return joined(folder, found.isEmpty() ? name : found.front());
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
    const qsizetype cut = p.lastIndexOf('/');
    const QString name = p.mid(cut + 1);
    if (cut > 0 && !name.isEmpty() && name != "." && name != "..") {
        const QString key = base + QChar(0) + p.left(cut);
        KeptFolderRef folder = keptFolders().find(key, {}).value_or(nullptr);
        if (folder && !std::all_of(folder->lookedInto.begin(), folder->lookedInto.end(),
                                   [&](const FolderSeen& f) { return walk.unchanged(f); }))
            folder = nullptr;
        if (!folder) folder = uniqueFolder(walk, base, key, p.left(cut).split('/', Qt::SkipEmptyParts));
        if (folder) return inFolder(folder->real, folder->native, name);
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
