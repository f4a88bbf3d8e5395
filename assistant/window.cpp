// Tonwick's window behaviour: start and exit, moving, rolling up, the two options.
#include "assistant/tonwick_form.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "common/recovery.h"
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
    tracked_.clear();
    for (Book book : kBooks) {
        ui::RichEdit* p = pane(book);
        tracked_.load(viewFile(book), viewFile(book), [&] { p->loadFromFile(viewFile(book)); }, failures);
        tracked_.watch(viewFile(book), p->editor()->document(), [p] { return p->toRtf(); });
    }
    // Filling a combo box selects nothing and loads nothing.
    for (Book book : kBooks)
        listRead_[static_cast<int>(book)] =
            ui::attempt(failures, [&] { combo(book)->setItems(files::readList(tableText(bookTable(book).catalogue))); });

    settings_ = std::make_unique<IniFile>(settingsFile_, QStringLiteral("shiwen.ini"));
    // One that cannot be read goes aside with its bytes: the defaults hold, exit writes a fresh file.
    if (const std::optional<QString> setAside = settings_->setAsideIfUnreadable()) failures << *setAside;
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
    if (!failures.isEmpty()) ui::showFailures(failures, true);
}

void TForm1::moveOntoScreen(int left, int top)
{
    // The whole window, its size included, must lie on a screen (at any scale); otherwise it
    // goes to the screen nearest to the stored place, as near to that place as lets it lie
    // whole there. The stored values may be anything an INI file holds.
    const QPoint at = ui::restoredPlace(left, top, QSize(kWidth, kHeight));
    moveTo(at.x(), at.y());
}

// Every file that can be saved is saved, each whole or not at all; what failed, and where
// typed text went instead, is named in one message. The first close that meets a failure is
// refused so that the user can act (copy out text that could be kept nowhere); the next close
// with nothing new failing quits.
void TForm1::FormClose(ui::CloseAction& action)
{
    ui::TrackedFiles::Report report;
    for (Book book : kBooks) {
        // a first run (or a user) may have left no "tem": the view file makes its folder
        if (tracked_.state(viewFile(book)) == ui::TrackedFiles::State::Missing)
            QDir().mkpath(QFileInfo(paths::resolve(viewFile(book))).path());
        tracked_.save(viewFile(book), tableText(bookTable(book).tab) + QStringLiteral("里的文字"), report);
    }
    try {
        writeSettings();
    } catch (const std::exception& e) {
        report.lines << ui::exceptionMessage(e) + '.';
        report.failed << settingsFile_;
    }
    tracked_.endClose(report, action);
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
