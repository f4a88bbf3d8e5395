// 诗词创作: the eight drafts with their tabs and rich-text toolbar.
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "shell/paged_tabs.h"
#include "shell/tables/working_folder.h"
#include "writing/rich_text_toolbar.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTextDocument>
#include <QTextEdit>

// Builds the 诗词创作 pane in `into`: the paged tab control, the toolbar band, eight drafts, each
// draft's context menu, and PopupMenu1, whose items hold the style states.
void TForm1::buildDrafts(QBoxLayout* into)
{
    // `drafts` is the paged control used below for the band and the pages; its first tab names are
    // the working folder's defaults.
    auto* drafts = MAKE_AS(PagedTabControl, suiTabControl2, Panel2, workfolder::defaultDraftTabNames());
    suiTabControl2->onChange = [this] { suiTabControl2Change(); };
    suiTabControl2->onMouseMove = [this](QPoint) { showIdleAddPicture(); };
    // Stretch 1 gives the drafts all the spare height of `into`.
    into->addWidget(drafts->frame(), 1);
    MAKE_BY(ToolBar2, layout::plain, Panel2);
    {
        auto* r = layout::row(ToolBar2, 1, 1);
        // The row may narrow below its captions on small screens (the hint still names the
        // button), so the line-broken metre beside the drafts never pushes the window past
        // the screen.
        for (ui::Button* b : richtext::buildDraftsToolbar(*this, ToolBar2, r, [this](richtext::Command c) {
                 // Passing ToolBar2 makes toolbarEditor pick shownDraft; only ToolBar3 maps to
                 // RichEdit10.
                 richTextCommand(ToolBar2, c);
             }))
            b->widget()->setMinimumWidth(24);
        // The trailing stretch keeps the buttons packed at the left.
        r->addStretch(1);
    }
    drafts->addBand(ToolBar2);
    // Each draft gets no frame, a vertical scroll bar that always shows and 12-pixel 宋体 before it
    // becomes a page. Only r1 starts visible, and shownDraft returns the first visible draft, so
    // r1 is the one the toolbar acts on at first.
    auto draft = [drafts](ui::RichEdit* e, bool shown) {
        e->editor()->setFrameShape(QFrame::NoFrame);
        e->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(12);
        e->editor()->setFont(f);
        if (!shown) e->setVisible(false);
        drafts->addPage(e);
    };
    draft(MAKE(r1, suiTabControl2), true);
    // All eight drafts share r1MouseMove, which writes the pointer position to panel 1 of the
    // status bar.
    r1->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r2, suiTabControl2), false);
    r2->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r3, suiTabControl2), false);
    r3->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r4, suiTabControl2), false);
    r4->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r5, suiTabControl2), false);
    r5->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r6, suiTabControl2), false);
    r6->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r7, suiTabControl2), false);
    r7->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    draft(MAKE(r8, suiTabControl2), false);
    r8->onMouseMove = [this](QPoint at) { r1MouseMove(at); };
    // Each draft's context menu, with the item that sends that draft to the works.
    buildDraftMenu(r1, MAKE(suiPopupMenu1, this),
                            [this] { return MAKE_ITEM(N16, suiPopupMenu1, QStringLiteral("发送到我的作品(&S)")); });
    // N16 is made inside addSend, which buildDraftMenu runs after the paste item, so its handler
    // can only be set once that call has returned; the same holds for each menu below.
    N16->onClick = [this] { N16Click(); };
    buildDraftMenu(r2, MAKE(suiPopupMenu2, this),
                            [this] { return MAKE_ITEM(MenuItem12, suiPopupMenu2, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem12->onClick = [this] { MenuItem12Click(); };
    buildDraftMenu(r3, MAKE(suiPopupMenu3, this),
                            [this] { return MAKE_ITEM(MenuItem21, suiPopupMenu3, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem21->onClick = [this] { MenuItem21Click(); };
    buildDraftMenu(r4, MAKE(suiPopupMenu4, this),
                            [this] { return MAKE_ITEM(MenuItem30, suiPopupMenu4, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem30->onClick = [this] { MenuItem30Click(); };
    buildDraftMenu(r5, MAKE(suiPopupMenu5, this),
                            [this] { return MAKE_ITEM(MenuItem39, suiPopupMenu5, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem39->onClick = [this] { MenuItem39Click(); };
    buildDraftMenu(r6, MAKE(suiPopupMenu6, this),
                            [this] { return MAKE_ITEM(MenuItem48, suiPopupMenu6, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem48->onClick = [this] { MenuItem48Click(); };
    buildDraftMenu(r7, MAKE(suiPopupMenu7, this),
                            [this] { return MAKE_ITEM(MenuItem57, suiPopupMenu7, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem57->onClick = [this] { MenuItem57Click(); };
    buildDraftMenu(r8, MAKE(suiPopupMenu8, this),
                            [this] { return MAKE_ITEM(MenuItem66, suiPopupMenu8, QStringLiteral("发送到我的作品(&S)")); });
    MenuItem66->onClick = [this] { MenuItem66Click(); };
    // nn1 to nn3 are the checked states that toggleStyle sets after each bold, italic or underline
    // toggle.
    MAKE(PopupMenu1, this);
    MAKE_ITEM(nn1, PopupMenu1, QStringLiteral("加粗"));
    MAKE_ITEM(nn2, PopupMenu1, QStringLiteral("倾斜"));
    MAKE_ITEM(nn3, PopupMenu1, QStringLiteral("下划线"));
    MAKE(zuopin, Panel2);
    zuopin->setVisible(false);
}

// 撤销 … 全部选择 act on the draft the menu belongs to; cut and copy need a selection. The
// item that sends the draft to the works is added by `addSend`, where the menu is made.
void TForm1::buildDraftMenu(ui::RichEdit* draft, ui::PopupMenu* menu, const std::function<ui::MenuItem*()>& addSend)
{
    // Item names are the menu's object name plus a suffix, e.g. suiPopupMenu2 gives
    // suiPopupMenu2Undo.
    const QString name = menu->objectName();
    auto item = [&](const QString& itemName, const QString& caption, const QKeySequence& keys, ui::EditCommand a) {
        ui::MenuItem* i = menu->addItem(name + itemName, caption, keys);
        // The draft and the command are captured by value, so each click runs editAction on this
        // menu's own draft; there, undo on a read-only draft does nothing.
        i->onClick = [this, draft, a] { editAction(draft, a); };
        return i;
    };
    ui::MenuItem* undo = item(QStringLiteral("Undo"), QStringLiteral("撤销(&U)"), QKeySequence::Undo, ui::EditCommand::Undo);
    menu->addSeparator();
    ui::MenuItem* cut = item(QStringLiteral("Cut"), QStringLiteral("剪切(&X)"), QKeySequence::Cut, ui::EditCommand::Cut);
    ui::MenuItem* copy = item(QStringLiteral("Copy"), QStringLiteral("复制(&C)"), QKeySequence::Copy, ui::EditCommand::Copy);
    ui::MenuItem* paste = item(QStringLiteral("Paste"), QStringLiteral("粘贴(&V)"), QKeySequence::Paste, ui::EditCommand::Paste);
    menu->addSeparator();
    // The send item sits between two separators, after paste and before select all.
    addSend();
    menu->addSeparator();
    item(QStringLiteral("SelectAll"), QStringLiteral("全部选择(&A)"), QKeySequence::SelectAll, ui::EditCommand::SelectAll);
    // Recomputed each time the menu opens: undo needs an editable draft with undo history, cut
    // needs an editable draft with a selection, copy needs only a selection, and paste needs only
    // an editable draft. A read-only draft with a selection offers copy, send and select all,
    // since this leaves the last two always enabled.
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
