#include "common/files.h"

#include "common/codec.h"
#include "common/file_stamp.h"
#include "common/fileerror.h"
#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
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

    bool ok = std::all_of(pieces.cbegin(), pieces.cend(), [&](const QByteArray& piece) { return writeAll(t.fd, piece); });
    // Data a file system accepted late (delayed allocation, network folders) fails here.
    if (ok && ::fsync(t.fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) ok = false;
    if (!ok) {
        ::unlink(t.name.constData());
        ::close(t.fd);
        t.fd = -1;
        t.notWritten = true;
    }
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

std::optional<QString> writeTemporary(const QString& realPath, const QByteArray& bytes, bool* notWritten)
{
    OpenTemporary t = openTemporary(realPath, {bytes});
    if (notWritten) *notWritten = t.notWritten;
    if (t.fd < 0) return std::nullopt;
    if (::close(t.fd) != 0 && errno != EINTR) {
        ::unlink(t.name.constData());
        if (notWritten) *notWritten = true;
        return std::nullopt;
    }
    return QFile::decodeName(t.name);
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
    const bool ok = ::rename(t.name.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) ::unlink(t.name.constData());
    ::close(t.fd);
    if (!ok) return Replaced::notWritten;
    syncFolder(QFileInfo(path).path());
    return Replaced::whole;
}

int removeSaveLeftovers(const QString& programFolder)
{
    const QString folder = paths::resolve(programFolder);
    int removed = 0;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isTemporaryName(entry)) continue;
        const QByteArray file = QFile::encodeName(dir.filePath(entry));
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // A save still running holds its lock: its file is not a leftover.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.constData()) == 0) ++removed;
        ::close(fd);
    }
    if (removed > 0) syncFolder(dir.path());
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
class KeptFiles {
public:
    std::optional<QByteArray> find(const QString& realPath, const Version& now)
    {
        QMutexLocker lock(&mutex_);
        const auto it = kept_.constFind(realPath);
        if (it == kept_.constEnd() || it->version != now) return std::nullopt;
        return it->bytes;
    }

    void keep(const QString& realPath, const Version& version, const QByteArray& bytes)
    {
        QMutexLocker lock(&mutex_);
        const auto old = kept_.constFind(realPath);
        if (old != kept_.constEnd()) total_ -= old->bytes.size();
        kept_.remove(realPath);
        if (bytes.size() > kLargest || filestamp::tooRecentToTrust(version.stamp.modifiedNs)) return;
        if (total_ + bytes.size() > kTotal) { // full: start again rather than keep track of ages
            kept_.clear();
            total_ = 0;
        }
        kept_.insert(realPath, {version, bytes});
        total_ += bytes.size();
    }

private:
    static constexpr qsizetype kLargest = 256 * 1024;
    static constexpr qsizetype kTotal = 8 * 1024 * 1024;
    struct Kept {
        Version version;
        QByteArray bytes;
    };
    QMutex mutex_;
    QHash<QString, Kept> kept_;
    qsizetype total_ = 0;
};

KeptFiles& keptFiles()
{
    static KeptFiles k;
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
    readToEnd(fd, bytes);
    ::close(fd);
    if (S_ISREG(st.st_mode) && bytes.size() == st.st_size) keptFiles().keep(realPath, versionOf(st), bytes);
    return bytes;
}

} // namespace

void readToEnd(int fd, QByteArray& bytes)
{
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) bytes.resize(std::max<qsizetype>(4096, bytes.size() * 2));
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += n;
    }
    bytes.truncate(have);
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

void saveText(const QString& programPath, const QString& text) { saveBytes(programPath, cp936::encode(text)); }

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

QStringList readList(const QString& programPath) { return splitLines(readText(programPath)); }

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
