#include "library/tables/collections.h"

namespace library {

namespace {
QString text(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

std::span<const CollectionRow> collectionRows() { return kCollectionRows; }

QStringList collectionEras()
{
    QStringList eras;
    for (const CollectionRow& row : kCollectionRows)
        if (eras.isEmpty() || eras.last() != text(row.era)) eras << text(row.era);
    return eras;
}

QString collectionDocument(const CollectionRow& row)
{
    return "data\\名家文集\\" + text(row.era) + '\\' + text(row.title) + ".txt";
}

std::vector<int> collectionsTitled(const QString& nodeText)
{
    std::vector<int> rows;
    for (int k = 0; k < static_cast<int>(std::size(kCollectionRows)); ++k)
        if (nodeText == text(kCollectionRows[k].title)) rows.push_back(k);
    return rows;
}

std::vector<int> collectionsKeyed(const QString& typed)
{
    std::vector<int> rows;
    for (int k = 0; k < static_cast<int>(std::size(kCollectionRows)); ++k)
        if (typed == text(kCollectionRows[k].key)) rows.push_back(k);
    return rows;
}

} // namespace library
