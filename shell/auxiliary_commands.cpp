#include "common/paths.h"
#include "shell/aboutbox.h"
#include "shell/newspage.h"
#include "shell/startpage.h"
#include "shell/form1.h"
#include "shell/versionhistory.h"
#include "ui/services.h"

#include <QDir>
#include <memory>

QList<ui::SideChannel*> TForm1::managedSideChannels() const
{
    return {suiSideChannel1, suiSideChannel2, suiSideChannel3,  suiSideChannel4,  suiSideChannel5,  suiSideChannel6,
            suiSideChannel7, suiSideChannel8, suiSideChannel9, suiSideChannel10, suiSideChannel11, suiSideChannel12};
}

// Ticked, the panels slide; clear, they open and close at once.
void TForm1::MenuItem4Click()
{
    for (ui::SideChannel* channel : managedSideChannels())
        if (channel) channel->setAnimated(MenuItem4->checked());
}

// Ticked, a folded panel opens on a click of its strip; clear, when the mouse moves onto it.
void TForm1::D1Click()
{
    for (ui::SideChannel* channel : managedSideChannels())
        if (channel) channel->setOpenOnClick(d1->checked());
}

// The companion program is the one beside this executable, never a file of that name in the
// working folder; it inherits the working folder. A missing companion is not reported.
void TForm1::FlatSpeedButton27Click()
{
    ui::services().process().start(QDir(paths::programFolder()).filePath(QStringLiteral("Tonwick")), {});
}

void TForm1::A7Click()
{
    auto about = std::make_unique<TForm12>();
    about->showModal();
}

void TForm1::C4Click()
{
    auto history = std::make_unique<TForm14>();
    history->showModal();
}

void TForm1::N10Click()
{
    auto page = std::make_unique<TForm8>([this](int section) { showSection(section); }, settingsFilePath());
    page->showModal();
}

void TForm1::FlatSpeedButton6Click()
{
    auto news = std::make_unique<TForm13>(settingsFilePath());
    news->showModal();
}
