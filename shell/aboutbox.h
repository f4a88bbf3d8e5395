#pragma once
#include "ui/forms.h"

namespace ui {
class Button;
class Image;
class Label;
class Panel;
} // namespace ui

// The about box: logo picture, version, home-page and mail links, and two hidden hot spots
// that lead to the placeholder window TForm17.
class TForm12 : public ui::Form {
    Q_OBJECT
public:
    TForm12();

    void Label7Click();
    void Label6Click();
    void Panel1MouseDown();
    void Image2DblClick();
    void Image1Click();
    void Image3DblClick();
    void suiButton3Click();

    ui::Panel* Panel1 = nullptr;
    ui::Image* Image1 = nullptr;
    ui::Image* Image2 = nullptr;
    ui::Image* Image3 = nullptr;
    ui::Label* Label1 = nullptr; // logo
    ui::Label* Label2 = nullptr; // version
    ui::Label* Label4 = nullptr;
    ui::Label* Label5 = nullptr;
    ui::Label* Label6 = nullptr; // mail
    ui::Label* Label7 = nullptr; // home page
    ui::Button* suiButton3 = nullptr;
};

// The placeholder window behind the about box's hot spots.
class TForm17 : public ui::Form {
    Q_OBJECT
public:
    TForm17();
    ui::Label* Label1 = nullptr;
};
