// Every menu of both programs' windows gives each of its items an accelerator of its own.
#include "assistant/tonwick_form.h"
#include "shell/form1.h"
#include "shell/notepad.h"
#include "tests/harness/fakes.h"
#include "ui/menus.h"
#include "writing/add_work_dialog.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The accelerator of a caption ("复制(&C)" has C), or none.
QChar accelerator(const QString& caption)
{
    for (qsizetype i = caption.indexOf('&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf('&', i + 2))
        if (caption[i + 1] != '&') return caption[i + 1].toUpper();
    return {};
}

// Each menu of `window` by name, with the items that share an accelerator.
QStringList sharedAccelerators(const QObject& window)
{
    QStringList faults;
    for (const ui::PopupMenu* menu : window.findChildren<ui::PopupMenu*>()) {
        QMap<QChar, QStringList> byKey;
        for (const QAction* a : menu->menu()->actions())
            if (!a->isSeparator() && !accelerator(a->text()).isNull()) byKey[accelerator(a->text())] << a->text();
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (it.value().size() > 1) faults << menu->objectName() + ": " + it.value().join(", ");
    }
    return faults;
}

class MenuKeys : public harness::UiTest {};

TEST_F(MenuKeys, EveryItemOfEveryMenuHasAnAcceleratorOfItsOwn)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    TForm1 velmora(Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini"))));
    TForm3 addWork(velmora, *velmora.shownWork);
    TForm18 notepad(wf.file(QStringLiteral("Tcini.ini")));
    tonwick::TForm1 tonwick(wf.path() + QStringLiteral("/shiwen.ini"));
    int menus = 0;
    for (const QObject* window : std::initializer_list<const QObject*>{&velmora, &addWork, &notepad, &tonwick}) {
        SCOPED_TRACE(window->objectName().toStdString());
        menus += int(window->findChildren<ui::PopupMenu*>().size());
        EXPECT_EQ(sharedAccelerators(*window), QStringList());
    }
    EXPECT_GE(menus, 11); // the formatting menu, the eight drafts', the add-work dialog's and Tonwick's panes'
}

} // namespace
