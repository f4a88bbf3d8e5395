#include "shell/notepad.h"

#include "common/file_stamp.h"
#include "common/fileerror.h"
#include "common/files.h"
#include "common/inifile.h"
#include "common/paths.h"
#include "common/recovery.h"
#include "shell/tables/working_folder.h"
#include "ui/comctrls.h"
#include "ui/dialogs.h"
#include "ui/menus.h"
#include "ui/screen_place.h"
#include "ui/services.h"
#include "ui/stdctrls.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The notepad's place in the settings file; the height's key is spelled "heigh".
constexpr IniKey<int> kTop{"weizhi", "top", 20};
constexpr IniKey<int> kLeft{"weizhi", "left", 10};
constexpr IniKey<int> kHeight{"weizhi", "heigh", 308};
constexpr IniKey<int> kWidth{"weizhi", "width", 355};

const QString noteFile = workfolder::stateFileReadPath(0);
const QString noteFileWritten = workfolder::stateFileWritePath(0);


} // namespace

TForm18::TForm18(const QString& settingsPath) : ui::Form("Form18"), settingsPath_(settingsPath)
{
    setCaption(QStringLiteral("简易纪事本"));
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    widget()->setFont(f);
    // The notepad never keeps the program running once the main window has closed.
    widget()->setAttribute(Qt::WA_QuitOnClose, false);

    auto* column = new QVBoxLayout(widget());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    MAKE(suiToolBar1, this);
    auto* row = new QHBoxLayout(suiToolBar1->widget());
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    column->addWidget(suiToolBar1->widget());

    MAKE(Memo1, this);
    Memo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(Memo1->widget(), 1);

    MAKE(suiStatusBar1, this, {});
    column->addWidget(suiStatusBar1->widget());

    // The standard edit actions act on the memo as its keys do; select all is reached by its
    // shortcut (Ctrl+A), which the memo itself provides.
    QPlainTextEdit* editor = Memo1->editor();
    auto place = [row](ui::Button* b, const char* caption, QKeySequence::StandardKey key) {
        b->widget()->setFixedSize(25, 25);
        row->addWidget(b->widget());
        b->setHint(QString::fromUtf8(caption).remove('&') + " (" + QKeySequence(key).toString(QKeySequence::NativeText) +
                   ")");
    };
    auto run = [editor](ui::EditCommand command) { return [editor, command] { ui::runEditCommand(editor, command); }; };
    place(MAKE(ToolButton1, suiToolBar1, QStringLiteral("剪"), ui::ButtonStyle::Flat), "剪切(&X)", QKeySequence::Cut);
    ToolButton1->onClick = run(ui::EditCommand::Cut);
    place(MAKE(ToolButton2, suiToolBar1, QStringLiteral("复"), ui::ButtonStyle::Flat), "复制(&C)", QKeySequence::Copy);
    ToolButton2->onClick = run(ui::EditCommand::Copy);
    place(MAKE(ToolButton3, suiToolBar1, QStringLiteral("粘"), ui::ButtonStyle::Flat), "粘贴(&V)", QKeySequence::Paste);
    ToolButton3->onClick = run(ui::EditCommand::Paste);
    row->addSpacing(8); // the separator
    place(MAKE(ToolButton4, suiToolBar1, QStringLiteral("撤"), ui::ButtonStyle::Flat), "撤销(&U)", QKeySequence::Undo);
    ToolButton4->onClick = run(ui::EditCommand::Undo);
    place(MAKE(ToolButton5, suiToolBar1, QStringLiteral("删"), ui::ButtonStyle::Flat), "删除(&D)", QKeySequence::Delete);
    ToolButton5->onClick = [editor] { editor->textCursor().removeSelectedText(); };
    row->addStretch(1);

    // Design bounds, before the stored position applies.
    moveTo(664, 422);
    setClientSize(355, 308);

    onCreate = [this] { FormCreate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    create();
}

TForm18::~TForm18() = default;

void TForm18::FormCreate()
{
    settings_ = std::make_unique<IniFile>(settingsPath_.isEmpty() ? paths::programFile("tcini.ini") : settingsPath_);
    setStayOnTop(true);
    // The stored values may be anything an INI file holds.
    const IniStep reading(*settings_);
    const int top = settings_->read(kTop);
    const int left = settings_->read(kLeft);
    const int height = settings_->read(kHeight);
    const int width = settings_->read(kWidth);
    // A first start (no stored place) opens in the lower right corner of the screen, where it
    // covers neither the main window's section tabs nor its toolbars.
    // A number far beyond any screen stands for "far off" (a rectangle of INT_MAX overflows):
    // placing the window brings it back on the screen either way.
    static constexpr int kFar = 1 << 24;
    const auto far = [](int v) { return std::clamp(v, -kFar, kFar); };
    placeOnScreen(QRect(far(left), far(top), far(width), far(height)), !settings_->holds(kLeft) && !settings_->holds(kTop));
    // The text is read last: a file that cannot be read leaves the memo empty, the notepad
    // placed, and the file itself untouched until the user types something.
    textState_ = TextState::Unreadable;
    textAtLoad_.clear();
    stampAtLoad_ = filestamp::of(noteFileWritten); // before reading: a change made meanwhile counts
    if (!files::exists(noteFile)) textState_ = TextState::Missing;
    Memo1->loadFromFile(noteFile);
    textState_ = TextState::Restored;
    textAtLoad_ = Memo1->text();
}

// Closing always succeeds: a notepad that could not save must never keep the user from
// closing it or from quitting the program.
void TForm18::FormClose(ui::CloseAction&) { save(); }

void TForm18::saveOnExit()
{
    if (visible()) save();
}

void TForm18::save()
{
    QStringList lines;
    bool recovered = false;
    const QString text = Memo1->text();
    const bool changed = text != textAtLoad_;
    // A text file that exists but could not be read is never written over, nor one that
    // another program changed (or made) on disk since it was read.
    if (textState_ == TextState::Unreadable) {
        if (changed) recovered = saveElsewhere(text, lines);
    } else if (filestamp::changedSince(noteFileWritten, stampAtLoad_)) {
        if (changed) {
            lines << QStringLiteral("%1 在 Velmora 运行期间被别的程序改过，没有覆盖它。").arg(noteFileWritten);
            recovered = saveElsewhere(text, lines);
        }
    } else if (changed || textState_ == TextState::Missing) {
        try {
            Memo1->saveToFile(noteFileWritten);
            textState_ = TextState::Restored;
            textAtLoad_ = text;
        } catch (const FileError& e) {
            lines << e.message() + '.';
            if (changed) recovered = saveElsewhere(text, lines);
        }
    }
    if (settings_) {
        try {
            IniStep edit = settings_->edit();
            const QRect outer = widget()->frameGeometry();
            edit.write(kTop, outer.y());
            edit.write(kLeft, outer.x());
            edit.write(kHeight, outer.height());
            edit.write(kWidth, outer.width());
            edit.commit();
        } catch (const FileError& e) {
            lines << e.message() + '.';
        }
    }
    if (lines.isEmpty()) return;
    ui::showFailures(lines, !recovered);
}

bool TForm18::saveElsewhere(const QString& text, QStringList& lines)
{
    try {
        const QString where = recovery::saveCopy(noteFileWritten, files::crlfText(text));
        lines << QStringLiteral("纪事本里的文字已另存为 %1").arg(where);
        // Kept: the next close writes or copies only what is typed after this.
        textAtLoad_ = text;
        if (textState_ == TextState::Missing) textState_ = TextState::Restored;
        return true;
    } catch (const FileError& e) {
        lines << e.message() + '.' << QStringLiteral("纪事本里的文字未能保存。");
        return false;
    }
}

// The stored place may come from another screen layout or be plain wrong: the size is kept
// between a usable minimum and the screen's free area, and the window goes where its whole
// title bar, close button included, lies on a screen (the one nearest to the stored place).
void TForm18::placeOnScreen(const QRect& stored, bool firstStart)
{
    static constexpr int minWidth = 160, minHeight = 120, titleHeight = 30;
    QScreen* nearest = nullptr;
    qint64 nearestDistance = 0;
    const auto distance = [&](const QRect& a) {
        const qint64 cx = qint64(stored.x()) + std::max(stored.width(), 0) / 2, cy = qint64(stored.y());
        const qint64 dx = cx < a.left() ? a.left() - cx : (cx > a.right() ? cx - a.right() : 0);
        const qint64 dy = cy < a.top() ? a.top() - cy : (cy > a.bottom() ? cy - a.bottom() : 0);
        return dx + dy;
    };
    for (QScreen* s : QGuiApplication::screens())
        if (!nearest || distance(s->availableGeometry()) < nearestDistance)
            nearest = s, nearestDistance = distance(s->availableGeometry());
    if (!nearest) { // no screen to measure against
        moveTo(stored.x(), stored.y());
        setClientSize(std::max(stored.width(), minWidth), std::max(stored.height(), minHeight));
        return;
    }
    const QRect area = nearest->availableGeometry();
    const int width = std::clamp(stored.width(), std::min(minWidth, area.width()), area.width());
    const int height = std::clamp(stored.height(), std::min(minHeight, area.height()), area.height());
    const QSize outer(width, height);

    QPoint at = firstStart ? ui::firstPlace(outer, Qt::BottomRightCorner) : stored.topLeft();
    if (!ui::titleBarOnScreen(at.x(), at.y(), width, titleHeight)) at = ui::placeInto(at.x(), at.y(), outer, area);
    moveTo(at.x(), at.y());
    setOuterSize(width, height); // the stored size is the window's outer size
}
