// The content locks of the favourites and the works, the draft tabs, the category box.
#include "shell/form1.h"

void TForm1::M3Click()
{
    if (!m3->checked()) suiMessageDialog2->showModal();
    const bool locked = m3->checked();
    edit1->setReadOnly(locked);
    Memo1->setReadOnly(locked);
    RichEdit8->setReadOnly(locked);
}

void TForm1::M5Click()
{
    if (!m5->checked()) suiMessageDialog1->showModal();
    const bool locked = m5->checked();
    edit2->setReadOnly(locked);
    RichEdit10->setReadOnly(locked);
}

void TForm1::suiTabControl2Change()
{
    const int k = suiTabControl2->tabIndex();
    if (k < 0 || k > 7) return;
    const QList<ui::RichEdit*> edits = drafts();
    for (int i = 0; i < 8; ++i) edits[i]->setVisible(i == k);
}

// Another category asks first where the works editors hold unsaved changes; 取消 keeps the
// category shown before.
void TForm1::szChange()
{
    const int k = sz->itemIndex();
    if (k < 0 || k > 7) return;
    const QList<ui::ListBox*> lists = workLists();
    int shownBefore = -1;
    for (int i = 0; i < 8 && shownBefore < 0; ++i)
        if (lists[i]->visible()) shownBefore = i;
    if (shownBefore != k && !leaveChangedWork()) {
        sz->setItemIndex(shownBefore);
        return;
    }
    for (int i = 0; i < 8; ++i) lists[i]->setVisible(i == k);
}

void TForm1::Image1MouseMove()
{
    Image1->setVisible(false);
    Image2->setVisible(true);
}
