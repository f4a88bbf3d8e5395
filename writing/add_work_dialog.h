#pragma once
#include "shell/form1.h"
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/services.h"
#include "ui/stdctrls.h"
#include "writing/works_store.h"

class TForm1;
namespace richtext { enum class Command; }

// The add-work dialog: a title, a category and a formatted content, checked and added to the
// works store. Opened in single add (确定 adds one work and closes) or batch add (添加 adds and
// the dialog stays open for the next one). It opens with whatever the clipboard holds pasted
// into its content box, which is how a draft is sent to the works.
class TForm3 : public ui::Form, public FormattingButtons {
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

    // A button of the formatting toolbar over the content box (writing/rich_text_toolbar.cpp).
    void toolbarCommand(richtext::Command command);

    ui::Label* Label1 = nullptr; // 标题
    ui::Memo* edit1 = nullptr;
    ui::Label* Label2 = nullptr; // 分类
    ui::ComboBox* sz = nullptr;
    ui::Label* Label3 = nullptr; // 内容
    ui::Panel* FlatPanel1 = nullptr;
    ui::Panel* ToolBar2 = nullptr;
    ui::Button* ToolButton6 = nullptr; // 插入日期, after the FormattingButtons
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
    void editFocusedBox(ui::EditCommand command);
    void chooseFont();
    void chooseColour();

    TForm1& main_;
    works::ShownWork& shown_;
    ui::FontChoice font_;
    QColor colour_ = Qt::black;
};
