#pragma once
#include "common/file_stamp.h"
#include "ui/forms.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

class IniFile;

namespace ui {
class Button;
class Memo;
class Panel;
class StatusBar;
} // namespace ui

// The notepad: a small note window above all others, created once at start-up and hidden,
// not destroyed, when closed. Its text (Tem\00.dat, written only when it changed) and its
// place and outer size (weizhi keys) are kept by its close, and by saveOnExit() at program
// exit while it is shown. Its close never fails: what could not be saved is named, and
// typed text that cannot go into its file is saved beside it.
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
    bool saveElsewhere(const QString& text, QStringList& lines);
    void placeOnScreen(const QRect& stored, bool firstStart);
    QString settingsPath_;
    std::unique_ptr<IniFile> settings_;
    // Missing: no text file at start (the first close creates it). Unreadable: a file that
    // could not be read, never written over.
    enum class TextState { Restored, Missing, Unreadable };
    TextState textState_ = TextState::Missing;
    QString textAtLoad_;
    filestamp::Stamp stampAtLoad_; // the text file as it was read
};
