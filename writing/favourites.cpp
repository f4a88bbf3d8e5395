// The favourites view of the composition section: showing, saving and editing a favourite,
// and the openers of the favourite dialogs.
#include "shell/form1.h"
#include "writing/favourite_dialogs.h"
#include "writing/long_lived_windows.h"
#include "writing/works_store.h"

// Mode 6 and combo item 6 are set together, so the favourites view is on show before any dialog
// opens.
void TForm1::showFavouritesView()
{
    showMode(6);
    suiComboBox1->setItemIndex(6);
}

void TForm1::Image2Click()
{
    showFavouritesView();
    TForm4::open(*this, TForm4::Mode::Single);
}

// The batch variant of the add dialog: 添加 stays available and 确定 is hidden.
void TForm1::N35Click()
{
    showFavouritesView();
    TForm4::open(*this, TForm4::Mode::Batch);
}

void TForm1::L3Click()
{
    showFavouritesView();
    TForm6 dialog(*this);
    dialog.showModal();
}

void TForm1::D3Click()
{
    showFavouritesView();
    TForm7 dialog(*this);
    dialog.showModal();
}

void TForm1::suiListBox1Click() { favourites::showFavourite(suiListBox1->itemIndex(), edit1, Memo1, RichEdit8); }

// Nothing happens without an editor. It is shown first, and fillFrom may then ask about edits of
// another favourite.
void TForm1::suiListBox1DblClick()
{
    if (!favouriteEditor) return;
    favouriteEditor->show();
    favouriteEditor->fillFrom(*this, suiListBox1->itemIndex());
}

// With no editor there is nothing unsaved, so the program may end.
bool TForm1::favouriteEditorLetsProgramEnd() { return !favouriteEditor || favouriteEditor->letProgramEnd(); }

// Writes the main window's three editors into the selected slot. A selection without a slot writes
// nothing.
void TForm1::V2Click()
{
    const int position = suiListBox1->itemIndex();
    if (!userlists::slotNumber(position)) return;
    userlists::StagedWrites batch(favourites::store().journalFile());
    favourites::store().stageSlot(batch, position,
                                  keepUntouchedFields(favourites::store(), position, favourites::fieldsOf(edit1, Memo1, RichEdit8)));
    batch.commit();
}
