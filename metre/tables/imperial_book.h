#pragma once
#include "common/table_text.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>

// The imperial ci-pattern book (钦定词谱): two lists, each row a tune of one volume with
// two documents, "格律和例句" and "出处", in the volume's folder.
namespace metre {

enum class ImperialList { First, Second }; // volumes 1-20; volumes 21-30 and four rows of 31

struct ImperialEntry {
    int volume;        // 1 to 31
    const char* title; // text of the pattern title line, the bare tune name
    const char* stem;  // file name of the two documents, without ".rtf"
};

std::span<const ImperialEntry> imperialEntries(ImperialList list);
const ImperialEntry* imperialEntry(ImperialList list, int row); // nullptr outside the table

// "Data\钦定词谱\list.txt" and "Data\钦定词谱\list2.txt"
QString imperialCatalogue(ImperialList list);
// Line k is the title of row k; the volume-31 rows have none and show empty lines.
QStringList imperialCatalogueLines(ImperialList list);

// "卷一" to "卷三十一"
QString imperialVolumeFolder(int volume);

enum class ImperialKind { PatternAndExamples, Source }; // 格律和例句, 出处

// "data\钦定词谱\卷一\格律和例句\竹枝.rtf"
QString imperialDocumentPath(int volume, const QString& stem, ImperialKind kind);
// The 格律和例句 and the 出处 document, in load order.
std::array<QString, 2> imperialDocumentPaths(int volume, const QString& stem);
std::array<QString, 2> imperialDocumentPaths(const ImperialEntry& entry);

// --- Name searches ----------------------------------------------------------------

// A search row that loads other files than the entry table names for the same list row,
// or is found by another key than the row's title.
struct ImperialSearchOverride {
    ImperialList list;
    int row;
    const char* key;
    int volume;
    const char* stem;
};
std::span<const ImperialSearchOverride> imperialSearchOverrides();

struct ImperialHit {
    ImperialList list;
    int row;    // row of the entry in its list
    int volume; // with `stem`, names the two documents the hit loads
    QString stem;
    std::array<QString, 2> documentPaths() const { return imperialDocumentPaths(volume, stem); }
};

// The typed text is compared whole with the keys, in row order, first equal key winning.
// A row's key is its title, or the override's key; where the two differ, the title is
// tested right after the key, so a name as the list shows it is always found.
std::optional<ImperialHit> findImperialInLateVolumes(const QString& typed);  // 卷二十六 to 卷三十
std::optional<ImperialHit> findImperialInEarlyVolumes(const QString& typed); // 卷一 to 卷二十五
// The search of the 查找 button and of Enter: volumes 26 to 30 first, then 1 to 25.
std::optional<ImperialHit> findImperialTune(const QString& typed);

} // namespace metre
