#pragma once
#include <QString>
#include <QStringList>

// The six appreciation collections of the section 诗文鉴赏, in the order of the collection
// chooser. Row k of a collection is line k of its catalogue file and row k of its list; a
// row loads one plain-text document, named by the collection's own file rule.
namespace library {

enum class Appreciation { Tang, Song, Couplets, Qu, Fifth, HongLou };
constexpr int kAppreciationCount = 6;

// A catalogue row of the imported collections: what the list shows before the author, and
// the author, who is also the row's key in the author searches.
struct CatalogueRow {
    const char* caption;
    const char* author;
};

QString appreciationCaption(Appreciation c); // 唐诗鉴赏
QString appreciationCatalogue(Appreciation c); // "Data\唐诗鉴赏\list.txt"
int appreciationRowCount(Appreciation c);
// Line k of the catalogue file is the caption of row k.
QStringList appreciationCatalogueLines(Appreciation c);
// The document of row k, or a null string when k is no row of the collection (-1 included).
QString appreciationDocument(Appreciation c, int row);
// Where a catalogue line puts the author: after the last ideographic space.
QString catalogueLineAuthor(const QString& line);

// --- The author searches of 唐诗鉴赏 and 宋词鉴赏 --------------------------------------------

// The key of each row is the author of that row. The typed text is compared whole, without
// trimming or folding, in row order; the first equal key wins. -1 when no key is equal.
int findTangAuthor(const QString& typed);
int findSongAuthor(const QString& typed);
QString authorKey(Appreciation c, int row); // Tang and Song only

// Their messages.
QString authorSearchEmptyMessage();                 // 请输入查找作者的姓名
QString authorSearchNotFoundMessage(Appreciation c); // Tang and Song

// The rows as the import wrote them (library/tables/imported_rows.cpp).
extern const CatalogueRow kTangRows[190];
extern const CatalogueRow kSongRows[285];
extern const CatalogueRow kQuRows[301];

} // namespace library
