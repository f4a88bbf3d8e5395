#pragma once
#include "common/file_stamp.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>

// The guard of the user's text in both programs: the files a program writes at exit (drafts,
// UI state files, Tonwick's view files) as start-up found them, so that exit writes only what
// it should: a file whose control changed since start-up, or a file that did not exist. A file
// that exists but could not be read is never written over, nor one that another program
// changed (or made) on disk since start-up read it; an untouched file keeps its bytes (the
// reader may not keep everything a file holds). Typed text that cannot go into its own file
// goes to a new file beside it, or to the recovery folder. The close that meets a failure is
// refused once, so that the user can act; the next close with nothing new failing quits.
namespace ui {

enum class CloseAction;

// Runs one step of start-up; a failure is added to `failures` as its message, and false is
// returned, so the next step can run.
bool attempt(QStringList& failures, const std::function<void()>& step);

class TrackedFiles {
public:
    enum class State { Restored, Missing, Unreadable, NotReadYet };

    void clear();

    // Reads the file through `load`. A failure is added to `failures` and the control keeps
    // what it held; the file is then missing or unreadable.
    void load(const QString& readPath, const QString& writePath, const std::function<void()>& load, QStringList& failures);

    // The file is read later, when its control is first shown (then through `load`). Until
    // then the control holds nothing of it, and exit keeps the file as it is.
    void readLater(const QString& writePath);

    // From now on, a change of `document` counts as a change of the file; without a document,
    // a difference between what `bytes` gives at exit and what it gives now.
    void watch(const QString& writePath, QTextDocument* document, std::function<QByteArray()> bytes);

    // What one exit's saves came to.
    struct Report {
        QStringList lines;     // for the one message: what failed, where typed text went
        QSet<QString> failed;  // the files that could not be written
        QSet<QString> unkept;  // the files whose typed text could be kept nowhere
    };
    // The exit's save of one file. `what` names the control's text in the message, as the
    // subject of "已另存为 …" ("草稿“诗”的内容", "联谱里的文字").
    void save(const QString& writePath, const QString& what, Report& report);

    // The end of one close: names what the report holds in one message and refuses the close
    // (`action` None) when something failed, or typed text was kept nowhere, that the last
    // refused close did not already name. While the desktop session ends, nobody is there to
    // answer: the message goes to the error output, and the close is refused (the message then
    // shown) only where typed text would be lost.
    void endClose(const Report& report, CloseAction& action);

    State state(const QString& writePath) const { return entries_.value(writePath).state; }
    bool changed(const QString& writePath) const;

private:
    // A control's content, as far as saving goes: the number of changes of its document, or
    // (without a document) the bytes it would save.
    struct Content {
        quint64 revision = 0;
        QByteArray bytes;
        bool operator==(const Content&) const = default;
    };
    struct Entry {
        State state = State::Missing;
        QPointer<QTextDocument> document;
        std::shared_ptr<const quint64> revision = std::make_shared<quint64>(0);
        std::function<QByteArray()> bytes;
        Content saved;                   // what the file holds (or held at start-up)
        filestamp::Stamp stamp;          // the file on disk as start-up read it, or as exit left it
        std::optional<Content> copied;   // what the last copy beside it holds
        QString copiedTo;
    };
    static Content content(const Entry& e);
    static bool changed(const Entry& e);
    void copyBeside(const QString& writePath, const QString& what, Entry& e, Report& report);
    QHash<QString, Entry> entries_;
    QSet<QString> namedAtClose_; // what the last refused close named
};

} // namespace ui
