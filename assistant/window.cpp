// Tonwick's window behaviour: start and exit, moving, rolling up, the two options.
#include "assistant/tonwick_form.h"

#include "assistant/recovered_copy.h"
#include "common/file_stamp.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/paths.h"
#include "ui/dialogs.h"
#include "ui/screen_place.h"
#include "ui/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QMouseEvent>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace tonwick {
namespace {

// Every key of shiwen.ini, with its default.
constexpr IniKey<int> kTop{"位置", "top", 20};
constexpr IniKey<int> kLeft{"位置", "left", 10};
constexpr IniKey<int> kListKeys[kBookCount] = {{"位置", "list", 0}, {"位置", "list1", 0}, {"位置", "list2", 0},
                                               {"位置", "list3", 0}}; // the entry of each book
constexpr IniKey<bool> kTranslucent{"效果", "check1", false};
constexpr IniKey<bool> kNoTitle{"效果", "check2", false}; // the title picture hidden

constexpr Book kBooks[kBookCount] = {Book::Couplets, Book::Verse, Book::Ci, Book::Qu};

} // namespace

QString TForm1::viewFile(Book book)
{
    static const QString files[kBookCount] = {QStringLiteral("tem\\shiwen.dat"), QStringLiteral("tem\\shiwen1.dat"),
                                              QStringLiteral("tem\\shiwen2.dat"), QStringLiteral("tem\\shiwen3.dat")};
    return files[static_cast<int>(book)];
}

void TForm1::FormCreate()
{
    // What a save cut off at the wrong instant left goes first: only names our saves make,
    // and never the file of a save still running (Velmora may be writing into "tem").
    files::removeSaveLeftovers(viewFile(Book::Couplets).section('\\', 0, -2));
    files::removeSaveLeftovers(QFileInfo(settingsFile_).path());
    files::removeSaveLeftovers(recovery::folder());
    // Each step that fails is reported and the others still run: one missing file must
    // not leave the lists, the settings and the other panes unrestored.
    QStringList failures;
    const auto attempt = [&](const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const FileError& e) {
            failures << e.message() + '.';
            return false;
        }
    };
    for (Book book : kBooks) {
        const int i = static_cast<int>(book);
        viewStamp_[i] = filestamp::of(viewFile(book)); // before reading: a change made meanwhile counts
        if (attempt([&] { pane(book)->loadFromFile(viewFile(book)); })) viewState_[i] = ViewState::Restored;
        else viewState_[i] = files::exists(viewFile(book)) ? ViewState::Unreadable : ViewState::Missing;
        changes_[i] = ui::countChanges(pane(book)->editor()->document());
        savedChanges_[i] = *changes_[i];
    }
    // Filling a combo box selects nothing and loads nothing.
    for (Book book : kBooks)
        listRead_[static_cast<int>(book)] =
            attempt([&] { combo(book)->setItems(files::readList(tableText(bookTable(book).catalogue))); });

    settings_ = std::make_unique<IniFile>(settingsFile_, QStringLiteral("shiwen.ini"));
    const IniStep reading(*settings_); // the file is read once
    // A first start (no stored place) opens in the lower left corner of the screen, where it
    // covers neither the main window's section tabs nor its toolbars.
    const auto stored = [this](const IniKey<int>& k) {
        return !settings_->readString(QString::fromUtf8(k.section), QString::fromUtf8(k.key), QString()).isEmpty();
    };
    if (stored(kLeft) || stored(kTop)) moveOntoScreen(settings_->read(kLeft), settings_->read(kTop));
    else {
        const QPoint first = ui::firstPlace(QSize(kWidth, kHeight), Qt::BottomLeftCorner);
        moveTo(first.x(), first.y());
    }
    // Selections set from code load nothing: each pane keeps the text of its view file.
    for (Book book : kBooks) {
        const int i = static_cast<int>(book);
        storedList_[i] = settings_->read(kListKeys[i]);
        combo(book)->setItemIndex(storedList_[i]);
    }
    CheckBox1->setChecked(settings_->read(kTranslucent));
    CheckBox2->setChecked(settings_->read(kNoTitle));
    if (!failures.isEmpty()) reportFailures(failures);
}

void TForm1::moveOntoScreen(int left, int top)
{
    // The whole window, its size included, must lie on a screen (at any scale); otherwise it
    // goes to the screen nearest to the stored place, as near to that place as lets it lie
    // whole there. The stored values may be anything an INI file holds.
    const QPoint at = ui::restoredPlace(left, top, QSize(kWidth, kHeight));
    moveTo(at.x(), at.y());
}

void TForm1::FormClose(ui::CloseAction& action)
{
    // Every file that can be saved is saved, each whole or not at all; what failed, and
    // where typed text went instead, is named in one message. The window closes, unless
    // typed text could be kept nowhere: then it stays open once, so that the user can copy
    // the text out, and the next close quits.
    QStringList lines;
    bool recovered = false;
    bool lost = false;
    for (Book book : kBooks) {
        const int i = static_cast<int>(book);
        const quint64 revision = *changes_[i];
        const bool changed = revision != savedChanges_[i];
        // A file another program changed (or made) on disk while Tonwick ran keeps what it
        // wrote, as an unreadable file does; the pane's text goes beside it.
        const bool theirs = viewState_[i] != ViewState::Unreadable && filestamp::changedSince(viewFile(book), viewStamp_[i]);
        if (theirs && changed)
            lines << QStringLiteral("%1 在 Tonwick 运行期间被别的程序改过，没有覆盖它。").arg(viewFile(book));
        if (viewState_[i] != ViewState::Unreadable && !theirs) { // an unreadable file is never written over
            if (!changed && viewState_[i] == ViewState::Restored) continue; // its bytes stay as they are
            try {
                if (viewState_[i] == ViewState::Missing) QDir().mkpath(QFileInfo(paths::resolve(viewFile(book))).path());
                files::saveBytes(viewFile(book), pane(book)->toRtf());
                viewState_[i] = ViewState::Restored;
                savedChanges_[i] = revision;
                viewStamp_[i] = filestamp::of(viewFile(book));
                continue;
            } catch (const FileError& e) {
                lines << e.message() + '.';
            }
        }
        if (!changed) continue;
        if (saveElsewhere(book, pane(book)->toRtf(), lines)) {
            recovered = true;
            savedChanges_[i] = revision; // kept: a later close makes no second copy
        } else {
            lost = true;
        }
    }
    try {
        writeSettings();
    } catch (const FileError& e) {
        lines << e.message() + '.';
    }
    if (lost && !keptOpenOnce_) {
        keptOpenOnce_ = true;
        action = ui::CloseAction::None;
        lines << QStringLiteral("窗口没有关闭，可先把这些文字复制出来；再关闭一次即退出。");
    }
    if (!lines.isEmpty()) reportFailures(lines, recovered && !lost);
}

bool TForm1::saveElsewhere(Book book, const QByteArray& text, QStringList& lines)
{
    const QString tab = tableText(bookTable(book).tab);
    try {
        const QString where = saveRecoveredCopy(viewFile(book), text);
        lines << QStringLiteral("%1里的文字已另存为 %2").arg(tab, where);
        return true;
    } catch (const FileError& e) {
        lines << e.message() + '.' << QStringLiteral("%1里的文字未能保存。").arg(tab);
        return false;
    }
}

void TForm1::reportFailures(const QStringList& lines, bool recovered)
{
    ui::showFailures(lines, !recovered);
}

void TForm1::writeSettings()
{
    // every key in one rewrite of the file
    IniStep edit = settings_->edit();
    edit.write(kTop, widget()->y());
    edit.write(kLeft, widget()->x());
    // A list whose catalogue could not be read keeps the stored entry for the next start.
    for (Book book : kBooks) {
        const int i = static_cast<int>(book);
        edit.write(kListKeys[i], listRead_[i] ? combo(book)->itemIndex() : storedList_[i]);
    }
    edit.write(kTranslucent, CheckBox1->checked());
    edit.write(kNoTitle, CheckBox2->checked());
    edit.commit();
}

void TForm1::Shape2MouseDown() { startDrag(); }

bool TForm1::rolledUp() const { return widget()->height() == kTitleHeight; }

void TForm1::Image1DblClick()
{
    Image1->setVisible(false);
    Image2->setVisible(true);
    setClientSize(kWidth, kTitleHeight);
}

void TForm1::Image2DblClick()
{
    Image2->setVisible(false);
    Image1->setVisible(true);
    setClientSize(kWidth, kUnrolledHeight);
}

void TForm1::FlatSpeedButton1Click() { close(); }

void TForm1::CheckBox1Click() { setOpacity(CheckBox1->checked() ? 180 : 255); }

void TForm1::CheckBox2Click() { Label1->setVisible(!CheckBox2->checked()); }

void TForm1::editCommand(EditCommand command)
{
    QWidget* focused = widget()->focusWidget(); // the window's focus, also while another window is active
    for (ui::RichEdit* p : panes_) {
        if (focused != p->editor() && focused != p->editor()->viewport()) continue;
        if (command == EditCommand::Cut) p->cutToClipboard();
        else if (command == EditCommand::Copy) p->copyToClipboard();
        else p->pasteFromClipboard();
        return;
    }
    if (focused == Edit3->lineEdit()) {
        QLineEdit* box = Edit3->lineEdit();
        if (command == EditCommand::Paste) {
            if (!box->isReadOnly()) box->insert(ui::services().clipboard().text().section('\n', 0, 0).remove('\r')); // one line
            return;
        }
        if (!box->hasSelectedText()) return;
        ui::services().clipboard().set({}, box->selectedText());
        if (command == EditCommand::Cut && !box->isReadOnly()) box->insert(QString());
    }
}

void TForm1::updateEditItems()
{
    QWidget* focused = widget()->focusWidget();
    bool selected = false;
    bool writable = false;
    for (ui::RichEdit* p : panes_) {
        if (focused != p->editor() && focused != p->editor()->viewport()) continue;
        selected = p->editor()->textCursor().hasSelection();
        writable = !p->readOnly();
    }
    if (focused == Edit3->lineEdit()) {
        selected = Edit3->lineEdit()->hasSelectedText();
        writable = !Edit3->lineEdit()->isReadOnly();
    }
    Cut1->setEnabled(selected && writable);
    N1->setEnabled(selected);
}

} // namespace tonwick
