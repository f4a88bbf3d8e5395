/*
 * Implements the favourite editor: it is filled from one favourite slot, counts changes to the
 * example and metre documents, and writes back to the slot it was filled from. fillFrom, FormClose
 * and letProgramEnd all consult hasUnsavedChanges and askAboutChanges before typed text is
 * replaced or the window goes. writeFavourite stages the slot through the favourites journal, then
 * copies into the main window's editors when they show the same favourite. takeAsUnchanged moves
 * the baselines after a fill, a write or 不保存. main_ is only set by fillFrom, so nothing is written
 * before the first fill.
 */
#include "writing/long_lived_windows.h"

#include "shell/form1.h"
#include "ui/services.h"
#include "ui/session_end.h"
#include "writing/works_store.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTextEdit>

TForm21::TForm21(QWidget* owner) : ui::Form(QStringLiteral("Form21"), owner)
{
    setCaption(QStringLiteral("修改格律收藏"));
    setClientSize(420, 460);
    centreOnScreen();
    auto* column = new QVBoxLayout(container());
    MAKE(Label1, this, QStringLiteral("标题"));
    MAKE(edit1, this);
    // The title can be neither typed in nor focused. writeFavourite still sends it along through
    // fieldsOf.
    edit1->setReadOnly(true);
    edit1->setEnabled(false);
    edit1->widget()->setFixedHeight(26);
    edit1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MAKE(Label2, this, QStringLiteral("例句"));
    MAKE(Memo1, this);
    MAKE(Label3, this, QStringLiteral("格律"));
    MAKE(memo2, this);
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label1, edit1, Label2, Memo1, Label3})
        column->addWidget(c->widget());
    column->addWidget(memo2->widget(), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    MAKE(suiButton1, this, QStringLiteral("修改"));
    MAKE(suiButton2, this, QStringLiteral("退出"));
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    buttons->addWidget(suiButton1->widget());
    buttons->addWidget(suiButton2->widget());
    column->addLayout(buttons);
    setCancelButton(suiButton2); // Esc is 退出
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    // The counters are shared pointers read live. hasUnsavedChanges compares them with the values
    // saved at fill or write.
    exampleChanges_ = ui::countChanges(Memo1->editor()->document());
    metreChanges_ = ui::countChanges(memo2->editor()->document());
    create();
}

bool TForm21::hasUnsavedChanges() const
{
    // filledFrom_ below zero means no favourite is remembered (at start or after forget), and then
    // nothing counts as unsaved.
    return filledFrom_ >= 0 && (*exampleChanges_ != exampleAtFill_ || *metreChanges_ != metreAtFill_);
}

void TForm21::takeAsUnchanged()
{
    exampleAtFill_ = *exampleChanges_;
    metreAtFill_ = *metreChanges_;
}

TForm21::Answer TForm21::askAboutChanges()
{
    ui::MessageRequest r;
    r.caption = ui::applicationTitle();
    r.text = QStringLiteral("“修改格律收藏”中的改动还没有保存，要保存吗？");
    r.icon = ui::MessageIcon::Question;
    r.buttons = {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")};
    r.owner = widget();
    // Index 0 is 保存 and 1 is 不保存. Anything else, including dismissing the box, is treated as 取消.
    switch (ui::services().messages().show(r)) {
    case 0: return Answer::Save;
    case 1: return Answer::Drop;
    default: return Answer::Keep;
    }
}

// Example: the editor is filled from position 2 and holds edits. Opening 2 again returns at once
// and keeps the edits. Opening 5 asks first: 保存 writes to 2, then fills from 5.
void TForm21::fillFrom(TForm1& main, int position)
{
    main_ = &main;
    if (hasUnsavedChanges()) {
        if (position == filledFrom_) return; // the edits of this favourite stay
        // A position without a slot returns before the question, leaving the edits and the memory
        // alone.
        if (!userlists::slotNumber(position)) return;
        switch (askAboutChanges()) {
        case Answer::Save: writeFavourite(); break;
        case Answer::Drop: break;
        case Answer::Keep: return;
        }
    }
    // The memory and baselines change only when showFavourite succeeds.
    if (favourites::showFavourite(position, edit1, Memo1, memo2)) {
        filledFrom_ = position;
        takeAsUnchanged();
    }
}

void TForm21::writeFavourite()
{
    // There is nothing to write before the first fill or after forget().
    if (!main_ || filledFrom_ < 0) return;
    const QList<QByteArray> fields = favourites::fieldsOf(edit1, Memo1, memo2);
    userlists::StagedWrites batch(favourites::store().journalFile());
    favourites::store().stageSlot(batch, filledFrom_, keepUntouchedFields(favourites::store(), filledFrom_, fields));
    batch.commit();
    takeAsUnchanged();
    // The main window's editors take the texts only where they show this favourite.
    if (main_->suiListBox1->itemIndex() == filledFrom_) {
        main_->edit1->setText(edit1->text());
        main_->Memo1->setText(Memo1->text());
        // fields.at(2) is the metre bytes just staged, so the main window shows exactly what the
        // slot got.
        main_->RichEdit8->loadFromBytes(fields.at(2));
    }
}

// A failed write ends the close: the editor stays open with the text, and the error shows.
void TForm21::FormClose(ui::CloseAction& action)
{
    if (!hasUnsavedChanges()) return;
    switch (askAboutChanges()) {
    case Answer::Save: writeFavourite(); break;
    // 不保存 keeps the typed text in the boxes but counts it as unchanged, so a later close does not
    // ask again.
    case Answer::Drop: takeAsUnchanged(); break;
    case Answer::Keep: action = ui::CloseAction::None; break;
    }
}

bool TForm21::letProgramEnd()
{
    if (!hasUnsavedChanges()) return true;
    // At a logout nobody is there to answer the question: the edits are written as 保存 writes them.
    if (ui::sessionEnding()) {
        writeFavourite();
        return true;
    }
    // With edits pending, the answer is close()'s result, and closing goes through FormClose and
    // its question.
    return close();
}

// After a write the baselines match, so close asks again only if changes are still counted as
// unsaved.
void TForm21::suiButton1Click()
{
    writeFavourite();
    close();
}

void TForm21::suiButton2Click() { close(); }
