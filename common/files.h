#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace filestamp {
struct Stamp;
}

// Whole-file reads and writes by program path (see paths.h). Reads fail with
// "Cannot open file %s"; writes go through an atomic save and fail with
// "Cannot create file %s" (no file could be made there) or "Unable to write to %s"
// (not every byte reached the disk), leaving the old file whole either way.
namespace files {

// Every temporary file our saves make is named after its target, then a marker no person
// or other program picks, then a random part: "tc1.rtf.velmora~k3J9x0Qa.tmp". The start-up
// tidy removes only names of that form, so a user's "tc1.rtf.backup" is never touched.
QString temporaryName(const QString& realPath);
bool isTemporaryName(const QString& fileName);
// Whether `path` is one of our temporary files of the file at `realPath`.
bool isTemporaryOf(const QString& path, const QString& realPath);

// Writes `bytes` to a new temporary file beside `realPath` (named as above), checks every
// write and syncs it. Returns its real path, or nothing when it could not be made or written
// whole (the partial file is then removed); `notWritten` tells which.
std::optional<QString> writeTemporary(const QString& realPath, const QByteArray& bytes, bool* notWritten = nullptr);

// Makes a rename or a removal in `realFolder` durable.
void syncFolder(const QString& realFolder);

// Every change the programs make to a folder goes through here: a temporary file written
// whole, a rename, a removal (real paths). A test stands a fault in for the disk with
// `refuse` (the change fails as the disk would fail it: nothing moves) and looks at what a
// kill would leave with `after` (called after each change made).
struct ChangeHooks {
    std::function<bool(const QString& realPath)> refuse;
    std::function<void()> after;
};
ChangeHooks& changeHooks();
bool renameFile(const QString& fromRealPath, const QString& toRealPath);
// The same, but never over a file that is there: then it fails and both stay as they are.
bool renameNew(const QString& fromRealPath, const QString& toRealPath);
bool removeFile(const QString& realPath);

// The atomic save itself, on a real path: the bytes go to a temporary file in the same
// folder, synced, then renamed over the target and the folder synced. On failure the
// temporary file is removed and the old file is untouched. `left`, when given, gets the
// stamp of the file the save left (taken from the written file itself, so a change another
// program makes after the rename does not pass for ours).
enum class Replaced { whole, notCreated, notWritten };
Replaced replaceFile(const QString& realPath, const QByteArray& bytes, filestamp::Stamp* left = nullptr);
// The same with the file's bytes in pieces, written one after another.
Replaced replaceFile(const QString& realPath, const QList<QByteArray>& pieces, filestamp::Stamp* left = nullptr);

// Removes from a folder the temporary files of saves that were cut off (the program was
// killed or the machine stopped mid-save): only our temporary names, and never the file of
// a save still running. Every spelling of the folder that exists is tidied ("Tem" and "tem"
// side by side). Returns how many were removed.
int removeSaveLeftovers(const QString& programFolder);

QByteArray readBytes(const QString& programPath);
// Reads an open file from where it stands to its end into `bytes`, whose size is the reader's
// guess; a file that grows or shrinks meanwhile is read to its end. `bytes` ends up as read.
// False when a read failed (a failing device): what came before is no whole file.
bool readToEnd(int fd, QByteArray& bytes);
// The files in their order, each read whole before the next; the first that cannot be read
// throws its file error. Views shown together read theirs this way before showing any, so they
// never mix two entries.
QByteArrayList readEach(const QStringList& programPaths);
QString readText(const QString& programPath); // code page 936

void saveBytes(const QString& programPath, const QByteArray& bytes);

// Plain text with CR LF between lines, as the memos write it.
QByteArray crlfText(const QString& text);
// A plain-text file as the memos show it: code page 936, every CR LF or CR read as one line end.
QString readPlainText(const QString& programPath);

// List files: one entry a line, code page 936. Reading splits at CR LF, CR or LF and a
// final line end adds no entry; writing follows each entry with CR LF. A last line cut in the
// middle of a character is still an entry: the cut character reads as a replacement mark.
QStringList splitLines(const QString& text);
QStringList listEntries(const QByteArray& bytes);
// One line of a list file as an entry reads (a character cut at its end as a replacement mark).
QString lineText(QByteArrayView line);
QStringList readList(const QString& programPath);
QByteArray listBytes(const QStringList& entries);
void saveList(const QString& programPath, const QStringList& entries);

bool exists(const QString& programPath);

} // namespace files
