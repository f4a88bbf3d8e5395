#include "ui/running_copy.h"

#include "ui/dialogs.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

namespace ui {
namespace {

QString canonical(const QString& folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : c;
}

} // namespace

RunningCopy::RunningCopy(const QString& program, const QString& folder)
    : program_(program), folder_(canonical(folder))
{
}

RunningCopy::~RunningCopy()
{
    server_.reset();
    if (lock_) lock_->unlock();
}

QString RunningCopy::serverName() const
{
    const QByteArray hash = QCryptographicHash::hash(folder_.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return program_.toLower() + '-' + QString::fromLatin1(hash);
}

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
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (runtime.isEmpty()) runtime = QDir::tempPath();
        QDir().mkpath(runtime);
        error = tryAt(runtime + '/' + serverName() + QStringLiteral(".lock"));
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
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (socket.waitForConnected(1000)) {
        socket.write("raise\n");
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
    return false;
}

void RunningCopy::listen()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is a leftover of a killed run.
    QLocalServer::removeServer(serverName());
    if (!server_->listen(serverName())) return; // no raising then; the lock still guards
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
        }
        bringToFront();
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

bool startAsOnlyCopy(RunningCopy& copy)
{
    if (copy.take()) return true;
    showMessage(folderInUseMessage(copy.program(), copy.folder()), MessageIcon::Warning);
    return false;
}

} // namespace ui
