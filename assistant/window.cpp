// Tonwick's window behaviour: start and exit, moving, rolling up, the two options.
#include "assistant/tonwick_form.h"

#include "common/files.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTextEdit>

namespace tonwick {
namespace {

const QString kPosition = QStringLiteral("位置");
const QString kEffects = QStringLiteral("效果");
const QString kListKeys[kBookCount] = {QStringLiteral("list"), QStringLiteral("list1"), QStringLiteral("list2"),
                                       QStringLiteral("list3")};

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
    for (Book book : kBooks) {
        pane(book)->loadFromFile(viewFile(book));
        paneRestored_[static_cast<int>(book)] = true;
    }
    // Filling a combo box selects nothing and loads nothing.
    for (Book book : kBooks) combo(book)->setItems(files::readList(tableText(bookTable(book).catalogue)));

    settings_ = std::make_unique<IniFile>(settingsFile_, QStringLiteral("shiwen.ini"));
    setStayOnTop(true);
    const int top = settings_->readInteger(kPosition, QStringLiteral("top"), 20);
    const int left = settings_->readInteger(kPosition, QStringLiteral("left"), 10);
    moveOntoScreen(left, top);
    // Selections set from code load nothing: each pane keeps the text of its view file.
    for (Book book : kBooks)
        combo(book)->setItemIndex(settings_->readInteger(kPosition, kListKeys[static_cast<int>(book)], 0));
    CheckBox1->setChecked(settings_->readBool(kEffects, QStringLiteral("check1"), false));
    CheckBox2->setChecked(settings_->readBool(kEffects, QStringLiteral("check2"), false));
}

void TForm1::moveOntoScreen(int left, int top)
{
    // A title bar that no screen shows enough of to grab is brought back onto the screen.
    const QRect titleBar(left, top, kWidth, kTitleHeight);
    bool reachable = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = screen->availableGeometry().intersected(titleBar);
        if (seen.width() >= 40 && seen.height() >= 10) reachable = true;
    }
    if (!reachable) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - kWidth));
            top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - kHeight));
        }
    }
    moveTo(left, top);
}

void TForm1::FormClose(ui::CloseAction&)
{
    // Closing always succeeds. Each file is saved whole or not at all; a failed save is
    // shown and costs none of the others. A pane that start-up did not restore is left
    // alone, and without a settings file (start-up stopped early) no setting is written.
    for (Book book : kBooks)
        if (paneRestored_[static_cast<int>(book)]) ui::dispatch([&] { pane(book)->saveToFile(viewFile(book)); });
    if (settings_) ui::dispatch([this] { writeSettings(); });
}

void TForm1::writeSettings()
{
    settings_->writeInteger(kPosition, QStringLiteral("top"), widget()->y());
    settings_->writeInteger(kPosition, QStringLiteral("left"), widget()->x());
    for (Book book : kBooks)
        settings_->writeInteger(kPosition, kListKeys[static_cast<int>(book)], combo(book)->itemIndex());
    settings_->writeBool(kEffects, QStringLiteral("check1"), CheckBox1->checked());
    settings_->writeBool(kEffects, QStringLiteral("check2"), CheckBox2->checked());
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

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The title bar moves the window. The move starts once the pressed mouse travels a
    // little, so that a double-click still reaches the picture boxes.
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == widget() && watched != widget()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = true;
            pressPos_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            pressed_ = false;
        } else if (event->type() == QEvent::MouseMove && pressed_) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            if ((at - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
                pressed_ = false;
                ui::dispatch([this] { Shape2MouseDown(); });
            }
        }
        return false;
    }
    return ui::Form::eventFilter(watched, event);
}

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
        if (command == EditCommand::Cut) Edit3->lineEdit()->cut();
        else if (command == EditCommand::Copy) Edit3->lineEdit()->copy();
        else Edit3->lineEdit()->paste();
    }
}

} // namespace tonwick
