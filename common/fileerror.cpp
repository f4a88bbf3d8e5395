/*
 * Builds file errors that keep their message as a QString and, through std::runtime_error, as a
 * std::string; each factory puts the program path into a fixed text.
 */
#include "common/fileerror.h"

FileError::FileError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

FileError FileError::cannotOpen(const QString& p) { return FileError(QStringLiteral("Cannot open file %1").arg(p)); }
FileError FileError::cannotCreate(const QString& p) { return FileError(QStringLiteral("Cannot create file %1").arg(p)); }
FileError FileError::unableToWrite(const QString& p) { return FileError(QStringLiteral("Unable to write to %1").arg(p)); }
