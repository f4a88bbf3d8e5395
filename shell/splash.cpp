#include "shell/splash.h"

#include "shell/pictures.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

#include <QFont>
#include <QLabel>

TForm2::TForm2() : ui::Form("Form2")
{
    shellPictures::load();
    setBorderless(true);
    setClientSize(437, 249);
    centreOnScreen();
    // Closing the splash ends its modal run only, never the program.
    widget()->setAttribute(Qt::WA_QuitOnClose, false);

    Image1 = new ui::Image(this, "Image1", ":/images/shell/splash.jpg");
    Image1->setBounds(0, 0, 437, 249);
    Image1->onClick = [this] { Image1Click(); };

    Label1 = new ui::Label(this, "Label1", " Ver.6.2 ");
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    Label1->label()->setFont(f);
    Label1->label()->setStyleSheet(QStringLiteral("color: white; background-color: rgb(0, 64, 128);"));
    Label1->label()->adjustSize();
    Label1->setBounds(168, 61, Label1->label()->width(), Label1->label()->height());

    Timer1 = new ui::Timer(this, "Timer1", 2500);
    Timer1->onTimer = [this] { Timer1Timer(); };
    create();
}

void TForm2::Timer1Timer()
{
    Timer1->setEnabled(false);
    close();
}

void TForm2::Image1Click() { close(); }
