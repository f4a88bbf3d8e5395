#include "tools/datatree/datatree.h"

#include "metre/tables/imperial_book.h"

#include <QSet>

using namespace metre;

namespace {

const char* const kKindNames[] = {"格律和例句", "出处"};

QString placeholder(const ImperialEntry& entry, int kind)
{
    QString head = QStringLiteral("钦定词谱") + imperialVolumeFolder(entry.volume);
    if (*entry.title) head += " · " + tableText(entry.title);
    return head + " · " + tableText(kKindNames[kind]) + "\n\n本篇内容尚未收录。";
}

QString contentSource(const QString& documentPath)
{
    return documentPath.left(documentPath.lastIndexOf('.')) + ".txt";
}

// A document with the text written for it, or else the text written for the entry's own
// file, or else the placeholder: a file the search loads under another name than the list
// shows the same entry's text.
void writeDocument(DataTree& tree, const QString& path, const QString& entryPath, const QString& placeholderText)
{
    QString text = tree.content(contentSource(path));
    if (text.isNull()) text = tree.content(contentSource(entryPath));
    if (text.isNull()) text = placeholderText;
    tree.writeShipped(path, documentRtf(text));
}

} // namespace

void writeImperialBook(DataTree& tree)
{
    tree.makeFolder(QStringLiteral("data")); // the catalogues spell it "Data", the documents "data"
    QSet<QString> written; // the volume-31 rows share their two files
    for (const ImperialList list : {ImperialList::First, ImperialList::Second}) {
        tree.writeCatalogue(imperialCatalogue(list), imperialCatalogueLines(list));
        for (const ImperialEntry& entry : imperialEntries(list)) {
            const auto paths = imperialDocumentPaths(entry);
            for (int kind = 0; kind < 2; ++kind)
                if (!written.contains(paths[kind])) {
                    written.insert(paths[kind]);
                    tree.writeDocument(paths[kind], placeholder(entry, kind));
                }
        }
    }
    for (const ImperialSearchOverride& o : imperialSearchOverrides()) {
        const ImperialEntry& entry = *imperialEntry(o.list, o.row);
        const auto entryPaths = imperialDocumentPaths(entry);
        const auto paths = imperialDocumentPaths(o.volume, tableText(o.stem));
        for (int kind = 0; kind < 2; ++kind)
            writeDocument(tree, paths[kind], entryPaths[kind], placeholder(entry, kind));
    }
}
