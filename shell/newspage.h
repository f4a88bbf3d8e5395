#pragma once
#include "ui/forms.h"

#include <memory>

class IniFile;

namespace ui {
class Button;
class CheckBox;
class Panel;
class WebBrowser;
} // namespace ui

// The news page: one fixed page of the product's web site inside the program.
class TForm13 : public ui::Form {
    Q_OBJECT
public:
    // `settingsPath`: the settings file; empty means Tcini.ini in the program folder.
    explicit TForm13(const QString& settingsPath = QString());
    ~TForm13() override;

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void suiButton3Click();

    ui::Panel* Panel1 = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::Panel* Panel3 = nullptr;
    ui::Panel* Panel4 = nullptr;
    ui::Panel* Panel5 = nullptr;
    ui::WebBrowser* WebBrowser1 = nullptr;
    ui::CheckBox* suiCheckBox1 = nullptr;
    ui::Button* suiButton3 = nullptr;

private:
    QString settingsPath_;
    std::unique_ptr<IniFile> settings_;
};
