#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Where typed text goes that cannot go into its own file: a new file beside it, named after
// it with the time ("save\tc1 (recovered 2026-12-12 1530).rtf"), never replacing a file.
// When that folder takes no new file, the copy goes to the recovery folder in the user's
// data directory instead.
namespace recovery {

// The name beside `programPath` for a copy made at `when`, not yet taken by any file.
QString copyName(const QString& programPath, const QDateTime& when);

// Saves `bytes` as a recovered copy of `programPath`. Returns the place as a message names
// it: the program path beside the file, or the full path in the recovery folder. Fails with
// "Cannot create file %s" or "Unable to write to %s" when neither place takes it.
QString saveCopy(const QString& programPath, const QByteArray& bytes, const QDateTime& when = QDateTime::currentDateTime());

// Moves a file the program cannot use (a damaged journal, a settings file it cannot read) out
// of its way, its bytes kept: it is renamed beside itself to a name not yet taken,
// "Tcini (set aside 2026-12-12 1530).ini". `path` is a program path or a real one; the new
// name is given the same way. Nothing when the rename failed.
std::optional<QString> setAside(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

// The recovery folder in the user's data directory (a real path).
QString folder();

} // namespace recovery
