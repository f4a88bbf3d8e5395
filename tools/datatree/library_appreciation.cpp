// The appreciation collections of 诗文鉴赏 and the authors' collections of 名家文集: their
// catalogues from the entry tables, their documents from content/ where the import found
// the text, else a short document that names the entry and says its text is still missing.
#include "tools/datatree/datatree.h"

#include "common/codec.h"
#include "library/tables/appreciation.h"
#include "library/tables/collections.h"

using namespace library;

namespace {

// Plain text as the viewers read it: code page 936, CR LF line ends.
QByteArray plainDocument(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\n', QStringLiteral("\r\n"));
    return cp936::encode(t);
}

void writePlainDocument(DataTree& tree, const QString& programPath, const QString& placeholder)
{
    const QString imported = tree.content(programPath);
    tree.writeShipped(programPath, plainDocument(imported.isNull() ? placeholder : imported));
}

// The catalogue line less the author, for the heading of a missing document.
QString rowTitle(const QString& line)
{
    const QString author = catalogueLineAuthor(line);
    return author.isEmpty() ? line : line.left(line.size() - author.size() - 1);
}

} // namespace

void writeAppreciationCollections(DataTree& tree)
{
    for (int c = 0; c < kAppreciationCount; ++c) {
        const auto collection = static_cast<Appreciation>(c);
        const QStringList lines = appreciationCatalogueLines(collection);
        tree.writeCatalogue(appreciationCatalogue(collection), lines);
        for (int row = 0; row < lines.size(); ++row)
            writePlainDocument(tree, appreciationDocument(collection, row),
                               rowTitle(lines[row]) + QStringLiteral("\n\n本篇内容尚未收录。\n"));
    }
}

void writeAuthorsCollections(DataTree& tree)
{
    for (const CollectionRow& row : collectionRows()) {
        writePlainDocument(tree, collectionDocument(row),
                           QString::fromUtf8(row.title) + '\n' + QString::fromUtf8(row.era) + QStringLiteral(" · ") +
                               QString::fromUtf8(row.author) + QStringLiteral("\n\n本集内容尚未收录。\n"));
    }
}
