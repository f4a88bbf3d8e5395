#pragma once
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

class TForm1;

// Favourite editor, created at start-up and kept until exit: shown without blocking the main window; keeps its boxes between showings.
// It remembers the favourite it was filled from, and 修改 writes there, whatever the main
// window's list selects by then.
class TForm21 : public ui::Form {
    Q_OBJECT
public:
    TForm21();

    // Fills the boxes from the favourite at `position` (all three files read first); a
    // position without a slot leaves the boxes and the memory as they were.
    void fillFrom(TForm1& main, int position);
    // The favourites list was edited or cleared: the remembered favourite may be gone.
    void forget() { filledFrom_ = -1; }
    int filledFrom() const { return filledFrom_; }

    void suiButton1Click(); // 修改
    void suiButton2Click(); // 退出

    ui::Label* Label1 = nullptr;
    ui::Memo* edit1 = nullptr; // title, neither editable nor enabled
    ui::Label* Label2 = nullptr;
    ui::Memo* Memo1 = nullptr; // example
    ui::Label* Label3 = nullptr;
    ui::RichEdit* memo2 = nullptr; // metre
    ui::Button* suiButton1 = nullptr; // 修改
    ui::Button* suiButton2 = nullptr; // 退出

private:
    TForm1* main_ = nullptr;
    int filledFrom_ = -1;
};
