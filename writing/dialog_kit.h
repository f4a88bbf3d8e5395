#pragma once
#include "common/user_lists.h"
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

#include <QBoxLayout>
#include <QFont>

#include <initializer_list>
#include <utility>

// What the dialogs of the works and favourites share: a row of buttons at the bottom right,
// Enter and Esc as their buttons say, and the main window as their owner.
namespace dialogkit {

ui::Button* button(ui::Form* form, const QString& name, const QString& caption);
// A row that takes the buttons right-aligned.
QHBoxLayout* buttonRow(QBoxLayout* into);
// A label over a box, in the dialogs' own font.
ui::Label* caption(ui::Form* form, const QString& name, const QString& text);

// 宋体 at the given pixel height, the font of the dialogs' text boxes.
QFont songti(int pixels);

// suiButton1 (确定) and suiButton2 (`escapeCaption`) in a button row under `column`, the
// form's default and cancel buttons (Enter and Esc); their handlers are the dialog's to set.
void confirmButtons(ui::Form* form, QBoxLayout* column, const QString& escapeCaption, ui::Button*& suiButton1,
                    ui::Button*& suiButton2);

// The whole layout of a dialog that asks before deleting: 清除收藏 as its caption, 注意： in
// red beside the wrapped warning, 确定 and 取消 below.
void clearingLayout(ui::Form* form, const QString& warning, ui::Label*& Label2, ui::Label*& Label1,
                    ui::Button*& suiButton1, ui::Button*& suiButton2);

// A formatted content box without a frame of its own (it sits in one), in 12-pixel 宋体,
// its vertical scroll bar always shown.
void contentBox(ui::RichEdit* box);

// A title box in `pixels`-high 宋体 that is as high as the lines it holds, from one up to
// `mostLines`, and scrolls beyond: a line typed after Enter never hides the lines above it.
void titleBox(ui::Memo* box, int pixels, int mostLines = 4);

// Two buttons that take turns in one place of a button row.
void samePlace(QHBoxLayout* row, ui::Button* first, ui::Button* second);

// Adds an entry at the end of `list`, the store first: the entry's slot files (the title, then
// `fields`) and the list file in one change, then the title in the list, selected. A list with
// no free slot takes nothing and shows `fullMessage`: false.
bool appendEntry(const userlists::UserList& store, ui::ListBox* list, const QString& title,
                 const QList<QByteArray>& fields, const QString& fullMessage);

// The checks of a dialog's entries in order: the message of the first that fails is shown.
// True when all pass.
bool checksPass(std::initializer_list<std::pair<bool, QString>> passedOrMessage);

} // namespace dialogkit
