#include "shell/newspage.h"

#include "common/inifile.h"
#include "common/paths.h"
#include "shell/addresses.h"
#include "shell/guide_keys.h"
#include "ui/stdctrls.h"
#include "ui/web/webbrowser.h"

#include <QColor>
#include <QFrame>

TForm13::TForm13(const QString& settingsPath) : ui::Form("Form13"), settingsPath_(settingsPath)
{
    setCaption(QStringLiteral("Velmora"));
    // The window manager draws the caption, so the panel starts at the top of the client
    // area, and the window ends a margin below its check box and button. Of a fixed size, so
    // the window manager adds no resize strip along the bottom.
    widget()->setFixedSize(581, 415);
    centreOnScreen();
    widget()->setAttribute(Qt::WA_QuitOnClose, false);

    MAKE(Panel1, this);
    Panel1->setColor(Qt::white);
    Panel1->setBounds(3, 3, 573, 361);
    static_cast<QFrame*>(Panel1->widget())->setFrameShape(QFrame::NoFrame);

    // The browser's page ends where the panel's visible part ends: its scroll bar lies under
    // the right-hand strip and its last row just above the bottom strip, so a page scrolled to
    // its end shows its last line whole.
    MAKE(WebBrowser1, Panel1);
    WebBrowser1->setBounds(8, 0, 565, 340);

    // White strips cover the browser's edges, so neither its border nor its scroll bars show.
    auto strip = [](ui::Panel* p, int left, int top, int width, int height) {
        p->setColor(Qt::white);
        static_cast<QFrame*>(p->widget())->setFrameShape(QFrame::NoFrame);
        p->setBounds(left, top, width, height);
        p->widget()->raise();
    };
    strip(MAKE(Panel2, Panel1), 0, 0, 12, 361);
    strip(MAKE(Panel3, Panel1), 544, 0, 29, 361);
    strip(MAKE(Panel4, Panel1), 0, 0, 573, 13);
    strip(MAKE(Panel5, Panel1), 0, 340, 573, 21);

    MAKE(suiCheckBox1, this, QStringLiteral("启动Velmora时显示此对话框"), true);
    suiCheckBox1->setBounds(24, 383, 260, 20);
    MAKE(suiButton3, this, QStringLiteral("关闭"));
    suiButton3->setBounds(478, 379, 80, 26);
    suiButton3->onClick = [this] { suiButton3Click(); };
    setCancelButton(suiButton3);

    onCreate = [this] { FormCreate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    create();
}

TForm13::~TForm13() = default;

void TForm13::FormCreate()
{
    settings_ = std::make_unique<IniFile>(settingsPath_.isEmpty() ? paths::programFile("Tcini.ini") : settingsPath_);
    suiCheckBox1->setChecked(settings_->read(guide::kShowNewsPage));
    WebBrowser1->navigate(addresses::newsPage());
}

void TForm13::FormClose(ui::CloseAction&)
{
    if (!settings_) return;
    // A settings file that cannot be written is reported; the modal page closes all the same,
    // or the program could not be used past it.
    ui::dispatch([&] {
        IniStep edit = settings_->edit();
        edit.write(guide::kShowNewsPage, suiCheckBox1->checked());
        edit.commit();
    });
}

void TForm13::suiButton3Click() { close(); }
