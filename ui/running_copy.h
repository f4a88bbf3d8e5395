#pragma once
#include <QPointer>
#include <QString>
#include <memory>

class QSocketNotifier;
class QWidget;

// One running copy of a program per working folder: two copies on the same files would each
// write back what they loaded, and the one closed last would wipe what the other's user typed.
// The copy that starts first holds a kernel lock on a lock file in the folder ("velmora.lock",
// "tonwick.lock") for its whole run; the lock ends with its process however the process ends,
// so a lock file that no running copy holds (left by a crash, empty, unreadable) never stops a
// start. A later start on the same folder finds the lock held, asks the running copy to bring
// its window to the front and goes no further. The request to come to the front travels over
// a local (Unix) socket in the user's runtime folder, named from the folder's canonical path,
// that only the user may open.
namespace ui {

class RunningCopy {
public:
    // `program` is the program's name ("Velmora", "Tonwick"); `folder` the working folder's
    // real path. `runtimeFolder` is where the socket (and, when the working folder takes no
    // new file, the lock) goes; empty: the user's runtime folder.
    RunningCopy(const QString& program, const QString& folder, const QString& runtimeFolder = QString());
    ~RunningCopy(); // gives the folder up

    // Gives the folder up now: the lock file and the socket go, and a later start takes the
    // folder. Nothing more happens when the copy ends.
    void release();

    enum class Start {
        Taken,      // this copy holds the folder
        InUse,      // another running copy holds it; it has been asked to come to the front
        Unguarded,  // no lock could be made anywhere (a full disk, say): the run goes on, but
                    // a second copy on the folder cannot be detected
    };
    Start take();
    bool held() const { return lockFd_ >= 0; }

    // The window a later start brings to the front (the one open modal dialog, if any, comes
    // with it).
    void setWindow(QWidget* window) { window_ = window; }

    // The program, and the folder as the messages name it.
    QString program() const { return program_; }
    QString folder() const { return folder_; }
    // The socket later starts ask through (there while the folder is held).
    QString socketPath() const;

    // How many times a later start has asked this copy to come to the front.
    int raised() const { return raised_; }

private:
    enum class Lock { Held, InUse, NotMade };
    Lock lockAt(const QString& path);
    void listen();
    void askToFront() const;
    void bringToFront();
    QString serverName() const;
    QString runtimeFolder() const;

    QString program_;
    QString folder_;
    QString runtime_;
    int lockFd_ = -1;    // the open lock file while this copy holds the folder
    QString lockPath_;
    int serverFd_ = -1; // the listening socket while the folder is held
    QString serverPath_;
    std::unique_ptr<QSocketNotifier> requests_;
    QPointer<QWidget> window_;
    int raised_ = 0;
};

// For the program entry: takes the working folder, or tells the person in one message that
// the folder is in use by a running copy (which comes to the front) and returns false; the
// program then ends without touching a file. When no lock can be made the run goes on after
// a message that says a second copy cannot be detected.
bool startAsOnlyCopy(RunningCopy& copy);

// The message of a start on a folder in use.
QString folderInUseMessage(const QString& program, const QString& folder);
// The message of a start that could make no lock.
QString unguardedMessage(const QString& program, const QString& folder);

} // namespace ui
