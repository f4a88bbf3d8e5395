#pragma once
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"

#include <QByteArrayList>

class TForm1;

// Steps the composition handlers share.
namespace metre {

// Title line and the eight pattern views; nothing changes when `row` is no row of the book.
void loadPatternEntry(TForm1& form, PatternBookId book, int row);
// The title line a click on `row` would show; empty when `row` is no row of the book.
QString patternTitle(PatternBookId book, int row);
// Title line and the two imperial panes; nothing changes when `row` is no row of the list.
void loadImperialEntry(TForm1& form, ImperialList list, int row);

} // namespace metre
