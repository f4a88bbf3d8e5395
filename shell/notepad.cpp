#include "shell/notepad.h"

#include "common/inifile.h"
#include "common/paths.h"
#include "shell/tables/working_folder.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const QString noteFile = workfolder::stateFileReadPath(0);
const QString noteFileWritten = workfolder::stateFileWritePath(0);

struct EditAction {
    const char* name;
    const char* glyph;
    const char* caption;
    QKeySequence::StandardKey key;
    void (QPlainTextEdit::*act)();
};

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

    suiToolBar1 = new ui::Panel(this, "suiToolBar1");
    auto* row = new QHBoxLayout(suiToolBar1->widget());
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    column->addWidget(suiToolBar1->widget());

    Memo1 = new ui::Memo(this, "Memo1");
    Memo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(Memo1->widget(), 1);

    suiStatusBar1 = new ui::StatusBar(this, "suiStatusBar1", {});
    column->addWidget(suiStatusBar1->widget());

    // The standard edit actions act on the memo; select all is reached by its shortcut
    // (Ctrl+A), which the memo itself provides.
    static const EditAction actions[] = {
        {"ToolButton1", "剪", "剪切(&X)", QKeySequence::Cut, &QPlainTextEdit::cut},
        {"ToolButton2", "复", "复制(&C)", QKeySequence::Copy, &QPlainTextEdit::copy},
        {"ToolButton3", "粘", "粘贴(&V)", QKeySequence::Paste, &QPlainTextEdit::paste},
        {"ToolButton4", "撤", "撤销(&U)", QKeySequence::Undo, &QPlainTextEdit::undo},
        {"ToolButton5", "删", "删除(&D)", QKeySequence::Delete, nullptr},
    };
    ui::Button** buttons[] = {&ToolButton1, &ToolButton2, &ToolButton3, &ToolButton4, &ToolButton5};
    for (int i = 0; i < 5; ++i) {
        const EditAction& a = actions[i];
        if (i == 3) row->addSpacing(8); // the separator
        auto* b = new ui::Button(suiToolBar1, a.name, QString::fromUtf8(a.glyph), ui::ButtonStyle::Flat);
        b->widget()->setFixedSize(25, 25);
        row->addWidget(b->widget());
        b->setHint(QString::fromUtf8(a.caption).remove('&') + " (" +
                   QKeySequence(a.key).toString(QKeySequence::NativeText) + ")");
        QPlainTextEdit* editor = Memo1->editor();
        if (a.act) b->onClick = [editor, act = a.act] { (editor->*act)(); };
        else b->onClick = [editor] { editor->textCursor().removeSelectedText(); };
        *buttons[i] = b;
    }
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
    const IniStep reading(*settings_);
    const int top = settings_->readInteger("weizhi", "top", 20);
    const int left = settings_->readInteger("weizhi", "left", 10);
    const int height = settings_->readInteger("weizhi", "heigh", 308);
    const int width = settings_->readInteger("weizhi", "width", 355);
    moveTo(left, top);
    setClientSize(width, height);
    keepOnScreen();
    Memo1->loadFromFile(noteFile);
}

void TForm18::FormClose(ui::CloseAction&) { save(); }

void TForm18::saveOnExit()
{
    if (visible()) ui::dispatch([this] { save(); });
}

void TForm18::save()
{
    Memo1->saveToFile(noteFileWritten);
    if (!settings_) return;
    IniStep writing(*settings_);
    settings_->writeInteger("weizhi", "top", widget()->y());
    settings_->writeInteger("weizhi", "left", widget()->x());
    settings_->writeInteger("weizhi", "heigh", widget()->height());
    settings_->writeInteger("weizhi", "width", widget()->width());
    writing.commit();
}

// A stored position from another screen layout may lie off every screen; the title bar must
// stay reachable.
void TForm18::keepOnScreen()
{
    const QRect titleBar(widget()->x(), widget()->y(), widget()->width(), 30);
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(titleBar)) return;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    const QRect area = primary->availableGeometry();
    const int left = std::clamp(widget()->x(), area.left(), std::max(area.left(), area.right() - widget()->width()));
    const int top = std::clamp(widget()->y(), area.top(), std::max(area.top(), area.bottom() - widget()->height()));
    moveTo(left, top);
}
