#pragma once
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"

class TForm1;

// The add-favourite dialog: title, example lines and a formatted metre, added to the
// favourites in single add (确定) or batch add (添加, the dialog stays open).
class TForm4 : public ui::Form {
    Q_OBJECT
public:
    enum class Mode { Single, Batch };
    explicit TForm4(TForm1& main);
    static void open(TForm1& main, Mode mode);

    void suiButton1Click();       // 添加
    void suiButton3Click();       // 确定
    void FlatSpeedButton1Click(); // 清空
    void suiButton2Click();       // 退出

    ui::Label* Label1 = nullptr; // 标题
    ui::Memo* edit1 = nullptr;
    ui::Button* FlatSpeedButton1 = nullptr;
    ui::Label* Label2 = nullptr; // 例句
    ui::Memo* Memo1 = nullptr;
    ui::Label* Label3 = nullptr; // 格律
    ui::Panel* m = nullptr;      // the frame around the metre box
    ui::RichEdit* memo2 = nullptr;
    ui::Button* suiButton1 = nullptr; // 添加
    ui::Button* suiButton3 = nullptr; // 确定
    ui::Button* suiButton2 = nullptr; // 退出

private:
    bool checksPass();
    bool addFavourite();
    TForm1& main_;
};

// The favourites-list dialog: the titles as text. 确定 rewrites the list; every favourite that
// stays keeps its own example and metre.
class TForm6 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm6(TForm1& main);
    void FormActivate();
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 取消

    ui::Memo* suilistbox9 = nullptr;
    ui::Button* suiButton1 = nullptr;
    ui::Button* suiButton2 = nullptr;

private:
    TForm1& main_;
};

// The clear-favourites dialog: the favourites, their editors and their slot files go.
class TForm7 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm7(TForm1& main);
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 取消

    ui::Label* Label2 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Button* suiButton1 = nullptr;
    ui::Button* suiButton2 = nullptr;

private:
    TForm1& main_;
};
