#include "ui/running_copy.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {
namespace {

QString canonical(const QString& folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

// The address of a local socket at `path`; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

RunningCopy::RunningCopy(const QString& program, const QString& folder, const QString& runtimeFolder)
    : program_(program), folder_(canonical(folder)), runtime_(runtimeFolder)
{
}

RunningCopy::~RunningCopy() { release(); }

void RunningCopy::release()
{
    // The socket goes with the lock: a later start finds neither.
    requests_.reset();
    if (serverFd_ >= 0) {
        ::close(serverFd_);
        serverFd_ = -1;
        ::unlink(QFile::encodeName(serverPath_).constData());
    }
    if (lockFd_ >= 0) {
        // Removed while still held: a start that opened the file meanwhile finds, once it
        // holds the lock, that its file is no longer the lock file, and makes a new one.
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

// The user's private runtime folder (made when missing), else the temporary folder.
QString RunningCopy::runtimeFolder() const
{
    QString runtime = runtime_;
    if (runtime.isEmpty()) runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    QDir().mkpath(runtime);
    return runtime;
}

QString RunningCopy::serverName() const
{
    const QByteArray hash = QCryptographicHash::hash(folder_.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return program_.toLower() + '-' + QString::fromLatin1(hash);
}

QString RunningCopy::socketPath() const { return runtimeFolder() + '/' + serverName(); }

// The kernel lock on the open file is what guards the folder, not what the file holds: the
// lock goes with the process, however it ends, and a file no process holds is taken at once.
RunningCopy::Lock RunningCopy::lockAt(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int tries = 0; tries < 8; ++tries) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return Lock::NotMade;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Lock::InUse : Lock::NotMade;
        }
        // The copy that held the lock may have removed its file between our open and our
        // lock: a lock on a file no longer at the path guards nothing, so try again.
        struct stat held {};
        struct stat there {};
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &there) == 0 && held.st_dev == there.st_dev &&
            held.st_ino == there.st_ino) {
            // The process id, for a person who looks; nothing reads it (a full disk may keep
            // it out, and the lock holds all the same).
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), size_t(pid.size()));
            }
            lockFd_ = fd;
            lockPath_ = path;
            return Lock::Held;
        }
        ::close(fd);
    }
    return Lock::NotMade;
}

RunningCopy::Start RunningCopy::take()
{
    if (held()) return Start::Taken;
    Lock lock = lockAt(folder_ + '/' + program_.toLower() + QStringLiteral(".lock"));
    if (lock == Lock::NotMade) {
        // A folder that takes no new file (read-only, full): the lock goes to the user's
        // runtime folder, named after the folder, so two copies of this user are still kept apart.
        lock = lockAt(runtimeFolder() + '/' + serverName() + QStringLiteral(".lock"));
    }
    switch (lock) {
    case Lock::Held: listen(); return Start::Taken;
    case Lock::InUse: askToFront(); return Start::InUse;
    case Lock::NotMade: break;
    }
    return Start::Unguarded;
}

void RunningCopy::askToFront() const
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // A running copy that takes no request keeps no one waiting: a second at most, while
    // its queue of waiting requests is full.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    bool connected = false;
    while (!connected) {
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (connected || errno != EAGAIN || std::chrono::steady_clock::now() >= deadline) break;
        ::poll(nullptr, 0, 10);
    }
    // The request is the connection itself; the line says what it asks, for a person who looks.
    if (connected) {
        [[maybe_unused]] const ssize_t sent = ::send(fd, "raise\n", 6, MSG_NOSIGNAL);
    }
    ::close(fd);
}

void RunningCopy::listen()
{
    const QString path = socketPath();
    sockaddr_un address;
    if (!socketAddress(path, address)) return; // no raising then; the lock still guards
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // Only the user may connect: the socket file is made with the socket's own access, the
    // user's alone, and set so again once it is there.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::unlink(address.sun_path); // we hold the lock, so a socket there is a leftover of a killed run
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    ::chmod(address.sun_path, S_IRUSR | S_IWUSR);
    serverFd_ = fd;
    serverPath_ = path;
    requests_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    // Every start waiting on the socket asks the same: one raise answers them all.
    QObject::connect(requests_.get(), &QSocketNotifier::activated, requests_.get(), [this] {
        bool asked = false;
        for (int request; (request = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            ::close(request);
            asked = true;
        }
        if (asked) bringToFront();
    });
}

void RunningCopy::bringToFront()
{
    ++raised_;
    if (window_) {
        window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window_->show();
        window_->raise();
        window_->activateWindow();
    }
    // A dialog the running copy waits on (the splash or the start page, before its window
    // exists) stays in front of it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) {
        modal->raise();
        modal->activateWindow();
    }
}

QString folderInUseMessage(const QString& program, const QString& folder)
{
    return QStringLiteral("文件夹 %1 正由另一个 %2 使用，已把它的窗口带到前面。\n\n"
                          "两个 %2 同时使用一个文件夹，退出时会互相覆盖所写的内容，所以这一个不再打开。")
        .arg(QDir::toNativeSeparators(folder), program);
}

QString unguardedMessage(const QString& program, const QString& folder)
{
    return QStringLiteral("无法为文件夹 %1 建立锁文件（磁盘已满或不可写），%2 照常打开，"
                          "但发现不了在同一文件夹里运行的另一个 %2。\n\n"
                          "请不要在这个文件夹里再打开一个 %2：两个同时使用一个文件夹，退出时会互相覆盖所写的内容。")
        .arg(QDir::toNativeSeparators(folder), program);
}

bool startAsOnlyCopy(RunningCopy& copy)
{
    switch (copy.take()) {
    case RunningCopy::Start::Taken: return true;
    case RunningCopy::Start::Unguarded:
        showMessage(unguardedMessage(copy.program(), copy.folder()), MessageIcon::Warning);
        return true;
    case RunningCopy::Start::InUse: break;
    }
    showMessage(folderInUseMessage(copy.program(), copy.folder()), MessageIcon::Warning);
    return false;
}

} // namespace ui
