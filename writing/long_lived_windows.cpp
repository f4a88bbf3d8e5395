#include "writing/long_lived_windows.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

TForm21::TForm21() : ui::Form(QStringLiteral("Form21"))
{
    setCaption(QStringLiteral("修改格律收藏"));
    setClientSize(420, 460);
    auto* column = new QVBoxLayout(container());
    Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("标题"));
    edit1 = new ui::Memo(this, QStringLiteral("edit1"));
    edit1->setReadOnly(true);
    edit1->setEnabled(false);
    edit1->widget()->setFixedHeight(26);
    Label2 = new ui::Label(this, QStringLiteral("Label2"), QStringLiteral("例句"));
    Memo1 = new ui::Memo(this, QStringLiteral("Memo1"));
    Label3 = new ui::Label(this, QStringLiteral("Label3"), QStringLiteral("格律"));
    memo2 = new ui::RichEdit(this, QStringLiteral("memo2"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label1, edit1, Label2, Memo1, Label3})
        column->addWidget(c->widget());
    column->addWidget(memo2->widget(), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    suiButton1 = new ui::Button(this, QStringLiteral("suiButton1"), QStringLiteral("修改"));
    suiButton2 = new ui::Button(this, QStringLiteral("suiButton2"), QStringLiteral("退出"));
    suiButton2->onClick = [this] { close(); };
    buttons->addWidget(suiButton1->widget());
    buttons->addWidget(suiButton2->widget());
    column->addLayout(buttons);
    create();
}
