// 动态链接 and 小说时代: the browser commands, the address box and the link-page dialog.
#include "library/link_page_dialog.h"
#include "shell/addresses.h"
#include "shell/form1.h"

#include <exception>

namespace {

// Going back or forward with no such page says so, in the section's own words (the engine's
// error text is English and tells the user nothing).
void step(ui::WebBrowser* browser, void (ui::WebBrowser::*move)())
{
    try {
        (browser->*move)();
    } catch (const std::exception&) {
        ui::showMessage(QStringLiteral("已到最早纪录。"));
    }
}

} // namespace

void TForm1::FlatButton6Click() { WebBrowser1->navigate(FlatEdit5->text()); }
void TForm1::FlatSpeedButton72Click() { step(WebBrowser1, &ui::WebBrowser::goBack); }
void TForm1::FlatSpeedButton73Click() { step(WebBrowser1, &ui::WebBrowser::goForward); }
void TForm1::FlatSpeedButton75Click() { step(WebBrowser2, &ui::WebBrowser::goBack); }
void TForm1::FlatSpeedButton76Click() { step(WebBrowser2, &ui::WebBrowser::goForward); }
void TForm1::FlatSpeedButton4Click(ui::WebBrowser* browser) { browser->refresh(); }
void TForm1::FlatSpeedButton3Click() { WebBrowser1->stop(); }
void TForm1::FlatSpeedButton5Click() { WebBrowser1->goHome(); }

void TForm1::FlatSpeedButton29Click()
{
    FlatEdit5->setText(addresses::homePage());
    FlatButton6->click();
}

void TForm1::FlatSpeedButton1Click()
{
    TForm22 dialog(*this);
    dialog.showModal();
}
