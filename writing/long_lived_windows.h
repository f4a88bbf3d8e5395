#pragma once
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

#include <memory>

class TForm1;

// Favourite editor, created at start-up and kept until exit: shown without blocking the main
// window, owned by it (so it stays in front of it), and keeping its boxes between showings.
// It remembers the favourite it was filled from, and 修改 writes there, whatever the main
// window's list selects by then. What is typed in it is never dropped unasked: opening it
// again on the same favourite keeps the edits, and opening another favourite, closing it
// (退出, the title bar, Esc) or ending the program with edits not yet written asks 保存 /
// 不保存 / 取消 first.
class TForm21 : public ui::Form {
    Q_OBJECT
public:
    // `owner`: the main window's window.
    explicit TForm21(QWidget* owner = nullptr);

    // Fills the boxes from the favourite at `position` (all three files read first); a
    // position without a slot leaves the boxes and the memory as they were. Edits not yet
    // written stay where `position` is the favourite they belong to; for another favourite
    // the user is asked first, and 取消 keeps them.
    void fillFrom(TForm1& main, int position);
    // The favourites list was edited or cleared: the remembered favourite may be gone.
    void forget() { filledFrom_ = -1; }
    int filledFrom() const { return filledFrom_; }
    // Whether the example or the metre changed since they were filled or written.
    bool hasUnsavedChanges() const;
    // The program is ending: true when it may, after the user had 保存 or 不保存 for edits
    // not yet written; false for 取消.
    bool letProgramEnd();

    void FormClose(ui::CloseAction& action);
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
    enum class Answer { Save, Drop, Keep };
    Answer askAboutChanges();
    // What 修改 writes: the slot files of the remembered favourite, and the main window's
    // editors where they show it.
    void writeFavourite();
    void takeAsUnchanged();
    TForm1* main_ = nullptr;
    int filledFrom_ = -1;
    std::shared_ptr<const quint64> exampleChanges_, metreChanges_;
    quint64 exampleAtFill_ = 0, metreAtFill_ = 0;
};
