// The four pattern books: picking an entry loads its 格律 document into the tab's pane.
#include "assistant/tonwick_form.h"

namespace tonwick {

void TForm1::c1Change() { loadPattern(Book::Couplets); }
void TForm1::c2Change() { loadPattern(Book::Verse); }
void TForm1::c3Change() { loadPattern(Book::Ci); }
void TForm1::c4Change() { loadPattern(Book::Qu); }

void TForm1::loadPattern(Book book)
{
    // No selection, or a catalogue line past the table: the pane keeps its text.
    const QString document = patternDocument(book, combo(book)->itemIndex());
    if (document.isNull()) return;
    pane(book)->loadFromFile(document);
}

} // namespace tonwick
