#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Whole-file reads and writes by program path (see paths.h). Reads fail with
// "Cannot open file %s"; writes go through an atomic save and fail with
// "Cannot create file %s" (no file could be made there) or "Unable to write to %s"
// (not every byte reached the disk), leaving the old file whole either way.
namespace files {

// The atomic save itself, on a real path: the bytes go to a temporary file in the same
// folder (the target's name, a dot and six letters or digits), every write is checked and
// the file synced before it takes the target's place. On failure the temporary file is
// removed and the old file is untouched.
enum class Replaced { whole, notCreated, notWritten };
Replaced replaceFile(const QString& realPath, const QByteArray& bytes);

// Removes from a folder the temporary files of saves that were cut off (the program was
// killed or the machine stopped mid-save): only files named after one of `savedNames`
// (wildcards allowed, letter case ignored) followed by the save's suffix, and never the
// file of a save still running. Returns how many were removed.
int removeSaveLeftovers(const QString& programFolder, const QStringList& savedNames);

QByteArray readBytes(const QString& programPath);
QString readText(const QString& programPath); // code page 936

void saveBytes(const QString& programPath, const QByteArray& bytes);
void saveText(const QString& programPath, const QString& text); // code page 936, line ends as given

// Plain text with CR LF between lines, as the memos write it.
QByteArray crlfText(const QString& text);
// A plain-text file as the memos show it: code page 936, every CR LF or CR read as one line end.
QString readPlainText(const QString& programPath);

// List files: one entry a line, code page 936. Reading splits at CR LF, CR or LF and a
// final line end adds no entry; writing follows each entry with CR LF.
QStringList splitLines(const QString& text);
QStringList readList(const QString& programPath);
QByteArray listBytes(const QStringList& entries);
void saveList(const QString& programPath, const QStringList& entries);

bool exists(const QString& programPath);

} // namespace files
