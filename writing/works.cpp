// The works section's commands: reading and saving a work, the date line, the add picture and
// the openers of the works dialogs.
#include "shell/form1.h"
#include "writing/add_work_dialog.h"
#include "writing/works_dialogs.h"
#include "ui/dialogs.h"

#include <QTextEdit>

void TForm1::suiListBox2Click() { showSelectedWork(1); }
void TForm1::suiListBox3Click() { showSelectedWork(2); }
void TForm1::suiListBox4Click() { showSelectedWork(3); }
void TForm1::suiListBox5Click() { showSelectedWork(4); }
void TForm1::suiListBox6Click() { showSelectedWork(5); }
void TForm1::suiListBox7Click() { showSelectedWork(6); }
void TForm1::suiListBox8Click() { showSelectedWork(7); }
void TForm1::suiListBox9Click() { showSelectedWork(8); }

// A click that would show another work asks first where the editors hold unsaved changes;
// 取消 leaves the work on show and its entry highlighted.
void TForm1::showSelectedWork(int category)
{
    ui::ListBox* list = works::titleList(*this, category);
    const int position = list->itemIndex();
    if (!userlists::slotNumber(position)) return; // no slot: nothing is shown
    if (!leaveChangedWork()) {
        if (shownWork->category == category) list->setItemIndex(shownWork->position);
        return;
    }
    if (works::showWork(*this, category, position)) *shownWork = {category, position};
}

// The editors go back to the work they show: the one they were read from (or added), whichever
// category is shown by then, or after a restart the entry the section highlights.
void TForm1::N11Click() { saveShownWork(); }

bool TForm1::saveShownWork()
{
    if (!shownWork->known()) {
        ui::showMessage(QStringLiteral("没有可以保存到的作品：请先在作品列表中选择作品，或用“添加作品”把它添加为新作品。"),
                        ui::MessageIcon::Warning);
        return false;
    }
    const userlists::UserList store = works::store(shownWork->category);
    userlists::StagedWrites batch(store.journalFile());
    store.stageSlot(batch, shownWork->position,
                    keepUntouchedFields(store, shownWork->position,
                                        {userlists::plainBytes(edit2->text()), RichEdit10->toRtf()}));
    batch.commit();
    works::markEditorsSaved(*this);
    return true;
}

// Before the editors take another work, or the section shows another category, while they
// hold changes not saved: 保存 saves them (and goes on only when that worked), 不保存 goes
// on without them, 取消 stays. True: go on.
bool TForm1::leaveChangedWork()
{
    if (!works::editorsChanged(*this)) return true;
    const QString title = userlists::oneLineTitle(edit2->text());
    const QString question = title.isEmpty() ? QStringLiteral("作品已修改，是否保存？")
                                             : QStringLiteral("作品“%1”已修改，是否保存？").arg(title);
    switch (ui::showMessage(question, ui::MessageIcon::Question,
                            {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")})) {
    case 0: return saveShownWork();
    case 1: works::markEditorsSaved(*this); return true;
    default: return false;
    }
}

// After a restart the section shows the entry highlighted in its shown list, with the content
// the editor held at the last exit: that entry is the work the editors show.
void TForm1::adoptRestoredWork()
{
    shownWork->forget();
    works::markEditorsSaved(*this);
    const QList<ui::ListBox*> lists = workLists();
    for (int c = 1; c <= works::categoryCount; ++c) {
        const int position = lists[c - 1]->itemIndex();
        if (!lists[c - 1]->visible()) continue;
        if (userlists::slotNumber(position)) {
            *shownWork = {c, position};
            works::adoptRestoredWork(*this, c, position);
            return;
        }
        break;
    }
    // Nowhere to save it: what the editor holds stays unsaved until the user decides.
    if (!RichEdit10->isEmpty()) RichEdit10->editor()->document()->setModified(true);
}

void TForm1::ToolButton171Click() { RichEdit10->editor()->append(works::dateLine()); }

void TForm1::Image3MouseMove()
{
    Image3->setVisible(false);
    Image4->setVisible(true);
}

// The pointer over the works lists and panels, or over the composition section's favourites
// and pattern frame, brings back the idle add picture.
void TForm1::showIdleAddPicture()
{
    if (!Image4->visible()) return;
    Image4->setVisible(false);
    Image3->setVisible(true);
}

void TForm1::suiListBox9MouseMove() { showIdleAddPicture(); }

void TForm1::Image4Click() { n4->click(); }
// An add shows the new work in the editors: changes to the one they show are settled first.
void TForm1::N4Click()
{
    if (leaveChangedWork()) TForm3::open(*this, *shownWork, TForm3::Mode::Single);
}

void TForm1::N34Click()
{
    if (leaveChangedWork()) TForm3::open(*this, *shownWork, TForm3::Mode::Batch);
}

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
