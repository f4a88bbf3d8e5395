// The reading library's trees and lists: the catalogues of 常用典故 and 常用信息 and the
// plain-text documents of 诗词常识, 对联常识, 中华文库 and the two lists. A document shows the
// text written for it in content/ where there is one, else its title and the notice that it
// is not included yet.
#include "tools/datatree/datatree.h"

#include "common/files.h"
#include "library/tables/reading_trees.h"

#include <QStringList>

using namespace library;

namespace {

void writeText(DataTree& tree, const QString& programPath, const QString& title)
{
    // content/ spells the top folder "data", as the tree on disk does; the lists write "Data".
    QString source = programPath;
    if (source.startsWith(QStringLiteral("Data\\"))) source[0] = QLatin1Char('d');
    QString text = tree.content(source);
    if (text.isNull()) text = placeholderDocument(title);
    tree.writeShipped(programPath, files::crlfText(text));
}

void writeList(DataTree& tree, const LibraryList& list)
{
    QStringList captions;
    for (const ListRow& row : list.rows) {
        captions << tableText(row.caption);
        writeText(tree, tableText(row.document), tableText(row.caption));
    }
    tree.writeCatalogue(tableText(list.catalogue), captions);
}

} // namespace

void writeReadingLibrary(DataTree& tree)
{
    for (const TreeGroup& group : poetryTree()) {
        // The rhyme-book texts of this group are shared with Tonwick, which writes them.
        if (tableText(group.text) == QStringLiteral("诗词曲韵部")) continue;
        for (const TreeLeaf& leaf : group.leaves)
            writeText(tree, tableText(leaf.document), tableText(leaf.text).trimmed());
    }
    for (const TreeGroup& group : coupletTree())
        for (const TreeLeaf& leaf : group.leaves)
            writeText(tree, tableText(leaf.document), tableText(leaf.text).trimmed());
    for (const ClassicsNode& node : classicsTree())
        if (node.document) writeText(tree, tableText(node.document), tableText(node.text));
    writeList(tree, allusionsList());
    writeList(tree, informationList());
}
