#include "shell/splash.h"

#include "ui/layout_kit.h"
#include "shell/pictures.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QWindow>
#include <QLabel>

TForm2::TForm2() : ui::Form("Form2")
{
    shellPictures::load();
    setBorderless(true);
    setClientSize(437, 249);
    centreOnScreen();
    // Closing the splash ends its modal run only, never the program.
    widget()->setAttribute(Qt::WA_QuitOnClose, false);

    MAKE(Image1, this, ":/images/shell/splash.jpg");
    Image1->setBounds(0, 0, 437, 249);
    Image1->onClick = [this] { Image1Click(); };

    MAKE_BY(Label1, layout::versionBadge, this, QStringLiteral(" Ver.6.2 "), QColor(0, 64, 128), 168, 61);

    MAKE(Timer1, this, 2500);
    Timer1->onTimer = [this] { Timer1Timer(); };
    create();
}

void TForm2::showDuringStart()
{
    showAheadOfModal();
    // On screen and painted before the building starts; clicks wait for waitUntilClosed.
    QElapsedTimer waited;
    waited.start();
    while (widget()->windowHandle() && !widget()->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm2::waitUntilClosed()
{
    if (widget()->isVisible()) showModal();
}

void TForm2::Timer1Timer()
{
    Timer1->setEnabled(false);
    close();
}

void TForm2::Image1Click() { close(); }
