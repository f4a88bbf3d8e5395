#pragma once
#include "ui/forms.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"
#include "writing/works_store.h"

class TForm1;

// The works-list dialog: the titles of all eight categories as text, one pane a category.
// 应用 and 确定 rewrite the lists; every work that stays keeps its title and content.
class TForm5 : public ui::Form {
    Q_OBJECT
public:
    TForm5(TForm1& main, works::ShownWork& shown);

    void FormActivate();
    void szChange();
    void suiButton3Click(); // 应用
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 取消

    ui::ComboBox* sz = nullptr;
    QList<ui::Memo*> panes() const; // suilistbox2 to suilistbox9
    ui::Memo* suilistbox2 = nullptr;
    ui::Memo* suilistbox3 = nullptr;
    ui::Memo* suilistbox4 = nullptr;
    ui::Memo* suilistbox5 = nullptr;
    ui::Memo* suilistbox6 = nullptr;
    ui::Memo* suilistbox7 = nullptr;
    ui::Memo* suilistbox8 = nullptr;
    ui::Memo* suilistbox9 = nullptr;
    ui::Button* suiButton1 = nullptr; // 确定
    ui::Button* suiButton2 = nullptr; // 取消
    ui::Button* suiButton3 = nullptr; // 应用

private:
    void showPane(int index);
    TForm1& main_;
    works::ShownWork& shown_;
};

// The two clearing dialogs: the current category (TForm9) or all eight (TForm10). The works
// they clear are deleted, slot files included.
class ClearWorksDialog : public ui::Form {
    Q_OBJECT
public:
    ui::Label* Label2 = nullptr; // 注意：
    ui::Label* Label1 = nullptr; // the warning
    ui::Button* suiButton1 = nullptr; // 确定
    ui::Button* suiButton2 = nullptr; // 取消
    void suiButton2Click() { close(); }

protected:
    ClearWorksDialog(const QString& name, TForm1& main, works::ShownWork& shown, const QString& warning);
    // Empties the categories (1 to 8) in one change: lists, editors, list files, slot files.
    void clearCategories(const QList<int>& categories);
    TForm1& main_;
    works::ShownWork& shown_;
};

class TForm9 : public ClearWorksDialog {
    Q_OBJECT
public:
    TForm9(TForm1& main, works::ShownWork& shown);
    void suiButton1Click();
};

class TForm10 : public ClearWorksDialog {
    Q_OBJECT
public:
    TForm10(TForm1& main, works::ShownWork& shown);
    void suiButton1Click();
};

// The category-names dialog: one name a line, at most eight, none empty. 确定 puts them in the
// main window's category box and writes them to "Tem\22.dat" at once.
class TForm11 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm11(TForm1& main);

    void FormCreate();
    void FormActivate();
    void FormClose(ui::CloseAction& action);
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 退出

    ui::Viewer* FlatMemo1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::ComboBox* sz = nullptr; // hidden: the names and the main window's selection
    ui::Button* suiButton1 = nullptr;
    ui::Button* suiButton2 = nullptr;

private:
    TForm1& main_;
};
