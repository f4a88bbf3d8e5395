#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace paths {
namespace {

bool asciiCaseEqual(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QChar x = a[i], y = b[i];
        if (x == y) continue;
        if (x.unicode() < 128 && y.unicode() < 128 && x.toLower() == y.toLower()) continue;
        return false;
    }
    return true;
}

bool hasAsciiLetter(const QString& name)
{
    for (QChar c : name)
        if (c.unicode() < 128 && c.isLetter()) return true;
    return false;
}

// The entries of `folder` that spell `name` without regard to ASCII case, in code-unit
// order ("Tem" before "tem", "Data" before "data", "Tcini.ini" before "tcini.ini").
QStringList spellings(const QString& folder, const QString& name)
{
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    if (name.isEmpty() || name == "." || name == ".." || !hasAsciiLetter(name)) // one spelling only
        return QFileInfo::exists(dir + '/' + name) ? QStringList{name} : QStringList{};
    QStringList found;
    for (const QString& e : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
        if (asciiCaseEqual(e, name)) found << e;
    std::sort(found.begin(), found.end());
    return found;
}

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

struct Resolved {
    QString path;
    bool exists;
};

// Where several spellings exist side by side, the first in code-unit order under which the
// whole path exists wins, else the first spelling of each folder; what does not exist yet
// keeps the spelling asked for. Nothing here depends on the spelling asked for, so a file read
// as "Tem\13.dat" is the file written as "tem\13.dat".
Resolved resolveParts(const QString& folder, const QStringList& parts, qsizetype i)
{
    if (i == parts.size()) return {folder, true};
    const QStringList candidates = spellings(folder, parts[i]);
    if (candidates.isEmpty()) {
        QString path = folder;
        for (qsizetype k = i; k < parts.size(); ++k) path = joined(path, parts[k]);
        return {path, false};
    }
    Resolved first{QString(), false};
    for (const QString& c : candidates) {
        Resolved r = resolveParts(joined(folder, c), parts, i + 1);
        if (r.exists) return r;
        if (first.path.isNull()) first = r;
    }
    return first;
}

} // namespace

QString resolveIn(const QString& base, const QString& programPath)
{
    QString p = programPath;
    p.replace('\\', '/');
    if (p.startsWith('/')) {
        // A path the system gave (the program folder, say) is taken as it is, up to its file name.
        const QFileInfo file(p);
        return resolveParts(file.path(), {file.fileName()}, 0).path;
    }
    return resolveParts(base, p.split('/', Qt::SkipEmptyParts), 0).path;
}

QString resolve(const QString& programPath) { return resolveIn(QString(), programPath); }

QString programFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString programFile(const QString& name) { return resolveIn(programFolder(), name); }

} // namespace paths
