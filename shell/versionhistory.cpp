#include "shell/versionhistory.h"

#include "ui/stdctrls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TForm14::TForm14() : ui::Form("Form14")
{
    setCaption(QStringLiteral("Velmora"));
    // Laid out tight: the window manager draws the caption, the panel starts a margin below it
    // and the window ends a margin below the button. Of a fixed size, so the window manager
    // adds no resize strip along the bottom.
    widget()->setFixedSize(435, 409);
    centreOnScreen();
    widget()->setAttribute(Qt::WA_QuitOnClose, false);

    MAKE(suiPanel1, this);
    suiPanel1->setBounds(24, 16, 385, 337);
    auto* column = new QVBoxLayout(suiPanel1->widget());
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("版本历史"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("background: #dde4ee; padding: 3px;"));
    column->addWidget(title);

    MAKE(FlatMemo1, suiPanel1);
    FlatMemo1->setReadOnly(true);
    FlatMemo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(FlatMemo1->widget(), 1);

    MAKE(suiButton1, this, QStringLiteral("关闭"));
    suiButton1->setBounds(329, 365, 80, 28);
    suiButton1->onClick = [this] { suiButton1Click(); };
    setCancelButton(suiButton1);

    onCreate = [this] { FormCreate(); };
    create();
}

void TForm14::FormCreate() { FlatMemo1->loadFromFile("version.txt"); }
void TForm14::suiButton1Click() { close(); }
