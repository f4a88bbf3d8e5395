#include "common/files.h"

#include "common/codec.h"
#include "common/file_stamp.h"
#include "common/fileerror.h"
#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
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

OpenTemporary openTemporary(const QString& realPath, const QByteArray& bytes)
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

    bool ok = writeAll(t.fd, bytes);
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
    static const QRegularExpression ours(QStringLiteral("^.+%1[A-Za-z0-9]{%2}%3$")
                                             .arg(QRegularExpression::escape(marker))
                                             .arg(randomLength)
                                             .arg(QRegularExpression::escape(markerEnd)));
    return ours.match(fileName).hasMatch();
}

std::optional<QString> writeTemporary(const QString& realPath, const QByteArray& bytes, bool* notWritten)
{
    OpenTemporary t = openTemporary(realPath, bytes);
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

Replaced replaceFile(const QString& realPath, const QByteArray& bytes)
{
    // A link is followed, so the file it names is the one replaced.
    const QFileInfo target(realPath);
    const QString path = target.isSymLink() ? target.symLinkTarget() : realPath;
    // A read-only file stays as it is, even for a user (root) who could replace it.
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isWritable() || !(existing.permissions() & QFileDevice::WriteOwner)))
        return Replaced::notCreated;

    OpenTemporary t = openTemporary(path, bytes);
    if (t.fd < 0) return t.notWritten ? Replaced::notWritten : Replaced::notCreated;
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

QByteArray readBytes(const QString& programPath)
{
    QFile f(paths::resolve(programPath));
    if (!f.open(QIODevice::ReadOnly)) throw FileError::cannotOpen(programPath);
    return f.readAll();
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
