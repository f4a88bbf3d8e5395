// The works section's commands: reading and saving a work, the date line, the add picture and
// the openers of the works dialogs.
#include "shell/form1.h"
#include "writing/add_work_dialog.h"
#include "writing/works_dialogs.h"

#include <QTextEdit>

void TForm1::suiListBox2Click() { showSelectedWork(1); }
void TForm1::suiListBox3Click() { showSelectedWork(2); }
void TForm1::suiListBox4Click() { showSelectedWork(3); }
void TForm1::suiListBox5Click() { showSelectedWork(4); }
void TForm1::suiListBox6Click() { showSelectedWork(5); }
void TForm1::suiListBox7Click() { showSelectedWork(6); }
void TForm1::suiListBox8Click() { showSelectedWork(7); }
void TForm1::suiListBox9Click() { showSelectedWork(8); }

void TForm1::showSelectedWork(int category)
{
    const int position = works::titleList(*this, category)->itemIndex();
    if (works::showWork(*this, category, position)) *shownWork = {category, position};
}

// The editors go back to the work they were read from, whichever category is shown now.
void TForm1::N11Click()
{
    if (!shownWork->known()) return;
    userlists::StagedWrites batch(works::store(shownWork->category).journalFile());
    works::store(shownWork->category)
        .stageSlot(batch, shownWork->position,
                   keepUntouchedFields(works::store(shownWork->category), shownWork->position,
                                       {userlists::plainBytes(edit2->text()), RichEdit10->toRtf()}));
    batch.commit();
}

void TForm1::ToolButton171Click() { RichEdit10->editor()->append(works::dateLine()); }

void TForm1::Image3MouseMove()
{
    Image3->setVisible(false);
    Image4->setVisible(true);
}

void TForm1::suiListBox9MouseMove()
{
    if (!Image4->visible()) return;
    Image4->setVisible(false);
    Image3->setVisible(true);
}

void TForm1::Image4Click() { n4->click(); }
void TForm1::N4Click() { TForm3::open(*this, *shownWork, TForm3::Mode::Single); }
void TForm1::N34Click() { TForm3::open(*this, *shownWork, TForm3::Mode::Batch); }

void TForm1::N6Click()
{
    TForm5 dialog(*this, *shownWork);
    dialog.showModal();
}

void TForm1::N13Click()
{
    TForm11 dialog(*this);
    dialog.showModal();
}

void TForm1::N15Click()
{
    TForm9 dialog(*this, *shownWork);
    dialog.showModal();
}

void TForm1::D5Click()
{
    TForm10 dialog(*this, *shownWork);
    dialog.showModal();
}
