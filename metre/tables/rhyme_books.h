#pragma once
#include "common/table_text.h"

#include <QStringList>
#include <span>

// The four rhyme books of the composition section's right side panel: 平水, 词韵, 曲韵 and
// 新韵, in the order of their tabs. Row p of a book is entry p of its group combo; picking
// it loads the group's documents from the book's folder, named after the row's stem: one
// document ("15.rtf") into the whole-group view, or a level-tone half ("14.rtf") and an
// oblique-tone half ("14a.rtf") into the two half views.
namespace metre {

enum class RhymeLayout {
    Whole, // 韵部: one view for the whole group
    Halves // 平声 and 仄声: two views
};

struct RhymeGroup {
    const char* caption; // the combo's entry, exactly as shown (trailing blanks included)
    const char* stem;    // file name of the group's document(s), without "a" and ".rtf"
    RhymeLayout layout;
};

struct RhymeBook {
    const char* tab;    // "平水"
    const char* name;   // "平水韵"
    const char* folder; // "data\平水韵"
    // The panels the book's tab shows.
    RhymeLayout tabLayout;
    // Whether picking a group also shows the panels of its layout; the other books leave
    // the panels as their tab set them.
    bool groupShowsPanels;
    std::span<const RhymeGroup> groups;
};

enum class RhymeBookId { Pingshui, Ci, Qu, Xin };

std::span<const RhymeBook> rhymeBooks(); // in tab order
const RhymeBook& rhymeBook(RhymeBookId id);
// The book of tab `tab`, or nullptr when `tab` is no tab.
const RhymeBook* rhymeBookAt(int tab);

// The row at `position`, or nullptr when `position` is no row of the book (-1 included).
const RhymeGroup* rhymeGroup(const RhymeBook& book, int position);

// The combo's entries: the captions of the rows, in order.
QStringList rhymeCaptions(const RhymeBook& book);

// The documents the group loads, in load order: "data\平水韵\99.rtf", or the level-tone
// half "data\词韵\14.rtf" then the oblique-tone half "data\词韵\14a.rtf".
QStringList rhymeDocumentPaths(const RhymeBook& book, const RhymeGroup& group);

// The text sizes of the six size radios, left to right.
std::span<const int> rhymeTextSizes();

} // namespace metre
