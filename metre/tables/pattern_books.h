#pragma once
#include "common/table_text.h"

#include <QStringList>
#include <span>

// The four pattern books of the composition section: 对联格律, 律诗绝句, 常用词谱 and
// 常用曲谱. Row p of a book's entry table is line p of its catalogue file and row p of its
// list; a click on the row writes the entry's title into the pattern title line and loads
// its eight documents, one per kind folder, all named after the entry's file stem.
namespace metre {

struct PatternEntry {
    const char* name;  // what the catalogue line and the list show
    const char* title; // text of the pattern title line: book, hyphen, name
    const char* stem;  // file name of the entry's documents, without ".rtf"
};

struct PatternBook {
    const char* name;      // 常用词谱
    const char* catalogue; // "Data\常用词谱\list.txt"
    const char* folder;    // "data\常用词谱"
    std::span<const PatternEntry> entries;
    // Catalogue lines after the last row. Velmora lists them without loading anything;
    // Tonwick's own table reaches them and loads their 格律 document.
    std::span<const PatternEntry> catalogueExtra;
};

enum class PatternBookId { Couplets, Verse, CommonCi, CommonQu };

const PatternBook& patternBook(PatternBookId id);
std::span<const PatternBook> patternBooks(); // in the order of PatternBookId

// The row at `row`, or nullptr when `row` is no row of the table (-1 included).
const PatternEntry* patternEntry(const PatternBook& book, int row);

// The kind folders of every entry, in the order their views are loaded:
// 释疑, 例一 to 例五, 格律, 换行.
constexpr int kPatternKinds = 8;
constexpr int kMetreKind = 6; // 格律, the one kind Tonwick reads
std::span<const char* const> patternKindFolders();

// "data\常用词谱\格律\十六字令.rtf"
QString patternDocumentPath(const PatternBook& book, const PatternEntry& entry, int kind);
// The eight documents of the entry, in load order.
QStringList patternDocumentPaths(const PatternBook& book, const PatternEntry& entry);

// The lines of the book's catalogue file: the names of the rows, then the extra lines.
QStringList catalogueLines(const PatternBook& book);

} // namespace metre
