#pragma once
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// The authors' collections of the section 名家文集: a tree of 13 eras with 260 collections,
// each collection one plain-text document "data\名家文集\<era>\<title>.txt", and the author
// search, whose keys are mostly the titles less their collection word.
namespace library {

struct CollectionRow {
    const char* era;
    const char* title; // node text, caption of the viewer panel and the file's base name
    const char* key;    // what the author search finds it by
    const char* author; // the author, or the anonymous work, as the collection names it
};

std::span<const CollectionRow> collectionRows(); // in tree order, the search's order too
QStringList collectionEras();                    // the 13 era nodes in order
QString collectionDocument(const CollectionRow& row);

// Rows whose title is `text`, in table order: every row is tested, so of two equal texts
// the later shows last. Empty for an era node.
std::vector<int> collectionsTitled(const QString& text);
// Rows whose key is `typed`, compared whole, in table order; every row is tested.
std::vector<int> collectionsKeyed(const QString& typed);

extern const CollectionRow kCollectionRows[260];

} // namespace library
