#pragma once
#include <QString>
#include <QStringList>

// Program paths are written as the system names them ("Data\常用词谱\list.txt",
// "Tem\05.dat"), relative to the working folder. The resolver turns them into real
// paths: backslashes become slashes and each component matches an existing entry
// without regard to ASCII case. Components that do not exist yet keep their spelling.
// Where two spellings of one name exist side by side ("Tem" and "tem"), the path is the
// same whichever spelling asks: the first spelling in code-unit order under which the whole
// path exists, else the first spelling of each folder.
namespace paths {

QString resolve(const QString& programPath);

// Every spelling of `programPath` that exists on disk ("Tem" and "tem" side by side), in
// code-unit order; where none exists, the path resolve() gives.
QStringList resolveEvery(const QString& programPath);

// Several paths resolved at once, in their order: a folder they share is looked at once.
QStringList resolveAll(const QStringList& programPaths);

// The folder of the running executable; settings files live there.
QString programFolder();

// A file in the program folder, matched without regard to ASCII case ("Tcini.ini"/"tcini.ini").
QString programFile(const QString& name);

// Resolve `programPath` against `base` instead of the working folder.
QString resolveIn(const QString& base, const QString& programPath);

} // namespace paths
