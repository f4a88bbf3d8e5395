#pragma once
#include "common/user_lists.h"

#include <QList>

class TForm1;
namespace ui {
class ListBox;
class RichEdit;
class Memo;
} // namespace ui

// The field files of the slot of `position` about to be saved, where a field reads as its
// file already does (the user did not change it) given as the file's own bytes: bytes that
// no code page maps, or RTF another editor wrote, stay exactly as they were read.
QList<QByteArray> keepUntouchedFields(const userlists::UserList& store, int position, QList<QByteArray> fields);

// The works store as the main window shows it: category c (1 to 8) is entry c - 1 of `sz`,
// its titles are in suiListBox2 to suiListBox9, and the editors edit2 and RichEdit10 show one
// work at a time.
namespace works {

constexpr int categoryCount = 8;

userlists::UserList store(int category);
ui::ListBox* titleList(TForm1& main, int category);

// The work the editors were last filled from (by a click or an add): a save goes back there,
// whatever category is shown by then. Forgotten when its list is cleared.
struct ShownWork {
    int category = 0; // 1 to 8; 0: none
    int position = -1;
    bool known() const { return category > 0 && position >= 0; }
    void forget() { *this = ShownWork(); }
    // After a list edit: follow the entry to its new position, or forget it when it went.
    void follow(int editedCategory, const QList<int>& origin);
};

// One line of the current date and time in the user's formats: short date, two blanks, long time.
QString dateLine();

// The refusal of a 100th entry, which would own no slot.
QString fullMessage();

// Shows the slot of `position` of `category` in edit2 and RichEdit10; both files are read
// before either editor changes. A position without a slot shows nothing.
bool showWork(TForm1& main, int category, int position);

// After a restart: the work at `position` of `category` is the one the editors show, with the
// content RichEdit10 held at the last exit (an empty editor takes the stored content). edit2
// takes the work's stored title (the list's, where the work has no title file yet); the
// editors count as changed where their content is not what the work stores.
void adoptRestoredWork(TForm1& main, int category, int position);

// Whether edit2 or RichEdit10 hold changes that are not saved to the work they show.
bool editorsChanged(const TForm1& main);
// What the two editors hold now is what the work stores (or is given up).
void markEditorsSaved(TForm1& main);

// The main window's works editors shown as category `category` shows them after an add or
// a switch: that category's list visible, the seven others hidden.
void showCategoryList(TForm1& main, int category);

} // namespace works

namespace favourites {

userlists::UserList store();
QString fullMessage();

// Title and example as plain text, the metre as RTF, all read before any editor changes.
bool showFavourite(int position, ui::Memo* title, ui::Memo* example, ui::RichEdit* metre);
// The three field files of a favourite from its editors.
QList<QByteArray> fieldsOf(const ui::Memo* title, const ui::Memo* example, const ui::RichEdit* metre);

} // namespace favourites
