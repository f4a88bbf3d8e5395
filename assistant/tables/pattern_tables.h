#pragma once
#include "common/table_text.h"

#include <QString>
#include <span>

// Tonwick's four pattern books. Position k of a book's combo box is line k + 1 of its
// catalogue file; the book's table names the 格律 document that position loads. A
// catalogue may list more lines than its table has rows: those entries load nothing.
namespace tonwick {

enum class Book { Couplets, Verse, Ci, Qu }; // the tabs 联谱, 诗谱, 词谱, 曲谱 in order

struct BookTable {
    const char* tab;       // 联谱
    const char* catalogue; // data\联律图谱\list.txt
    const char* folder;    // data\联律图谱\格律
    std::span<const char* const> stems; // file name of row k's document, without ".rtf"
};

constexpr int kBookCount = 4;
const BookTable& bookTable(Book book);

// "data\常用词谱\格律\十六字令.rtf"; a null string when `position` is no row of the table
// (-1, the position of an empty selection, included).
QString patternDocument(Book book, int position);

} // namespace tonwick
