#include "writing/long_lived_windows.h"

#include "shell/form1.h"
#include "writing/works_store.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTextEdit>

TForm21::TForm21() : ui::Form(QStringLiteral("Form21"))
{
    setCaption(QStringLiteral("修改格律收藏"));
    setClientSize(420, 460);
    centreOnScreen();
    auto* column = new QVBoxLayout(container());
    MAKE(Label1, this, QStringLiteral("标题"));
    MAKE(edit1, this);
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
    create();
}

void TForm21::fillFrom(TForm1& main, int position)
{
    main_ = &main;
    if (favourites::showFavourite(position, edit1, Memo1, memo2)) filledFrom_ = position;
}

void TForm21::suiButton1Click()
{
    if (main_ && filledFrom_ >= 0) {
        const QList<QByteArray> fields = favourites::fieldsOf(edit1, Memo1, memo2);
        userlists::StagedWrites batch(favourites::store().journalFile());
        favourites::store().stageSlot(batch, filledFrom_, keepUntouchedFields(favourites::store(), filledFrom_, fields));
        batch.commit();
        // The main window's editors take the texts only where they show this favourite.
        if (main_->suiListBox1->itemIndex() == filledFrom_) {
            main_->edit1->setText(edit1->text());
            main_->Memo1->setText(Memo1->text());
            main_->RichEdit8->loadFromBytes(fields.at(2));
        }
    }
    close();
}

void TForm21::suiButton2Click() { close(); }
