// 诗词创作: the drafts' commands — the two rich-text toolbars, quick save, page setup and
// printing, the draft dialogs, the drafts' context menus and sending a draft to the works.
#include "shell/form1.h"
#include "ui/menus.h"
#include "writing/avatar_chooser.h"
#include "writing/draft_commands.h"
#include "writing/draft_dialogs.h"
#include "writing/rich_text_toolbar.h"

#include <QTextCursor>
#include <QTextEdit>

using draftCommands::Style;

ui::RichEdit* TForm1::shownDraft() const
{
    for (ui::RichEdit* d : drafts())
        if (d->visible()) return d;
    return r1;
}

// The editor a toolbar works on: the draft shown under ToolBar2, the work's content under
// ToolBar3.
ui::RichEdit* TForm1::toolbarEditor(const ui::Panel* toolbar) const
{
    return toolbar == ToolBar3 ? RichEdit10 : shownDraft();
}

// Formatting changes only the editor the user sees, and only while it may be edited.
ui::RichEdit* TForm1::formattingTarget(const ui::Panel* toolbar) const
{
    ui::RichEdit* e = toolbarEditor(toolbar);
    return e->readOnly() ? nullptr : e;
}

// A button of either toolbar; which editor it acts on is the toolbar's.
void TForm1::richTextCommand(const ui::Panel* toolbar, richtext::Command command)
{
    using richtext::Command;
    switch (command) {
    case Command::SaveWork: return N11Click();
    case Command::Undo: return editAction(toolbarEditor(toolbar), ui::EditCommand::Undo);
    case Command::Cut: return editAction(toolbarEditor(toolbar), ui::EditCommand::Cut);
    case Command::Copy: return editAction(toolbarEditor(toolbar), ui::EditCommand::Copy);
    case Command::Paste: return editAction(toolbarEditor(toolbar), ui::EditCommand::Paste);
    case Command::Font: return chooseFont(toolbar);
    case Command::Bold: return toggleBold(toolbar);
    case Command::Italic: return toggleItalic(toolbar);
    case Command::Underline: return toggleUnderline(toolbar);
    case Command::AlignLeft: return alignLeft(toolbar);
    case Command::AlignCentre: return alignCentre(toolbar);
    case Command::AlignRight: return alignRight(toolbar);
    case Command::Colour: return chooseColour(toolbar);
    case Command::Grow: return growFont(toolbar);
    case Command::Shrink: return shrinkFont(toolbar);
    case Command::DateLine: return ToolButton171Click();
    }
}

void TForm1::toggleStyle(const ui::Panel* toolbar, Style style, ui::MenuItem* state)
{
    if (ui::RichEdit* e = formattingTarget(toolbar)) state->setChecked(draftCommands::toggleStyle(*e, style));
}

void TForm1::toggleBold(const ui::Panel* toolbar) { toggleStyle(toolbar, Style::Bold, nn1); }
void TForm1::toggleItalic(const ui::Panel* toolbar) { toggleStyle(toolbar, Style::Italic, nn2); }
void TForm1::toggleUnderline(const ui::Panel* toolbar) { toggleStyle(toolbar, Style::Underline, nn3); }

void TForm1::align(const ui::Panel* toolbar, Qt::Alignment a)
{
    if (ui::RichEdit* e = formattingTarget(toolbar)) e->setAlignment(a);
}

void TForm1::alignLeft(const ui::Panel* toolbar) { align(toolbar, Qt::AlignLeft); }
void TForm1::alignCentre(const ui::Panel* toolbar) { align(toolbar, Qt::AlignHCenter); }
void TForm1::alignRight(const ui::Panel* toolbar) { align(toolbar, Qt::AlignRight); }

void TForm1::growFont(const ui::Panel* toolbar)
{
    if (ui::RichEdit* e = formattingTarget(toolbar)) draftCommands::stepSize(*e, +2);
}

void TForm1::shrinkFont(const ui::Panel* toolbar)
{
    if (ui::RichEdit* e = formattingTarget(toolbar)) draftCommands::stepSize(*e, -2);
}

// The font dialog is shared with the viewer toolbars and opens with the last choice.
void TForm1::chooseFont(const ui::Panel* toolbar)
{
    ui::RichEdit* e = formattingTarget(toolbar);
    if (!e) return;
    // At first the dialog's own font: 宋体 of 14 pixels in the window text's colour.
    ui::FontChoice choice{QFont(QStringLiteral("宋体")), Qt::black};
    choice.font.setPixelSize(14);
    if (ui::services().dialogs().chooseFont(choice)) draftCommands::applyFont(*e, choice);
}

void TForm1::chooseColour(const ui::Panel* toolbar)
{
    ui::RichEdit* e = formattingTarget(toolbar);
    if (!e) return;
    QColor colour;
    if (ui::services().dialogs().chooseColor(colour)) e->setSelColor(colour);
}

void TForm1::ToolButton9Click(const ui::Panel* toolbar) { toggleBold(toolbar); }
void TForm1::ToolButton10Click(const ui::Panel* toolbar) { toggleItalic(toolbar); }
void TForm1::ToolButton11Click(const ui::Panel* toolbar) { toggleUnderline(toolbar); }
void TForm1::ToolButton20Click(const ui::Panel* toolbar) { alignLeft(toolbar); }
void TForm1::ToolButton19Click(const ui::Panel* toolbar) { alignCentre(toolbar); }
void TForm1::ToolButton21Click(const ui::Panel* toolbar) { alignRight(toolbar); }
void TForm1::ToolButton13Click(const ui::Panel* toolbar) { growFont(toolbar); }
void TForm1::ToolButton14Click(const ui::Panel* toolbar) { shrinkFont(toolbar); }
void TForm1::ToolButton17Click(const ui::Panel* toolbar) { chooseFont(toolbar); }
void TForm1::ToolButton30Click(const ui::Panel* toolbar) { chooseColour(toolbar); }

// 撤销, 剪切, 复制 and 粘贴 of a toolbar or of a draft's menu; only copy acts on a locked editor.
void TForm1::editAction(ui::RichEdit* e, ui::EditCommand command)
{
    if (command == ui::EditCommand::Undo && e->readOnly()) return;
    e->edit(command);
}

void TForm1::ToolButton88Click() { quickSaveDrafts(); }

void TForm1::quickSaveDrafts()
{
    const QStringList failures = draftCommands::saveDrafts(drafts());
    if (!failures.isEmpty()) ui::showException(failures.join(QStringLiteral(".\n")));
}

void TForm1::T2Click() { ui::services().dialogs().printerSetup(); }

// Prints the draft shown, in its own font.
void TForm1::P5Click()
{
    const int k = drafts().indexOf(shownDraft());
    const QString title = k < suiTabControl2->tabs().size() ? suiTabControl2->tabs().at(k) : QStringLiteral("Velmora");
    ui::services().dialogs().print(title, shownDraft()->plainText());
}

void TForm1::S7Click()
{
    TForm15 dialog(*suiTabControl2);
    dialog.showModal();
}

void TForm1::W2Click()
{
    TForm16 dialog(suiTabControl2->tabs(), suiTabControl2->tabIndex(), drafts());
    dialog.showModal();
}

void TForm1::FlatButton3Click()
{
    TForm20 chooser(avatarImages());
    chooser.showModal();
}

// The whole draft goes to the add-work dialog through the clipboard, formatting included;
// the draft stays selected.
void TForm1::sendToWorks(ui::RichEdit* draft)
{
    draft->selectAll();
    draft->copyToClipboard();
    n4->click();
}

void TForm1::N16Click() { sendToWorks(r1); }
void TForm1::MenuItem12Click() { sendToWorks(r2); }
void TForm1::MenuItem21Click() { sendToWorks(r3); }
void TForm1::MenuItem30Click() { sendToWorks(r4); }
void TForm1::MenuItem39Click() { sendToWorks(r5); }
void TForm1::MenuItem48Click() { sendToWorks(r6); }
void TForm1::MenuItem57Click() { sendToWorks(r7); }
void TForm1::MenuItem66Click() { sendToWorks(r8); }

void TForm1::r1MouseMove(QPoint at) { suiStatusBar1->setPanelText(1, draftCommands::pointerText(at)); }
