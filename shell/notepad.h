#pragma once
#include "ui/forms.h"

#include <memory>

class IniFile;

namespace ui {
class Button;
class Memo;
class Panel;
class StatusBar;
} // namespace ui

// The notepad: a small note window above all others, created once at start-up and hidden,
// not destroyed, when closed. Its text (Tem\00.dat) and position (weizhi keys) are kept by
// its close, and by saveOnExit() at program exit while it is shown.
class TForm18 : public ui::Form {
    Q_OBJECT
public:
    // `settingsPath`: the settings file; empty means tcini.ini in the program folder.
    explicit TForm18(const QString& settingsPath = QString());
    ~TForm18() override;

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    // Keeps text and position when the program ends while the notepad is shown.
    void saveOnExit();

    ui::Panel* suiToolBar1 = nullptr;
    ui::Button* ToolButton1 = nullptr; // cut
    ui::Button* ToolButton2 = nullptr; // copy
    ui::Button* ToolButton3 = nullptr; // paste
    ui::Button* ToolButton4 = nullptr; // undo
    ui::Button* ToolButton5 = nullptr; // delete
    ui::Memo* Memo1 = nullptr;
    ui::StatusBar* suiStatusBar1 = nullptr;

private:
    void save();
    void keepOnScreen();
    QString settingsPath_;
    std::unique_ptr<IniFile> settings_;
};
