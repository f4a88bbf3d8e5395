#pragma once
#include "ui/forms.h"

namespace ui {
class Button;
class Memo;
class Panel;
} // namespace ui

// The version history: "version.txt" of the working folder in a read-only pane.
class TForm14 : public ui::Form {
    Q_OBJECT
public:
    TForm14();

    void FormCreate();
    void suiButton1Click();

    ui::Panel* suiPanel1 = nullptr;
    ui::Memo* FlatMemo1 = nullptr;
    ui::Button* suiButton1 = nullptr;
};
