#include "ui/running_copy.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cstring>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {
namespace {

QString canonical(const QString& folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

// The user's private runtime folder (made when missing), else the temporary folder.
QString runtimeFolder()
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    QDir().mkpath(runtime);
    return runtime;
}

// The address of a socket file; false when its path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

} // namespace

RunningCopy::RunningCopy(const QString& program, const QString& folder)
    : program_(program), folder_(canonical(folder))
{
}

RunningCopy::~RunningCopy() { release(); }

void RunningCopy::release()
{
    requests_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
        QFile::remove(socketFile_); // ours while the lock is held
    }
    if (lock_) lock_->unlock();
}

QString RunningCopy::serverName() const
{
    const QByteArray hash = QCryptographicHash::hash(folder_.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return program_.toLower() + '-' + QString::fromLatin1(hash);
}

QString RunningCopy::socketPath() const { return runtimeFolder() + '/' + serverName(); }

QString RunningCopy::lockFile() const { return lock_ ? lock_->fileName() : QString(); }

bool RunningCopy::held() const { return lock_ && lock_->isLocked(); }

bool RunningCopy::take()
{
    if (held()) return true;
    // A running copy's lock never grows stale by age, however long it runs: only a lock
    // whose process is gone is taken over.
    auto tryAt = [this](const QString& path) {
        lock_ = std::make_unique<QLockFile>(path);
        lock_->setStaleLockTime(0);
        lock_->tryLock(0);
        return lock_->error();
    };
    QLockFile::LockError error = tryAt(folder_ + '/' + program_.toLower() + QStringLiteral(".lock"));
    if (error == QLockFile::PermissionError) {
        // A folder that takes no new file: the lock goes to the user's runtime folder, named
        // after the folder, so two copies of this user are still kept apart.
        error = tryAt(runtimeFolder() + '/' + serverName() + QStringLiteral(".lock"));
    }
    if (error == QLockFile::NoError) {
        listen();
        return true;
    }
    if (error != QLockFile::LockFailedError) {
        // No lock could be made at all: the run goes on unguarded rather than not at all.
        lock_.reset();
        return true;
    }
    lock_.reset();
    askToFront();
    return false;
}

void RunningCopy::askToFront() const
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const timeval wait{1, 0}; // a running copy that takes no request keeps no one waiting
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        ::send(fd, "raise\n", 6, MSG_NOSIGNAL);
    ::close(fd);
}

void RunningCopy::listen()
{
    sockaddr_un address;
    const QString file = socketPath();
    if (!socketAddress(file, address)) return; // no raising then; the lock still guards
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // We hold the lock, so a socket of that name is a leftover of a killed run.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    socketFile_ = file;
    requests_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(requests_.get(), &QSocketNotifier::activated, requests_.get(), [this] { answer(); });
}

// Every start waiting on the socket asks the same: one raise answers them all.
void RunningCopy::answer()
{
    bool asked = false;
    for (int request; (request = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; asked = true)
        ::close(request);
    if (asked) bringToFront();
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

bool startAsOnlyCopy(RunningCopy& copy)
{
    if (copy.take()) return true;
    showMessage(folderInUseMessage(copy.program(), copy.folder()), MessageIcon::Warning);
    return false;
}

} // namespace ui
