#include "common/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QString matchComponent(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..") return name;
    if (QFileInfo::exists(folder + '/' + name)) return name;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (asciiCaseEqual(e, name)) return e;
    return name;
}

} // namespace

QString resolveIn(const QString& base, const QString& programPath)
{
    QString p = programPath;
    p.replace('\\', '/');
    const bool absolute = p.startsWith('/');
    const QStringList parts = p.split('/', Qt::SkipEmptyParts);
    QString folder = absolute ? QStringLiteral("/") : base;
    for (const QString& part : parts) {
        const QString real = matchComponent(folder.isEmpty() ? QStringLiteral(".") : folder, part);
        folder = folder.isEmpty() ? real : (folder.endsWith('/') ? folder + real : folder + '/' + real);
    }
    return folder; // under `base`, or relative to the working folder when `base` is empty
}

QString resolve(const QString& programPath) { return resolveIn(QString(), programPath); }

QString programFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString programFile(const QString& name)
{
    const QString folder = programFolder();
    return folder + '/' + matchComponent(folder, name);
}

} // namespace paths
