#pragma once
#include "ui/forms.h"

#include <functional>
#include <memory>

class IniFile;

namespace ui {
class Button;
class CheckBox;
class Image;
class Label;
class LinkLabel;
class RadioGroup;
} // namespace ui

// The start page: the user picks the section the main window opens on. Closing it, however
// it closes, shows the chosen section through `showSection` (0 to 11, the page position of a
// main-window section) and writes guide/visible and guide/item.
class TForm8 : public ui::Form {
    Q_OBJECT
public:
    using ShowSection = std::function<void(int section)>;
    // `settingsPath`: the settings file; empty means Tcini.ini in the program folder.
    explicit TForm8(ShowSection showSection, const QString& settingsPath = QString());
    ~TForm8() override;

    void FormCreate();
    void FormClose(ui::CloseAction& action);

    void FlatSpeedButton1Click();
    void FlatSpeedButton2Click();
    void FlatSpeedButton3Click();
    void FlatSpeedButton4Click();
    void FlatSpeedButton11Click();
    void FlatSpeedButton13Click();
    void FlatSpeedButton14Click();
    void FlatSpeedButton15Click();
    void FlatSpeedButton16Click();
    void FlatSpeedButton17Click();
    void suiURLLabel16Click();
    void suiURLLabel17Click();

    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::RadioGroup* suiRadioGroup1 = nullptr;
    ui::CheckBox* suiCheckBox1 = nullptr;
    ui::Button* FlatSpeedButton1 = nullptr;
    ui::Button* FlatSpeedButton2 = nullptr;
    ui::Button* FlatSpeedButton3 = nullptr;
    ui::Button* FlatSpeedButton4 = nullptr;
    ui::Button* FlatSpeedButton11 = nullptr;
    ui::Button* FlatSpeedButton13 = nullptr;
    ui::Button* FlatSpeedButton14 = nullptr;
    ui::Button* FlatSpeedButton15 = nullptr;
    ui::Button* FlatSpeedButton16 = nullptr;
    ui::Button* FlatSpeedButton17 = nullptr;
    ui::LinkLabel* suiURLLabel1 = nullptr;
    ui::LinkLabel* suiURLLabel2 = nullptr;
    ui::LinkLabel* suiURLLabel3 = nullptr;
    ui::LinkLabel* suiURLLabel4 = nullptr;
    ui::LinkLabel* suiURLLabel11 = nullptr;
    ui::LinkLabel* suiURLLabel13 = nullptr;
    ui::LinkLabel* suiURLLabel14 = nullptr;
    ui::LinkLabel* suiURLLabel15 = nullptr;
    ui::LinkLabel* suiURLLabel16 = nullptr;
    ui::LinkLabel* suiURLLabel17 = nullptr;

private:
    void choose(int section);

    ShowSection showSection_;
    QString settingsPath_;
    std::unique_ptr<IniFile> settings_;
};
