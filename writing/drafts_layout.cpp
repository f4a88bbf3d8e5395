// 诗词创作: the eight drafts with their tabs and rich-text toolbar.
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "shell/paged_tabs.h"
#include "shell/tables/working_folder.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTextDocument>
#include <QTextEdit>

void TForm1::buildDrafts(QBoxLayout* into)
{
    auto* drafts = new PagedTabControl(Panel2, QStringLiteral("suiTabControl2"), workfolder::defaultDraftTabNames());
    suiTabControl2 = drafts;
    suiTabControl2->onChange = [this] { suiTabControl2Change(); };
    into->addWidget(drafts->frame(), 1);
    ToolBar2 = layout::plain(Panel2, QStringLiteral("ToolBar2"));
    {
        auto* r = layout::row(ToolBar2, 1, 1);
        auto add = [&](ui::Button*& b, const char* name, const QString& caption, ui::Handler click) {
            b = layout::tool(ToolBar2, QString::fromLatin1(name), caption, caption);
            b->onClick = std::move(click);
            // The row may narrow below its captions on small screens (the hint still names
            // the button), so the line-broken metre beside the drafts never pushes the
            // window past the screen.
            b->widget()->setMinimumWidth(24);
            r->addWidget(b->widget());
        };
        const ui::Panel* bar = ToolBar2;
        auto edit = [this](ui::EditCommand a) { return [this, a] { editAction(shownDraft(), a); }; };
        add(ToolButton99, "ToolButton99", QStringLiteral("撤销"), edit(ui::EditCommand::Undo));
        add(ToolButton6, "ToolButton6", QStringLiteral("剪切"), edit(ui::EditCommand::Cut));
        add(ToolButton7, "ToolButton7", QStringLiteral("复制"), edit(ui::EditCommand::Copy));
        add(ToolButton15, "ToolButton15", QStringLiteral("粘贴"), edit(ui::EditCommand::Paste));
        add(ToolButton17, "ToolButton17", QStringLiteral("字体设置"), [this, bar] { ToolButton17Click(bar); });
        add(ToolButton18, "ToolButton18", QStringLiteral("加粗"), [this, bar] { ToolButton9Click(bar); });
        add(ToolButton23, "ToolButton23", QStringLiteral("倾斜"), [this, bar] { ToolButton10Click(bar); });
        add(ToolButton24, "ToolButton24", QStringLiteral("下划线"), [this, bar] { ToolButton11Click(bar); });
        add(ToolButton26, "ToolButton26", QStringLiteral("左对齐"), [this, bar] { ToolButton20Click(bar); });
        add(ToolButton27, "ToolButton27", QStringLiteral("居中对齐"), [this, bar] { ToolButton19Click(bar); });
        add(ToolButton28, "ToolButton28", QStringLiteral("右对齐"), [this, bar] { ToolButton21Click(bar); });
        add(ToolButton30, "ToolButton30", QStringLiteral("字体颜色"), [this, bar] { ToolButton30Click(bar); });
        add(ToolButton31, "ToolButton31", QStringLiteral("加大字体"), [this, bar] { ToolButton13Click(bar); });
        add(ToolButton32, "ToolButton32", QStringLiteral("减小字体"), [this, bar] { ToolButton14Click(bar); });
        r->addStretch(1);
    }
    drafts->addBand(ToolBar2);
    ui::RichEdit** draftEdits[] = {&r1, &r2, &r3, &r4, &r5, &r6, &r7, &r8};
    for (int i = 0; i < 8; ++i) {
        auto* e = new ui::RichEdit(suiTabControl2, QStringLiteral("r%1").arg(i + 1));
        e->editor()->setFrameShape(QFrame::NoFrame);
        e->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(12);
        e->editor()->setFont(f);
        if (i > 0) e->setVisible(false);
        drafts->addPage(e);
        e->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
        *draftEdits[i] = e;
    }
    buildDraftMenu(r1, suiPopupMenu1, QStringLiteral("suiPopupMenu1"), N16, QStringLiteral("N16"), &TForm1::N16Click);
    buildDraftMenu(r2, suiPopupMenu2, QStringLiteral("suiPopupMenu2"), MenuItem12, QStringLiteral("MenuItem12"), &TForm1::MenuItem12Click);
    buildDraftMenu(r3, suiPopupMenu3, QStringLiteral("suiPopupMenu3"), MenuItem21, QStringLiteral("MenuItem21"), &TForm1::MenuItem21Click);
    buildDraftMenu(r4, suiPopupMenu4, QStringLiteral("suiPopupMenu4"), MenuItem30, QStringLiteral("MenuItem30"), &TForm1::MenuItem30Click);
    buildDraftMenu(r5, suiPopupMenu5, QStringLiteral("suiPopupMenu5"), MenuItem39, QStringLiteral("MenuItem39"), &TForm1::MenuItem39Click);
    buildDraftMenu(r6, suiPopupMenu6, QStringLiteral("suiPopupMenu6"), MenuItem48, QStringLiteral("MenuItem48"), &TForm1::MenuItem48Click);
    buildDraftMenu(r7, suiPopupMenu7, QStringLiteral("suiPopupMenu7"), MenuItem57, QStringLiteral("MenuItem57"), &TForm1::MenuItem57Click);
    buildDraftMenu(r8, suiPopupMenu8, QStringLiteral("suiPopupMenu8"), MenuItem66, QStringLiteral("MenuItem66"), &TForm1::MenuItem66Click);
    PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
    nn1 = PopupMenu1->addItem(QStringLiteral("nn1"), QStringLiteral("加粗"));
    nn2 = PopupMenu1->addItem(QStringLiteral("nn2"), QStringLiteral("倾斜"));
    nn3 = PopupMenu1->addItem(QStringLiteral("nn3"), QStringLiteral("下划线"));
    zuopin = new ui::Memo(Panel2, QStringLiteral("zuopin"));
    zuopin->setVisible(false);
}

// 撤销 … 全部选择 act on the draft the menu belongs to; cut and copy need a selection.
void TForm1::buildDraftMenu(ui::RichEdit* draft, ui::PopupMenu*& menu, const QString& name, ui::MenuItem*& send,
                            const QString& sendName, void (TForm1::*sendClick)())
{
    menu = new ui::PopupMenu(this, name);
    auto item = [&](const QString& itemName, const QString& caption, const QKeySequence& keys, ui::EditCommand a) {
        ui::MenuItem* i = menu->addItem(name + itemName, caption, keys);
        i->onClick = [this, draft, a] { editAction(draft, a); };
        return i;
    };
    ui::MenuItem* undo = item(QStringLiteral("Undo"), QStringLiteral("撤销(&U)"), QKeySequence::Undo, ui::EditCommand::Undo);
    menu->addSeparator();
    ui::MenuItem* cut = item(QStringLiteral("Cut"), QStringLiteral("剪切(&X)"), QKeySequence::Cut, ui::EditCommand::Cut);
    ui::MenuItem* copy = item(QStringLiteral("Copy"), QStringLiteral("复制(&C)"), QKeySequence::Copy, ui::EditCommand::Copy);
    ui::MenuItem* paste = item(QStringLiteral("Paste"), QStringLiteral("粘贴(&V)"), QKeySequence::Paste, ui::EditCommand::Paste);
    menu->addSeparator();
    send = menu->addItem(sendName, QStringLiteral("发送到我的作品(&S)"));
    send->onClick = [this, sendClick] { (this->*sendClick)(); };
    menu->addSeparator();
    item(QStringLiteral("SelectAll"), QStringLiteral("全部选择(&A)"), QKeySequence::SelectAll, ui::EditCommand::SelectAll);
    menu->onPopup = [draft, undo, cut, copy, paste] {
        const bool selected = draft->editor()->textCursor().hasSelection();
        const bool editable = !draft->readOnly();
        undo->setEnabled(editable && draft->editor()->document()->isUndoAvailable());
        cut->setEnabled(editable && selected);
        copy->setEnabled(selected);
        paste->setEnabled(editable);
    };
    menu->attachTo(draft);
}
