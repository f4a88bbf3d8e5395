#include "common/files.h"

#include "common/codec.h"
#include "common/file_stamp.h"
#include "common/fileerror.h"
#include "common/paths.h"
#include "common/stamped_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

// The marker of our temporary files and the length of their random part.
const QString marker = QStringLiteral(".velmora~");
const QString markerEnd = QStringLiteral(".tmp");
constexpr int randomLength = 8;
const char randomCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a full disk, a size limit, a failing device
        data += n;
        left -= n;
    }
    return true;
}

// A temporary file beside `realPath`, written whole and synced, still open and locked: a
// start-up tidy never takes a file whose lock is held. -1 when it failed (nothing left).
struct OpenTemporary {
    int fd = -1;
    QByteArray name;
    bool notWritten = false;
};

OpenTemporary openTemporary(const QString& realPath, const QList<QByteArray>& pieces)
{
    OpenTemporary t;
    for (int attempt = 0; attempt < 100 && t.fd < 0; ++attempt) {
        t.name = QFile::encodeName(temporaryName(realPath));
        t.fd = ::open(t.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (t.fd < 0 && errno != EEXIST) return t;
    }
    if (t.fd < 0) return t;
    ::flock(t.fd, LOCK_EX);

    struct stat old;
    if (::stat(QFile::encodeName(realPath).constData(), &old) == 0) ::fchmod(t.fd, old.st_mode & 07777);

    const QString name = QFile::decodeName(t.name);
    bool ok = !(changeHooks().refuse && changeHooks().refuse(name));
    ok = ok && std::all_of(pieces.cbegin(), pieces.cend(), [&](const QByteArray& piece) { return writeAll(t.fd, piece); });
    // Data a file system accepted late (delayed allocation, network folders) fails here.
    if (ok && ::fsync(t.fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) ok = false;
    if (!ok) {
        ::unlink(t.name.constData());
        ::close(t.fd);
        t.fd = -1;
        t.notWritten = true;
        return t;
    }
    if (changeHooks().after) changeHooks().after();
    return t;
}

} // namespace

QString temporaryName(const QString& realPath)
{
    QString name = realPath + marker;
    for (int i = 0; i < randomLength; ++i)
        name += QChar::fromLatin1(randomCharacters[QRandomGenerator::global()->bounded(int(sizeof randomCharacters) - 1)]);
    return name + markerEnd;
}

bool isTemporaryName(const QString& fileName)
{
    // a name of one line, the marker, the random letters and digits, the end mark
    const qsizetype randomStart = fileName.size() - markerEnd.size() - randomLength;
    const qsizetype markerStart = randomStart - marker.size();
    if (markerStart < 1 || !fileName.endsWith(markerEnd) || QStringView(fileName).mid(markerStart, marker.size()) != marker ||
        QStringView(fileName).left(markerStart).contains(u'\n'))
        return false;
    const auto letterOrDigit = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); };
    const QStringView random = QStringView(fileName).mid(randomStart, randomLength);
    return std::all_of(random.begin(), random.end(), [&](QChar c) { return letterOrDigit(c.unicode()); });
}

bool isTemporaryOf(const QString& path, const QString& realPath)
{
    return path.size() == realPath.size() + marker.size() + randomLength + markerEnd.size() && path.startsWith(realPath) &&
           QStringView(path).mid(realPath.size()).startsWith(marker) && isTemporaryName(QFileInfo(path).fileName());
}

std::optional<QString> writeTemporary(const QString& realPath, const QByteArray& bytes, bool* notWritten)
{
    OpenTemporary t = openTemporary(realPath, {bytes});
    if (notWritten) *notWritten = t.notWritten;
    if (t.fd < 0) return std::nullopt;
    if (::close(t.fd) != 0 && errno != EINTR) {
        removeFile(QFile::decodeName(t.name));
        if (notWritten) *notWritten = true;
        return std::nullopt;
    }
    return QFile::decodeName(t.name);
}

ChangeHooks& changeHooks()
{
    static ChangeHooks hooks;
    return hooks;
}

namespace {

// A change made: the folder it touched made durable, and a test told.
bool made(const QString& realPath)
{
    syncFolder(QFileInfo(realPath).path());
    if (changeHooks().after) changeHooks().after();
    return true;
}

bool refused(const QString& realPath)
{
    if (!changeHooks().refuse || !changeHooks().refuse(realPath)) return false;
    errno = EIO;
    return true;
}

} // namespace

bool renameFile(const QString& fromRealPath, const QString& toRealPath)
{
    if (refused(toRealPath)) return false;
    if (::rename(QFile::encodeName(fromRealPath).constData(), QFile::encodeName(toRealPath).constData()) != 0) return false;
    return made(toRealPath);
}

bool renameNew(const QString& fromRealPath, const QString& toRealPath)
{
    if (refused(toRealPath)) return false;
    const QByteArray from = QFile::encodeName(fromRealPath), to = QFile::encodeName(toRealPath);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system that cannot refuse a rename over a file: a new link cannot be made
        // over one either.
        if (::link(from.constData(), to.constData()) != 0) return false;
        ::unlink(from.constData());
    }
    return made(toRealPath);
}

bool removeFile(const QString& realPath)
{
    if (refused(realPath)) return false;
    if (::unlink(QFile::encodeName(realPath).constData()) != 0) return false;
    return made(realPath);
}

void syncFolder(const QString& realFolder)
{
    const int fd = ::open(QFile::encodeName(realFolder.isEmpty() ? QStringLiteral(".") : realFolder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Replaced replaceFile(const QString& realPath, const QByteArray& bytes, filestamp::Stamp* left)
{
    return replaceFile(realPath, QList<QByteArray>{bytes}, left);
}

Replaced replaceFile(const QString& realPath, const QList<QByteArray>& pieces, filestamp::Stamp* left)
{
    // A link is followed, so the file it names is the one replaced.
    const QFileInfo target(realPath);
    const QString path = target.isSymLink() ? target.symLinkTarget() : realPath;
    // A read-only file stays as it is, even for a user (root) who could replace it.
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isWritable() || !(existing.permissions() & QFileDevice::WriteOwner)))
        return Replaced::notCreated;

    OpenTemporary t = openTemporary(path, pieces);
    if (t.fd < 0) return t.notWritten ? Replaced::notWritten : Replaced::notCreated;
    if (left) *left = filestamp::ofOpen(t.fd); // a rename keeps the file's identity, size and time
    // The lock is held until the rename, so a start-up tidy never takes a save in progress.
    const bool ok = renameFile(QFile::decodeName(t.name), path);
    if (!ok) removeFile(QFile::decodeName(t.name));
    ::close(t.fd);
    return ok ? Replaced::whole : Replaced::notWritten;
}

int removeSaveLeftovers(const QString& programFolder)
{
    int removed = 0;
    for (const QString& folder : paths::resolveEvery(programFolder)) {
        const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!isTemporaryName(entry)) continue;
            const QString file = dir.filePath(entry);
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (fd < 0) continue;
            // A save still running holds its lock: its file is not a leftover.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && removeFile(file)) ++removed;
            ::close(fd);
        }
    }
    return removed;
}

namespace {

// What a file on disk is, as far as telling whether its bytes could differ goes: its stamp
// (identity, size, time of change of its bytes) and the time its status changed.
struct Version {
    filestamp::Stamp stamp;
    qint64 statusChangedNs = 0;
    bool operator==(const Version&) const = default;
};

Version versionOf(const struct stat& st) { return {filestamp::ofStatus(st), filestamp::statusChangedNs(st)}; }

// Small files read again and again (the documents of the pattern lists, a click each) are kept
// while the file on disk is the same: same identity, size and times, and its bytes changed far
// enough back that a change within the same clock tick could not go unseen. Every read still
// looks at the file on disk, so a file replaced, changed or removed since is seen at once.
StampedCache<QString, Version, QByteArray>& keptFiles()
{
    static StampedCache<QString, Version, QByteArray> k({0, 256 * 1024, 8 * 1024 * 1024},
                                                        [](const QByteArray& bytes) { return bytes.size(); });
    return k;
}

QByteArray readResolved(const QString& realPath, const QString& programPath)
{
    const QByteArray native = QFile::encodeName(realPath);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) throw FileError::cannotOpen(programPath);
    if (S_ISREG(st.st_mode)) {
        if (std::optional<QByteArray> kept = keptFiles().find(realPath, versionOf(st))) return *kept;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError::cannotOpen(programPath);
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) { // a folder is no file to read
        ::close(fd);
        throw FileError::cannotOpen(programPath);
    }
    // The size is a hint (one byte more, so that its end is seen without growing): a file that
    // grows or shrinks while it is read is read to its end.
    QByteArray bytes(S_ISREG(st.st_mode) ? qsizetype(st.st_size) + 1 : 0, Qt::Uninitialized);
    const bool whole = readToEnd(fd, bytes);
    ::close(fd);
    if (!whole) throw FileError::cannotOpen(programPath);
    if (S_ISREG(st.st_mode) && bytes.size() == st.st_size) {
        const Version version = versionOf(st);
        keptFiles().keep(realPath, version, version.stamp.modifiedNs, bytes);
    } else {
        keptFiles().forget(realPath);
    }
    return bytes;
}

} // namespace

bool readToEnd(int fd, QByteArray& bytes)
{
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(std::max<qsizetype>(4096, bytes.size() * 2));
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { // an error, not the end: the bytes so far are no whole file
            bytes.truncate(have);
            return false;
        }
        if (n == 0) break;
        have += n;
    }
    bytes.truncate(have);
    return true;
}

QByteArray readBytes(const QString& programPath) { return readResolved(paths::resolve(programPath), programPath); }

QByteArrayList readEach(const QStringList& programPaths)
{
    const QStringList real = paths::resolveAll(programPaths);
    QByteArrayList contents;
    contents.reserve(programPaths.size());
    for (qsizetype i = 0; i < programPaths.size(); ++i) contents << readResolved(real[i], programPaths[i]);
    return contents;
}

QString readText(const QString& programPath) { return cp936::decode(readBytes(programPath)); }

void saveBytes(const QString& programPath, const QByteArray& bytes)
{
    const QString real = paths::resolve(programPath);
    switch (replaceFile(real, bytes)) {
    case Replaced::whole: filestamp::noteWritten(real); return;
    case Replaced::notCreated: throw FileError::cannotCreate(programPath);
    case Replaced::notWritten: throw FileError::unableToWrite(programPath);
    }
}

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

QString lineText(QByteArrayView line)
{
    // A character cut at the end reads as nothing on its own; followed by a line end, it
    // reads as a replacement mark, as a cut character inside the file does.
    QByteArray ended(line.data(), line.size());
    ended += '\n';
    QString text = cp936::decode(ended);
    text.chop(1);
    return text;
}

QStringList listEntries(const QByteArray& bytes)
{
    // A last line without its line end is ended here, so a character cut there shows.
    const bool ended = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    return splitLines(cp936::decode(ended ? bytes : bytes + '\n'));
}

QStringList readList(const QString& programPath) { return listEntries(readBytes(programPath)); }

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
