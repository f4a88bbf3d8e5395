#pragma once
#include <QString>
#include <QStringList>

#include <array>

// The layout of Velmora's working folder: where the drafts, the UI state files and the reading
// lists' catalogues lie, and what a fresh folder holds in them. The program reads and writes
// by these paths and the data-tree generator lays the folder out from them. (The pattern
// books are laid out in metre/tables, the stores in common/user_lists.h.)
namespace workfolder {

// ----- drafts -------------------------------------------------------------------------
constexpr int kDrafts = 8;
QString draftPath(int number); // "save\tc1.rtf" to "save\tc8.rtf"

// ----- UI state files 00 to 28 (00 is the notepad's) -------------------------------------
constexpr int kLastStateFile = 28;
enum class StateKind {
    Rich,  // an RTF document of a rich-text control
    Plain, // the text of a memo or viewer, code page 936
    List,  // one name a line: the work categories (22) and the draft tab names (23)
};
StateKind stateFileKind(int number);
// Start-up reads "Tem\05.dat", exit writes "tem\05.dat": the two spellings of one folder.
QString stateFileReadPath(int number);
QString stateFileWritePath(int number);
// The order start-up reads files 01 to 28 in.
constexpr std::array<int, 28> kStateReadingOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20, 21, 28, 22, 23, 24, 25, 26, 27};
// What a fresh folder holds in the two list files.
QStringList defaultWorkCategories(); // state file 22: 律诗 … 杂记
QStringList defaultDraftTabNames();  // state file 23: 作品一 … 作品八
constexpr int kWorkCategoryFile = 22;
constexpr int kDraftTabNameFile = 23;

// ----- reading lists -----------------------------------------------------------------
enum class ReadingList { Tang, Song, Allusions, Couplets, Information, Yuan, FifthCollection, RedChamber };
constexpr int kReadingLists = 8;
QString readingCatalogue(ReadingList list); // "Data\唐诗鉴赏\list.txt"
std::array<ReadingList, kReadingLists> readingLists();

} // namespace workfolder
