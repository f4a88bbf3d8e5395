#pragma once
#include "ui/forms.h"
#include "ui/stdctrls.h"

class TForm1;

// 设置动态链接页面: sets the link page of 动态链接 and opens it.
class TForm22 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm22(TForm1& main);

    void FormCreate();
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 取消

    ui::Panel* Shape1 = nullptr;
    ui::Panel* GroupBox1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Edit* FlatEdit5 = nullptr;
    ui::Button* suiButton1 = nullptr;
    ui::Button* suiButton2 = nullptr;

private:
    TForm1& main_;
};
