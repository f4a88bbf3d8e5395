#pragma once
#include <QString>
#include <QtGlobal>

struct stat;

// What a file on disk is, as far as telling whether someone changed it goes: whether it
// exists, its size, its modification time and its identity on the disk (a program that saves
// by writing a new file and renaming it over the old one gives it a new identity, even where
// it keeps the time). Exit compares a file's stamp with the one taken when the file was read,
// so that it never writes over what another program (a sync tool, an editor) put there.
namespace filestamp {

struct Stamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp of(const QString& programPath);
Stamp ofReal(const QString& realPath);
// The stamp of a file this program holds open (the file as it was read, or as it was written).
Stamp ofOpen(int fd);
// The stamp of a file from its status.
Stamp ofStatus(const struct stat& st);
// A time of change in nanoseconds, as a status gives it.
qint64 statusChangedNs(const struct stat& st);

// Whether a file or folder changed so lately that a further change could still leave its times
// as they are (file systems keep one time for every change within up to 2 s): what was read of
// it then is not to be kept as the same as what is on disk later.
bool tooRecentToTrust(qint64 modifiedNs);

// Every save of this program records the stamp of the file it left, so that its own saves
// during a run (the quick save, a dialog's save) are not taken for another program's.
void noteWritten(const QString& realPath);

// Whether the file is other than both `whenRead` and this program's last save of it. A file
// that is gone is not counted as changed: writing it again overwrites nothing.
bool changedSince(const QString& programPath, const Stamp& whenRead);

} // namespace filestamp
