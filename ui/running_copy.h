#pragma once
#include <QPointer>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;
class QWidget;

// One running copy of a program per working folder: two copies on the same files would each
// write back what they loaded, and the one closed last would wipe what the other's user typed.
// The copy that starts first takes a lock file in the folder ("velmora.lock", "tonwick.lock")
// for its whole run; a later start on the same folder finds it taken, asks the running copy
// to bring its window to the front and goes no further. A lock left by a run that was killed
// (its process is gone) is taken over. The request to come to the front travels over a local
// socket in the user's runtime folder, named from the folder's canonical path.
namespace ui {

class RunningCopy {
public:
    // `program` is the program's name ("Velmora", "Tonwick"); `folder` the working folder's
    // real path.
    RunningCopy(const QString& program, const QString& folder);
    ~RunningCopy(); // gives the folder up

    // Gives the folder up now: the lock file and the socket go, and a later start takes the
    // folder. Nothing more happens when the copy ends.
    void release();

    // Takes the folder for this run. False when another running copy holds it; that copy
    // has then been asked to bring its window to the front.
    bool take();
    bool held() const;

    // The window a later start brings to the front (the one open modal dialog, if any, comes
    // with it).
    void setWindow(QWidget* window) { window_ = window; }

    // The program, the folder as the message names it, and the lock file's real path.
    QString program() const { return program_; }
    QString folder() const { return folder_; }
    QString lockFile() const;
    // The socket file later starts ask through (there while the folder is held).
    QString socketPath() const;

    // How many times a later start has asked this copy to come to the front.
    int raised() const { return raised_; }

private:
    void listen();
    void answer();
    void askToFront() const;
    void bringToFront();
    QString serverName() const;

    QString program_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1; // the socket later starts ask through, while this copy holds the folder
    QString socketFile_;
    std::unique_ptr<QSocketNotifier> requests_;
    QPointer<QWidget> window_;
    int raised_ = 0;
};

// For the program entry: takes the working folder, or tells the person in one message that
// the folder is in use by a running copy (which comes to the front) and returns false; the
// program then ends without touching a file.
bool startAsOnlyCopy(RunningCopy& copy);

// The message of a start on a folder in use.
QString folderInUseMessage(const QString& program, const QString& folder);

} // namespace ui
