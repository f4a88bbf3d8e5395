#pragma once
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

// The favourite editor, which the program creates at start-up and keeps until exit.

// Favourite editor: shown without blocking the main window; keeps its boxes between showings.
class TForm21 : public ui::Form {
    Q_OBJECT
public:
    TForm21();

    ui::Label* Label1 = nullptr;
    ui::Memo* edit1 = nullptr; // title, neither editable nor enabled
    ui::Label* Label2 = nullptr;
    ui::Memo* Memo1 = nullptr; // example
    ui::Label* Label3 = nullptr;
    ui::RichEdit* memo2 = nullptr; // metre
    ui::Button* suiButton1 = nullptr; // 修改
    ui::Button* suiButton2 = nullptr; // 退出
};
