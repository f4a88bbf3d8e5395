#pragma once
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/services.h"
#include "ui/stdctrls.h"
#include "writing/works_store.h"

class TForm1;

// The add-work dialog: a title, a category and a formatted content, checked and added to the
// works store. Opened in single add (确定 adds one work and closes) or batch add (添加 adds and
// the dialog stays open for the next one). It opens with whatever the clipboard holds pasted
// into its content box, which is how a draft is sent to the works.
class TForm3 : public ui::Form {
    Q_OBJECT
public:
    enum class Mode { Single, Batch };

    TForm3(TForm1& main, works::ShownWork& shown);

    // Creates the dialog, sets its mode, shows it modally and destroys it when it closes.
    static void open(TForm1& main, works::ShownWork& shown, Mode mode);

    void FormCreate();
    void FormActivate();
    void suiButton1Click(); // 添加
    void suiButton4Click(); // 确定
    void suiButton3Click(); // 清空
    void suiButton2Click(); // 退出

    // The formatting toolbar over the content box.
    void ToolButton1Click();  // 剪切
    void ToolButton2Click();  // 复制
    void ToolButton3Click();  // 粘贴
    void ToolButton12Click(); // 字体设置
    void ToolButton9Click();  // 加粗
    void ToolButton10Click(); // 倾斜
    void ToolButton11Click(); // 下划线
    void ToolButton20Click(); // 左对齐
    void ToolButton19Click(); // 居中对齐
    void ToolButton21Click(); // 右对齐
    void ToolButton8Click();  // 字体颜色
    void ToolButton13Click(); // 加大字体
    void ToolButton14Click(); // 减小字体
    void ToolButton6Click();  // 插入日期

    ui::Label* Label1 = nullptr; // 标题
    ui::Memo* edit1 = nullptr;
    ui::Label* Label2 = nullptr; // 分类
    ui::ComboBox* sz = nullptr;
    ui::Label* Label3 = nullptr; // 内容
    ui::Panel* FlatPanel1 = nullptr;
    ui::Panel* ToolBar2 = nullptr;
    ui::Button* ToolButton1 = nullptr;
    ui::Button* ToolButton2 = nullptr;
    ui::Button* ToolButton3 = nullptr;
    ui::Button* ToolButton12 = nullptr;
    ui::Button* ToolButton9 = nullptr;
    ui::Button* ToolButton10 = nullptr;
    ui::Button* ToolButton11 = nullptr;
    ui::Button* ToolButton20 = nullptr;
    ui::Button* ToolButton19 = nullptr;
    ui::Button* ToolButton21 = nullptr;
    ui::Button* ToolButton8 = nullptr;
    ui::Button* ToolButton13 = nullptr;
    ui::Button* ToolButton14 = nullptr;
    ui::Button* ToolButton6 = nullptr;
    ui::RichEdit* RichEdit1 = nullptr;
    ui::Button* suiButton1 = nullptr; // 添加
    ui::Button* suiButton4 = nullptr; // 确定
    ui::Button* suiButton3 = nullptr; // 清空
    ui::Button* suiButton2 = nullptr; // 退出
    ui::PopupMenu* PopupMenu1 = nullptr; // holds the three style marks, attached to nothing
    ui::MenuItem* N1 = nullptr;          // 加粗
    ui::MenuItem* N2 = nullptr;          // 倾斜
    ui::MenuItem* N3 = nullptr;          // 下划线

private:
    bool checksPass();
    bool addWork(); // false when nothing was added and the dialog should stay
    bool titleBoxHasFocus() const;

    TForm1& main_;
    works::ShownWork& shown_;
    ui::FontChoice font_;
    QColor colour_ = Qt::black;
};
