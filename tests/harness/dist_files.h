#pragma once
// The files of the built data tree (build/dist), by the program paths the programs use.
#include "common/paths.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace harness {

// The real path of a file of the data tree.
inline QString distPath(const QString& programPath)
{
    return paths::resolveIn(QStringLiteral(VELMORA_DIST), programPath);
}

// A file's bytes; empty when it is missing.
inline QByteArray distBytes(const QString& programPath)
{
    QFile f(distPath(programPath));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

} // namespace harness
