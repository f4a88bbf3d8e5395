#pragma once
#include <QString>
#include <stdexcept>

// The one family of failures the programs raise. The message carries the path as the
// program names it (backslashes, e.g. "Tem\05.dat"); the exception box adds the full stop.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message);
    QString message() const { return message_; }

    static FileError cannotOpen(const QString& programPath);
    static FileError cannotCreate(const QString& programPath);
    static FileError unableToWrite(const QString& programPath);

private:
    QString message_;
};
