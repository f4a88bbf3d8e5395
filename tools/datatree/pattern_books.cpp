#include "tools/datatree/datatree.h"

#include "metre/tables/pattern_books.h"

using namespace metre;

namespace {

// The text of a document nobody has written yet: it names what it stands for.
QString placeholder(const PatternBook& book, const PatternEntry& entry, int kind)
{
    const QString head = tableText(book.name) + " · " + tableText(entry.name) + " · " + tableText(patternKindFolders()[kind]);
    if (kind >= kMetreKind) // 格律 and 换行: say plainly, on the first line the small panel shows, that the chart is missing
        return tableText(entry.name) + "：本调的格律谱尚未收录。\n\n" + head;
    return head + "\n\n本篇内容尚未收录。";
}

// 格律 and 换行 are metre charts.
DocumentLook lookOf(int kind) { return kind >= kMetreKind ? DocumentLook::PatternLines : DocumentLook::Text; }

} // namespace

void writePatternBooks(DataTree& tree)
{
    tree.makeFolder(QStringLiteral("data")); // the catalogues spell it "Data", the documents "data"
    for (const PatternBook& book : patternBooks()) {
        tree.writeCatalogue(tableText(book.catalogue), catalogueLines(book));
        for (const PatternEntry& entry : book.entries)
            for (int kind = 0; kind < kPatternKinds; ++kind)
                tree.writeDocument(patternDocumentPath(book, entry, kind), placeholder(book, entry, kind), lookOf(kind));
        // Lines past the table are listed by both programs; Tonwick loads their metre.
        for (const PatternEntry& entry : book.catalogueExtra)
            tree.writeDocument(patternDocumentPath(book, entry, kMetreKind), placeholder(book, entry, kMetreKind),
                               lookOf(kMetreKind));
    }
}
