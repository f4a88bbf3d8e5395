#pragma once
// The files of the built data tree (build/dist), by the program paths the programs use.
#include "common/paths.h"
#include "tests/harness/fakes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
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

// Lays out in `wf` the data tree a first start finds: the built tree's reference files, and
// every file the user owns (stores, drafts, state files, settings) as the generator seeds it
// into an empty folder, whatever runs of the programs left in build/dist.
inline void firstStartTree(const WorkFolder& wf)
{
    QProcess copy; // the whole tree, quickly
    copy.start(QStringLiteral("cp"), {QStringLiteral("-R"), QStringLiteral(VELMORA_DIST "/."), wf.path()});
    if (!copy.waitForFinished(120000) || copy.exitCode() != 0) ADD_FAILURE() << "the data tree could not be copied";
    for (const char* folder : {"save", "tem", "data/作品", "data/收藏"})
        QDir(wf.path() + '/' + QString::fromUtf8(folder)).removeRecursively();
    for (const char* file : {"Tcini.ini", "shiwen.ini"}) QFile::remove(wf.path() + '/' + QString::fromLatin1(file));
    QProcess generator;
    generator.start(QStringLiteral(VELMORA_DATATREE), {wf.path(), QStringLiteral(VELMORA_SOURCE "/content")});
    if (!generator.waitForFinished(120000) || generator.exitCode() != 0)
        ADD_FAILURE() << "the data-tree generator failed: " << generator.readAllStandardError().toStdString();
}

} // namespace harness
