// 动态链接 and 小说时代: the browser commands, the address box and the link-page dialog.
#include "library/link_page_dialog.h"
#include "shell/addresses.h"
#include "shell/form1.h"

#include <exception>

namespace {

// Going forward with no later page says so; going back lets the browser's error show.
void goForward(ui::WebBrowser* browser)
{
    try {
        browser->goForward();
    } catch (const std::exception&) {
        ui::showMessage(QStringLiteral("已到最早纪录。"));
    }
}

} // namespace

void TForm1::FlatButton6Click() { WebBrowser1->navigate(FlatEdit5->text()); }
void TForm1::FlatSpeedButton72Click() { WebBrowser1->goBack(); }
void TForm1::FlatSpeedButton73Click() { goForward(WebBrowser1); }
void TForm1::FlatSpeedButton75Click() { WebBrowser2->goBack(); }
void TForm1::FlatSpeedButton76Click() { goForward(WebBrowser2); }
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
