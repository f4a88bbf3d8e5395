#pragma once
#include "common/recovery.h"

// Where text goes that cannot go into its own file: a new file beside it, named after it
// with the time ("tem\shiwen3 (recovered 2026-12-12 1530).dat"), never replacing a file.
// When that folder takes no new file, the copy goes to the recovery folder in the user's
// data directory instead. Tonwick's copies are made as Velmora's are.
namespace tonwick {

// The name beside `programPath` for a copy made at `when`, not yet taken by any file.
inline QString recoveredName(const QString& programPath, const QDateTime& when)
{
    return recovery::copyName(programPath, when);
}

// Saves `bytes` as a recovered copy of `programPath`. Returns the place as a message
// names it: the program path beside the file, or the full path in the recovery folder.
// Fails with "Cannot create file %s" when neither place takes it.
inline QString saveRecoveredCopy(const QString& programPath, const QByteArray& bytes,
                                 const QDateTime& when = QDateTime::currentDateTime())
{
    return recovery::saveCopy(programPath, bytes, when);
}

// The recovery folder in the user's data directory (a real path).
inline QString recoveryFolder() { return recovery::folder(); }

} // namespace tonwick
