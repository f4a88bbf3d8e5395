#pragma once
#include "ui/forms.h"
#include "ui/stdctrls.h"

// Tonwick's about box: shown modally over the window that opened it, made when it opens
// and gone when it closes.
namespace tonwick {

class TForm12 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm12(QWidget* owner = nullptr);

    static QString webAddress();
    static QString mailAddress();

    ui::Control* Shape1;
    ui::Control* Shape2;
    ui::Image* Image1;
    ui::Label* Label1; // "Ton"
    ui::Label* Label2; // "wick"
    ui::Label* Label3; // " Ver.2.1 "
    ui::Label* Label4; // notice
    ui::LinkLabel* suiURLLabel1;
    ui::Label* Label5;
    ui::Label* Label6;
    ui::Label* Label14; // mail
    ui::Button* suiButton1;

    void Label6Click();
    void suiButton3Click();

private:
    void centreOn(const QWidget* owner);
};

} // namespace tonwick
