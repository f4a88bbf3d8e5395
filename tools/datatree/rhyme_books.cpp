#include "tools/datatree/datatree.h"

#include "metre/tables/rhyme_books.h"

using namespace metre;

namespace {

// The text of a rhyme document nobody has written yet: it names the book and the group.
QString placeholder(const RhymeBook& book, const RhymeGroup& group, const QString& half)
{
    QString title = tableText(book.name) + " · " + tableText(group.caption).trimmed();
    if (!half.isEmpty()) title += " · " + half;
    return title + "\n\n本韵部内容尚未收录。";
}

} // namespace

void writeRhymeBooks(DataTree& tree)
{
    for (const RhymeBook& book : rhymeBooks()) {
        tree.makeFolder(tableText(book.folder));
        for (const RhymeGroup& group : book.groups) {
            const QStringList paths = rhymeDocumentPaths(book, group);
            if (paths.size() == 1) {
                tree.writeDocument(paths[0], placeholder(book, group, QString()));
            } else {
                tree.writeDocument(paths[0], placeholder(book, group, QStringLiteral("平声")));
                tree.writeDocument(paths[1], placeholder(book, group, QStringLiteral("仄声")));
            }
        }
    }
}
