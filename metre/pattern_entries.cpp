// The pattern books' list clicks: the four books of eight documents an entry and the two
// lists of the imperial book with two.
#include "metre/composition.h"
#include "shell/form1.h"

#include "common/files.h"

namespace metre {

// Returns before touching anything when the row is outside the book's table, including -1 from a
// list with no selection. All eight documents are read before the title line or any view changes.
// Views are indexed by kind in folder order (释疑, 例一 to 例五, 格律, 换行), so RichEdit1 gets kind 0,
// RichEdit7 gets 格律 and richedit9 gets 换行.
void loadPatternEntry(TForm1& form, PatternBookId bookId, int row)
{
    const PatternBook& book = patternBook(bookId);
    const PatternEntry* entry = patternEntry(book, row);
    if (!entry) return;
    const QByteArrayList documents = files::readEach(patternDocumentPaths(book, *entry));
    ui::RichEdit* const views[kPatternKinds] = {form.RichEdit1, form.RichEdit2, form.RichEdit3, form.RichEdit4,
                                                form.RichEdit5, form.RichEdit6, form.RichEdit7, form.richedit9};
    form.FlatEdit1->setText(tableText(entry->title));
    for (int kind = 0; kind < kPatternKinds; ++kind) views[kind]->loadFromBytes(documents[kind]);
}

// Gives the title the row's click would write, without reading any document, or an empty string
// when the row is not in the table.
QString patternTitle(PatternBookId bookId, int row)
{
    const PatternEntry* entry = patternEntry(patternBook(bookId), row);
    return entry ? tableText(entry->title) : QString();
}

// The tick check comes before the row lookup, so even an invalid row resets suiTabControl4 to tab
// 0 and the pattern pane. This lets a following double-click flip to the source.
void loadImperialEntry(TForm1& form, ImperialList list, int row)
{
    if (form.suiCheckBox1->checked()) {
        form.suiTabControl4->setTabIndex(0);
        form.RichEdit12->setVisible(true);
        form.RichEdit13->setVisible(false);
    }
    const ImperialEntry* entry = imperialEntry(list, row);
    if (!entry) return;
    const auto paths = imperialDocumentPaths(*entry);
    // paths[0] is the 格律和例句 document and paths[1] the 出处 document. They go to RichEdit12 and
    // RichEdit13, the panes of suiTabControl4's tabs 0 and 1.
    const QByteArrayList documents = files::readEach({paths[0], paths[1]});
    form.FlatEdit1->setText(tableText(entry->title));
    form.RichEdit12->loadFromBytes(documents[0]);
    form.RichEdit13->loadFromBytes(documents[1]);
}

} // namespace metre

using metre::ImperialList;
using metre::PatternBookId;

// Pairs each list box with its catalogue file path: the first four come from the pattern books'
// tables, the two imperial lists from imperialCatalogue.
QList<std::pair<ui::ListBox*, QString>> TForm1::patternCatalogues() const
{
    auto pattern = [](PatternBookId id) { return tableText(metre::patternBook(id).catalogue); };
    return {
        {suiListBox10, pattern(PatternBookId::Couplets)},
        {suiListBox11, pattern(PatternBookId::Verse)},
        {suiListBox12, pattern(PatternBookId::CommonCi)},
        {suiListBox13, pattern(PatternBookId::CommonQu)},
        {suiListBox14, metre::imperialCatalogue(ImperialList::First)},
        {suiListBox15, metre::imperialCatalogue(ImperialList::Second)},
    };
}

// Each handler passes its list's current itemIndex; the loaders ignore rows outside their tables,
// so a click on empty space changes nothing.
void TForm1::suiListBox10Click() { metre::loadPatternEntry(*this, PatternBookId::Couplets, suiListBox10->itemIndex()); }
void TForm1::suiListBox11Click() { metre::loadPatternEntry(*this, PatternBookId::Verse, suiListBox11->itemIndex()); }
void TForm1::suiListBox12Click() { metre::loadPatternEntry(*this, PatternBookId::CommonCi, suiListBox12->itemIndex()); }
void TForm1::suiListBox13Click() { metre::loadPatternEntry(*this, PatternBookId::CommonQu, suiListBox13->itemIndex()); }
void TForm1::suiListBox14Click() { metre::loadImperialEntry(*this, ImperialList::First, suiListBox14->itemIndex()); }
void TForm1::suiListBox15Click() { metre::loadImperialEntry(*this, ImperialList::Second, suiListBox15->itemIndex()); }

// Only an empty title line is filled, so a title already set is kept.
void TForm1::nameFirstStartPatternRow()
{
    // The pattern documents of a first start are the highlighted row's (the shipped state
    // files hold them); the title line names that row, as the row's click would.
    if (FlatEdit1->text().isEmpty())
        FlatEdit1->setText(metre::patternTitle(metre::PatternBookId::Couplets, suiListBox10->itemIndex()));
}
