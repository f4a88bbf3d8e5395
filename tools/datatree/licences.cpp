#include "tools/datatree/datatree.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

// The open data sets the shipped texts come from ask that their licence and copyright line
// travel with them: content/NOTICE names the sources, and each data set's licence text is
// copied as it stands, into "licences" beside the programs.
void writeLicences(DataTree& tree)
{
    const QString content = tree.contentDir();
    auto copy = [&](const QString& from, const QString& programPath) {
        QFile f(from);
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + from).toStdString());
        tree.writeShipped(programPath, f.readAll());
    };
    copy(content + "/NOTICE", QStringLiteral("licences\\NOTICE.txt"));
    const QDir thirdParty(content + "/third_party");
    for (const QString& name : thirdParty.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        copy(thirdParty.filePath(name + "/LICENSE"), "licences\\" + name + "\\LICENSE.txt");
}
