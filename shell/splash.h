#pragma once
#include "ui/forms.h"

namespace ui {
class Image;
class Label;
class Timer;
} // namespace ui

// The splash window: a picture and the version, closed by a click or after 2500 ms.
// Closing only ends its modal run; it never ends the program, also for a second splash
// that is created and never shown. At start it shows while the main window is being built:
// showDuringStart puts it on screen and returns, waitUntilClosed runs it modally until it
// closes (a click made while the main window was built closes it then).
class TForm2 : public ui::Form {
    Q_OBJECT
public:
    TForm2();

    void showDuringStart();
    void waitUntilClosed();

    void Timer1Timer();
    void Image1Click();

    ui::Image* Image1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Timer* Timer1 = nullptr;
};
