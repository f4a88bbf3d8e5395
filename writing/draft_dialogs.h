#pragma once
#include "ui/comctrls.h"
#include "ui/forms.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"

// The two dialogs of the composition toolbar that work on the drafts: renaming the draft
// tabs and counting a draft's characters. Each is made for one opening.

// 修改创作区分类: one tab name a line; the drafts stay where they are.
class TForm15 : public ui::Form {
    Q_OBJECT
public:
    explicit TForm15(ui::TabControl& draftTabs);

    void FormCreate();
    void suiButton1Click(); // 确定
    void suiButton2Click(); // 退出

    // The tab names a pane text gives: one a line, an empty last line gives none.
    static QStringList namesOf(const QString& paneText);
    static constexpr int draftCount = 8;

    ui::Label* Label1 = nullptr;
    ui::Viewer* flatmemo1 = nullptr;
    ui::Button* suiButton1 = nullptr;
    ui::Button* suiButton2 = nullptr;

private:
    ui::TabControl& tabs_;
};

// 字数统计: counts one draft's bytes in code page 936, two high bytes to a Chinese character,
// one visible ASCII byte to an English one.
class TForm16 : public ui::Form {
    Q_OBJECT
public:
    TForm16(const QStringList& tabNames, int shownTab, QList<ui::RichEdit*> drafts);

    void FormCreate();
    void FormActivate();
    void Button1Click();     // 统计
    void suiButton1Click(); // 关闭

    // The bytes of a text in code page 936: visible ASCII bytes (0x21 to 0x7E) and high
    // bytes (0x7F and above); a character the code page cannot hold is its "?".
    struct Count {
        int highBytes = 0;
        int latin = 0;
        int chinese() const { return highBytes / 2; }
    };
    static Count countOf(const QString& text);
    static QString chineseLine(int n);
    static QString latinLine(int n);

    ui::ComboBox* suiComboBox1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Label2 = nullptr;
    ui::Button* Button1 = nullptr;
    ui::Button* suiButton1 = nullptr;

private:
    QStringList tabNames_;
    int shownTab_;
    QList<ui::RichEdit*> drafts_;
};
