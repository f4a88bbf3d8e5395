#pragma once
#include "ui/comctrls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/menus.h"
#include "ui/richedit.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"
#include "ui/web/webbrowser.h"
#include "ui/tracked_files.h"

#include <QSet>
#include <QStringList>
#include <QString>
#include <memory>

class IniFile;
class TForm18;
class TForm2;
class TForm21;
class ViewerPage;
enum class StartStep : int; // shell/form1_state.h
class QBoxLayout;
namespace draftCommands { enum class Style; }
namespace richtext { enum class Command; }
namespace library { struct LibraryList; }
namespace works { struct ShownWork; }

// What a run of the main window may leave out; the program uses the defaults, tests switch
// off the windows that would wait for a person.
struct Form1Options {
    bool splash = true;    // the splash shown at the start of FormCreate
    bool startPage = true; // the start page, when guide/visible asks for it
    bool newsPage = true;  // the news page at activation, when guide/visible1 asks for it
    QString settingsPath;  // empty: Tcini.ini in the program folder

    // No window that waits for a person (tests and benchmarks), on the given settings file.
    static Form1Options unattended(const QString& settingsPath)
    {
        return {false, false, false, settingsPath};
    }
};

// The thirteen formatting buttons that the works toolbar (ToolBar3) and the add-work dialog's
// toolbar both hold, under the names both windows give them; writing/rich_text_toolbar.cpp
// makes them.
struct FormattingButtons {
    ui::Button* ToolButton1 = nullptr;  // 剪切
    ui::Button* ToolButton2 = nullptr;  // 复制
    ui::Button* ToolButton3 = nullptr;  // 粘贴
    ui::Button* ToolButton12 = nullptr; // 字体设置
    ui::Button* ToolButton9 = nullptr;  // 加粗
    ui::Button* ToolButton10 = nullptr; // 倾斜
    ui::Button* ToolButton11 = nullptr; // 下划线
    ui::Button* ToolButton20 = nullptr; // 左对齐
    ui::Button* ToolButton19 = nullptr; // 居中对齐
    ui::Button* ToolButton21 = nullptr; // 右对齐
    ui::Button* ToolButton8 = nullptr;  // 字体颜色
    ui::Button* ToolButton13 = nullptr; // 加大字体
    ui::Button* ToolButton14 = nullptr; // 减小字体
};

// Velmora's main window: twelve sections in suiPageControl1. Components are named as the
// rest of the program knows them. Every handler is declared here, under the file that defines
// it; each is wired on the line after its component is created, in the layout of its section.
class TForm1 : public ui::Form, public FormattingButtons {
    Q_OBJECT
public:
    explicit TForm1(const Form1Options& options = Form1Options());
    ~TForm1() override;

    // The notepad, created by the program entry after this window (null until then).
    TForm18* notepad = nullptr;
    // The favourite editor, created by the program entry after the notepad (null until then).
    TForm21* favouriteEditor = nullptr;

    // Shows section 0 to 11 (page order); the start section and the start page use it.
    void showSection(int index);
    // Height of the pattern frame suiPanel2 while it is open.
    int patternFrameHeight() const;
    void setPatternFrameHeight(int height);

    // Groups of components in the order the settings keys and state files number them.
    struct TwinSet {
        ui::RadioButton* single;
        ui::RadioButton* oneAndHalf;
        ui::RadioButton* twice;
        ui::CheckBox* waterLines;
    };
    QList<ui::ListBox*> workLists() const;          // suiListBox2 to suiListBox9
    QList<ui::RichEdit*> drafts() const;            // r1 to r8
    QList<ui::Edit*> profileFields() const;         // q1 to q14
    QList<ui::Image*> avatarImages() const;         // im1, Im2 to Im20
    QList<ui::TabControl*> tabControlsByKey() const; // suiTabControl3, 2, 1, 4
    // The nine viewer pages in the order of their sections (library/viewer_page.h); the
    // first one's toolbar is the one the settings keep, the others follow it.
    const QList<ViewerPage*>& viewerPages() const { return viewerPages_; }
    QList<ui::Viewer*> viewers() const;             // the viewers of the nine pages
    QList<TwinSet> twinSets() const;                // the toolbars of the pages after the first
    // What the settings keep of a viewer page (library/viewer_page.cpp).
    struct ViewerPageState {
        ui::Viewer* viewer;
        ui::Panel* panel;
        int* settingsSize; // the size the settings held, before the size box clamps it
        int fontKey;       // font1 to font9
        int captionKey;    // text1 to text3, 0 for none
    };
    QList<ViewerPageState> viewerPageStates() const;
    QString settingsFilePath() const;

    // The last step of the last FormCreate that ran to its end (for exit and for tests).
    StartStep createdUpToStep() const { return createdUpTo_; }
    bool hasSettings() const { return settings_ != nullptr; }
    IniFile* settings() const { return settings_.get(); }
    const Form1Options& options() const { return options_; }
    // The window is built while the splash shows; this waits until the splash has closed (its
    // 2.5 s are up, or it was clicked). The program entry calls it before showing the window.
    void waitForSplash();
    // Puts the splash on screen (with the splash option, once per start).
    void showSplash();

    // ----- frame --------------------------------------------------------------------------
    ui::PageControl* suiPageControl1 = nullptr;
    ui::StatusBar* suiStatusBar1 = nullptr;
    ui::RadioGroup* suiRadioGroup1 = nullptr; // hidden carrier of the start section
    ui::CheckBox* CheckBox2 = nullptr;        // hidden: show the start page
    ui::CheckBox* CheckBox3 = nullptr;        // hidden: show the news page
    // The news page an activation offers opens once the activation has settled: a click on
    // the title bar's close button activates the window just before it closes it, and then
    // the close wins and nothing opens.
    ui::Timer* newsPageTimer = nullptr;
    ui::TabSheet* suiTabSheet1 = nullptr;     // 诗词创作
    ui::TabSheet* suiTabSheet2 = nullptr;     // 我的作品
    ui::TabSheet* suiTabSheet3 = nullptr;     // 学术理论
    ui::TabSheet* suiTabSheet6 = nullptr;     // 诗文鉴赏
    ui::TabSheet* suiTabSheet7 = nullptr;     // 中华散文 (tab hidden)
    ui::TabSheet* suiTabSheet8 = nullptr;     // 中华文库
    ui::TabSheet* suiTabSheet9 = nullptr;     // 成语词典 (tab hidden)
    ui::TabSheet* suiTabSheet10 = nullptr;    // 小说时代
    ui::TabSheet* suiTabSheet11 = nullptr;    // 常用典故
    ui::TabSheet* suiTabSheet4 = nullptr;     // 名家文集
    ui::TabSheet* suiTabSheet5 = nullptr;     // 常用信息
    ui::TabSheet* suiTabSheet12 = nullptr;    // 动态链接
    ui::MessageDialog* suiMessageDialog1 = nullptr; // works unlock warning
    ui::MessageDialog* suiMessageDialog2 = nullptr; // favourites unlock warning
    ui::MessageDialog* suiMessageDialog3 = nullptr; // imperial ci pattern not found
    ui::MessageDialog* suiMessageDialog4 = nullptr; // common ci tune not found

    // ----- 诗词创作: composition toolbar ---------------------------------------------------
    ui::Panel* Panel23 = nullptr;
    ui::Button* FlatSpeedButton8 = nullptr; // 快速保存
    ui::Button* t2 = nullptr;               // 页面设置
    ui::Button* p5 = nullptr;               // 打印文本
    ui::Button* s7 = nullptr;               // 修改分类 (draft tab names)
    ui::Button* w2 = nullptr;               // 字数统计
    ui::Button* n2 = nullptr;               // 添加收藏
    ui::Button* n35 = nullptr;              // 批量添加
    ui::Button* l3 = nullptr;               // 修改列表
    ui::Button* d3 = nullptr;               // 清除收藏
    ui::Button* v2 = nullptr;               // 保存收藏
    ui::CheckBox* m3 = nullptr;             // 锁定收藏内容
    ui::CheckBox* h1 = nullptr;             // 格律分行显示
    ui::CheckBox* MenuItem4 = nullptr;      // 显示动画轨迹
    ui::CheckBox* d1 = nullptr;             // 鼠标点击显示
    ui::Button* a7 = nullptr;               // 关于
    ui::Button* c4 = nullptr;               // 版本历史
    ui::Button* n10 = nullptr;              // 启动类型
    ui::Button* FlatSpeedButton6 = nullptr; // 最新消息
    ui::Button* FlatSpeedButton27 = nullptr; // Tonwick

    // ----- 诗词创作: left side panel (categories, lists, searches) ------------------------
    ui::SideChannel* suiSideChannel1 = nullptr;
    ui::Panel* suiPanel5 = nullptr; // 创作分类
    ui::ComboBox* suiComboBox1 = nullptr;
    ui::Panel* suiPanel6 = nullptr; // 分类列表
    ui::ListBox* suiListBox1 = nullptr;  // favourites
    ui::ListBox* suiListBox10 = nullptr; // 对联格律
    ui::ListBox* suiListBox11 = nullptr; // 律诗绝句
    ui::ListBox* suiListBox12 = nullptr; // 常用词谱
    ui::ListBox* suiListBox13 = nullptr; // 常用曲谱
    ui::ListBox* suiListBox14 = nullptr; // 钦定词谱 volumes 1-20
    ui::ListBox* suiListBox15 = nullptr; // 钦定词谱 volumes 21 on
    ui::Image* Image1 = nullptr;         // add-favourite picture
    ui::Image* Image2 = nullptr;         // its hover picture
    ui::Button* Button7 = nullptr;       // layout of mode 3, clicked from code only
    ui::Button* Button8 = nullptr;       // layout of mode 4, clicked from code only
    ui::Panel* suiPanel41 = nullptr;     // 查找钦定词谱
    ui::Edit* Edit7 = nullptr;
    ui::Button* FlatButton5 = nullptr;   // search volumes 1-25 (hidden)
    ui::Button* FlatButton7 = nullptr;   // 查找
    ui::CheckBox* suiCheckBox1 = nullptr; // 双击显示出处
    ui::Panel* suiPanel4 = nullptr;      // 查找常用词谱
    ui::Edit* Edit3 = nullptr;
    ui::Button* suiButton1 = nullptr;    // 查找

    // ----- 诗词创作: centre column (pattern frame, metre, drafts) -------------------------
    ui::Panel* Panel2 = nullptr;
    ui::Panel* suiPanel2 = nullptr; // pattern frame
    ui::Panel* suiPanel7 = nullptr;
    ui::Edit* FlatEdit1 = nullptr;  // pattern title line
    ui::Memo* edit1 = nullptr;      // favourite title
    ui::TabControl* suiTabControl3 = nullptr; // 释疑 例一..例五
    ui::RichEdit* RichEdit1 = nullptr;
    ui::RichEdit* RichEdit2 = nullptr;
    ui::RichEdit* RichEdit3 = nullptr;
    ui::RichEdit* RichEdit4 = nullptr;
    ui::RichEdit* RichEdit5 = nullptr;
    ui::RichEdit* RichEdit6 = nullptr;
    ui::TabControl* suiTabControl4 = nullptr; // 格律和例句 出处
    ui::RichEdit* RichEdit12 = nullptr;
    ui::RichEdit* RichEdit13 = nullptr;
    ui::Memo* Memo1 = nullptr;      // favourite example
    ui::Panel* suiPanel3 = nullptr; // metre panel
    ui::Edit* FlatEdit2 = nullptr;  // legend
    ui::RichEdit* RichEdit7 = nullptr; // pattern metre
    ui::RichEdit* RichEdit8 = nullptr; // favourite metre
    ui::Panel* suiPanel9 = nullptr; // line-broken metre panel
    ui::Edit* FlatEdit3 = nullptr;  // legend
    ui::RichEdit* richedit9 = nullptr;
    ui::Panel* Panel4 = nullptr;    // spacer beside suiPanel9
    ui::TabControl* suiTabControl2 = nullptr; // draft tabs
    ui::Panel* ToolBar2 = nullptr;  // rich-text toolbar over the drafts
    ui::Button* ToolButton99 = nullptr;
    ui::Button* ToolButton6 = nullptr;
    ui::Button* ToolButton7 = nullptr;
    ui::Button* ToolButton15 = nullptr;
    ui::Button* ToolButton17 = nullptr;
    ui::Button* ToolButton18 = nullptr;
    ui::Button* ToolButton23 = nullptr;
    ui::Button* ToolButton24 = nullptr;
    ui::Button* ToolButton26 = nullptr;
    ui::Button* ToolButton27 = nullptr;
    ui::Button* ToolButton28 = nullptr;
    ui::Button* ToolButton30 = nullptr;
    ui::Button* ToolButton31 = nullptr;
    ui::Button* ToolButton32 = nullptr;
    ui::RichEdit* r1 = nullptr;
    ui::RichEdit* r2 = nullptr;
    ui::RichEdit* r3 = nullptr;
    ui::RichEdit* r4 = nullptr;
    ui::RichEdit* r5 = nullptr;
    ui::RichEdit* r6 = nullptr;
    ui::RichEdit* r7 = nullptr;
    ui::RichEdit* r8 = nullptr;
    ui::Memo* zuopin = nullptr; // hidden carrier of the draft tab names
    // The drafts' context menus; N16 and MenuItem12 … MenuItem66 send r1 … r8 to the works.
    ui::PopupMenu* suiPopupMenu1 = nullptr;
    ui::PopupMenu* suiPopupMenu2 = nullptr;
    ui::PopupMenu* suiPopupMenu3 = nullptr;
    ui::PopupMenu* suiPopupMenu4 = nullptr;
    ui::PopupMenu* suiPopupMenu5 = nullptr;
    ui::PopupMenu* suiPopupMenu6 = nullptr;
    ui::PopupMenu* suiPopupMenu7 = nullptr;
    ui::PopupMenu* suiPopupMenu8 = nullptr;
    ui::MenuItem* N16 = nullptr;
    ui::MenuItem* MenuItem12 = nullptr;
    ui::MenuItem* MenuItem21 = nullptr;
    ui::MenuItem* MenuItem30 = nullptr;
    ui::MenuItem* MenuItem39 = nullptr;
    ui::MenuItem* MenuItem48 = nullptr;
    ui::MenuItem* MenuItem57 = nullptr;
    ui::MenuItem* MenuItem66 = nullptr;
    // The last bold, italic and underline state a toolbar gave (PopupMenu1, attached to nothing).
    ui::PopupMenu* PopupMenu1 = nullptr;
    ui::MenuItem* nn1 = nullptr; // 加粗
    ui::MenuItem* nn2 = nullptr; // 倾斜
    ui::MenuItem* nn3 = nullptr; // 下划线

    // ----- 诗词创作: right side panel (rhyme books) ---------------------------------------
    ui::SideChannel* suiSideChannel2 = nullptr;
    ui::TabControl* suiTabControl1 = nullptr; // 平水 词韵 曲韵 新韵
    ui::ComboBox* s1 = nullptr;
    ui::ComboBox* s2 = nullptr;
    ui::ComboBox* s3 = nullptr;
    ui::ComboBox* s4 = nullptr;
    ui::Panel* yun1 = nullptr; // 平声
    ui::RichEdit* pingsheng = nullptr;
    ui::Panel* yun2 = nullptr; // 仄声
    ui::RichEdit* zesheng = nullptr;
    ui::Panel* yun3 = nullptr; // 韵部
    ui::RichEdit* yunbu = nullptr;
    ui::Panel* Panel3 = nullptr; // the six size radios
    ui::RadioButton* suiRadioButton4 = nullptr; // 10
    ui::RadioButton* suiRadioButton5 = nullptr; // 13
    ui::RadioButton* suiRadioButton6 = nullptr; // 16
    ui::RadioButton* suiRadioButton7 = nullptr; // 19
    ui::RadioButton* suiRadioButton8 = nullptr; // 22
    ui::RadioButton* suiRadioButton9 = nullptr; // 25

    // ----- 我的作品 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel8 = nullptr;
    ui::Panel* suiPanel28 = nullptr; // 作品分类
    ui::ComboBox* sz = nullptr;
    ui::Memo* sz1 = nullptr;         // hidden carrier of the category names
    ui::Panel* suiPanel1 = nullptr;  // 我的作品
    ui::Image* Image3 = nullptr;
    ui::ListBox* suiListBox2 = nullptr;
    ui::ListBox* suiListBox3 = nullptr;
    ui::ListBox* suiListBox4 = nullptr;
    ui::ListBox* suiListBox5 = nullptr;
    ui::ListBox* suiListBox6 = nullptr;
    ui::ListBox* suiListBox7 = nullptr;
    ui::ListBox* suiListBox8 = nullptr;
    ui::ListBox* suiListBox9 = nullptr;
    ui::Panel* Panel24 = nullptr;    // works toolbar
    ui::Button* n4 = nullptr;        // 添加作品
    ui::Button* n34 = nullptr;       // 批量添加
    ui::Button* n6 = nullptr;        // 修改列表
    ui::Button* n15 = nullptr;       // 清除当前
    ui::Button* d5 = nullptr;        // 清除全部
    ui::Button* n13 = nullptr;       // 修改分类
    ui::Button* n11 = nullptr;       // 保存作品
    ui::CheckBox* m5 = nullptr;      // 锁定作品内容
    ui::Image* Image4 = nullptr;
    ui::Memo* edit2 = nullptr;       // work title
    ui::Panel* ToolBar3 = nullptr;   // rich-text toolbar over the work
    ui::Button* ToolButton156 = nullptr;
    ui::Button* ToolButton101 = nullptr;
    // ToolButton1 … ToolButton14: FormattingButtons
    ui::Button* ToolButton171 = nullptr;
    ui::Panel* suiPanel26 = nullptr;
    ui::RichEdit* RichEdit10 = nullptr; // work content
    ui::RichEdit* RichEdit11 = nullptr; // signature
    ui::SideChannel* suiSideChannel9 = nullptr;
    ui::Panel* suiPanel27 = nullptr; // 我的资料
    ui::Image* im1 = nullptr;
    ui::Image* Im2 = nullptr;
    ui::Image* Im3 = nullptr;
    ui::Image* Im4 = nullptr;
    ui::Image* Im5 = nullptr;
    ui::Image* Im6 = nullptr;
    ui::Image* Im7 = nullptr;
    ui::Image* Im8 = nullptr;
    ui::Image* Im9 = nullptr;
    ui::Image* Im10 = nullptr;
    ui::Image* Im11 = nullptr;
    ui::Image* Im12 = nullptr;
    ui::Image* Im13 = nullptr;
    ui::Image* Im14 = nullptr;
    ui::Image* Im15 = nullptr;
    ui::Image* Im16 = nullptr;
    ui::Image* Im17 = nullptr;
    ui::Image* Im18 = nullptr;
    ui::Image* Im19 = nullptr;
    ui::Image* Im20 = nullptr;
    ui::Button* FlatButton3 = nullptr; // 修改 (avatar)
    ui::Edit* q1 = nullptr;
    ui::Edit* q2 = nullptr;
    ui::Edit* q3 = nullptr;
    ui::Edit* q4 = nullptr;
    ui::Edit* q5 = nullptr;
    ui::Edit* q6 = nullptr;
    ui::Edit* q7 = nullptr;
    ui::Edit* q8 = nullptr;
    ui::Edit* q9 = nullptr;
    ui::Edit* q10 = nullptr;
    ui::Edit* q11 = nullptr;
    ui::Edit* q12 = nullptr;
    ui::Edit* q13 = nullptr;
    ui::Edit* q14 = nullptr;

    // ----- 学术理论 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel3 = nullptr;
    ui::Panel* suiPanel10 = nullptr; // 常识分类
    ui::ComboBox* suiComboBox2 = nullptr;
    ui::Panel* suiPanel11 = nullptr; // 诗词常识
    ui::TreeView* suiTreeView3 = nullptr; // 诗词常识
    ui::TreeView* suiTreeView1 = nullptr; // 对联常识
    ui::Panel* suiPanel12 = nullptr; // viewer panel (caption text1)
    ui::Panel* Panel25 = nullptr;
    ui::Viewer* memo2 = nullptr;
    ui::Button* FlatSpeedButton9 = nullptr;
    ui::Button* FlatSpeedButton10 = nullptr;
    ui::Button* FlatSpeedButton11 = nullptr;
    ui::Button* FlatSpeedButton12 = nullptr;
    ui::Button* FlatSpeedButton13 = nullptr;
    ui::SpinEdit* SpinEdit2 = nullptr;
    ui::RadioButton* n33 = nullptr; // 单倍行距
    ui::RadioButton* n38 = nullptr; // 1.5倍行距
    ui::RadioButton* n39 = nullptr; // 双倍行距
    ui::CheckBox* n44 = nullptr;    // 显示水线

    // ----- 诗文鉴赏 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel4 = nullptr;
    ui::Panel* suiPanel13 = nullptr; // 鉴赏分类
    ui::ComboBox* suiComboBox3 = nullptr;
    ui::Panel* suiPanel14 = nullptr;
    ui::ListBox* ListBox1 = nullptr;  // 唐诗鉴赏
    ui::ListBox* ListBox2 = nullptr;  // 宋词鉴赏
    ui::ListBox* ListBox4 = nullptr;  // 楹联鉴赏
    ui::ListBox* ListBox7 = nullptr;  // 元曲鉴赏
    ui::ListBox* ListBox9 = nullptr;  // the fifth collection
    ui::ListBox* ListBox10 = nullptr; // 红楼梦诗词鉴赏
    ui::ListBox* ListBox5 = nullptr;  // hidden spare list
    ui::Panel* suiPanel35 = nullptr;  // 查找作者 (唐诗鉴赏)
    ui::Edit* Edit5 = nullptr;
    ui::Button* FlatButton1 = nullptr;
    ui::Panel* suiPanel36 = nullptr;  // 查找作者 (宋词鉴赏)
    ui::Edit* Edit4 = nullptr;
    ui::Button* FlatButton2 = nullptr;
    ui::Button* Button1 = nullptr; // =listbox1
    ui::Button* Button2 = nullptr; // =listbox2
    ui::Button* Button3 = nullptr; // =listbox4
    ui::Button* Button6 = nullptr; // 元曲鉴赏 twin
    ui::Panel* suiPanel15 = nullptr;
    ui::Panel* Panel43 = nullptr;
    ui::Viewer* memo3 = nullptr;
    ui::Button* FlatSpeedButton7 = nullptr;
    ui::Button* FlatSpeedButton14 = nullptr;
    ui::Button* FlatSpeedButton15 = nullptr;
    ui::Button* FlatSpeedButton16 = nullptr;
    ui::Button* FlatSpeedButton17 = nullptr;
    ui::SpinEdit* SpinEdit1 = nullptr;
    ui::RadioButton* ra1 = nullptr;
    ui::RadioButton* ra2 = nullptr;
    ui::RadioButton* ra3 = nullptr;
    ui::CheckBox* ra4 = nullptr;

    // ----- 中华散文 (tab hidden) -----------------------------------------------------------
    ui::SideChannel* suiSideChannel5 = nullptr;
    ui::Panel* suiPanel16 = nullptr;
    ui::Panel* suiPanel17 = nullptr;
    ui::Panel* Panel29 = nullptr;
    ui::Viewer* memo4 = nullptr;
    ui::Button* FlatSpeedButton18 = nullptr;
    ui::Button* FlatSpeedButton19 = nullptr;
    ui::Button* FlatSpeedButton20 = nullptr;
    ui::Button* FlatSpeedButton21 = nullptr;
    ui::Button* FlatSpeedButton22 = nullptr;
    ui::SpinEdit* SpinEdit3 = nullptr;
    ui::RadioButton* rr1 = nullptr;
    ui::RadioButton* rr2 = nullptr;
    ui::RadioButton* rr3 = nullptr;
    ui::CheckBox* rr4 = nullptr;
    ui::Button* FlatSpeedButton61 = nullptr; // previous
    ui::Button* FlatSpeedButton60 = nullptr; // next

    // ----- 中华文库 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel11 = nullptr;
    ui::Panel* suiPanel8 = nullptr; // 名著导读
    ui::TreeView* suiTreeView4 = nullptr;
    ui::Panel* suiPanel34 = nullptr; // viewer panel (caption text2)
    ui::Panel* Panel31 = nullptr;
    ui::Viewer* memo8 = nullptr;
    ui::Button* FlatSpeedButton23 = nullptr;
    ui::Button* FlatSpeedButton24 = nullptr;
    ui::Button* FlatSpeedButton25 = nullptr;
    ui::Button* FlatSpeedButton31 = nullptr;
    ui::Button* FlatSpeedButton32 = nullptr;
    ui::SpinEdit* SpinEdit7 = nullptr;
    ui::RadioButton* rrr1 = nullptr;
    ui::RadioButton* rrr2 = nullptr;
    ui::RadioButton* rrr3 = nullptr;
    ui::CheckBox* rrr4 = nullptr;

    // ----- 成语词典 (tab hidden) -----------------------------------------------------------
    ui::SideChannel* suiSideChannel7 = nullptr;
    ui::Panel* suiPanel23 = nullptr;
    ui::Panel* suiPanel24 = nullptr;
    ui::Panel* Panel33 = nullptr;
    ui::Viewer* memo6 = nullptr;
    ui::Button* FlatSpeedButton33 = nullptr;
    ui::Button* FlatSpeedButton34 = nullptr;
    ui::Button* FlatSpeedButton35 = nullptr;
    ui::Button* FlatSpeedButton36 = nullptr;
    ui::Button* FlatSpeedButton37 = nullptr;
    ui::SpinEdit* SpinEdit5 = nullptr;
    ui::RadioButton* rw1 = nullptr;
    ui::RadioButton* rw2 = nullptr;
    ui::RadioButton* rw3 = nullptr;
    ui::CheckBox* rw4 = nullptr;
    ui::Button* FlatSpeedButton63 = nullptr; // previous
    ui::Button* FlatSpeedButton62 = nullptr; // next

    // ----- 小说时代 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel13 = nullptr;
    ui::Button* FlatSpeedButton75 = nullptr; // 后退
    ui::Button* FlatSpeedButton76 = nullptr; // 前进
    ui::Button* FlatSpeedButton28 = nullptr; // 刷新
    ui::WebBrowser* WebBrowser2 = nullptr;
    ui::Panel* suiPanel43 = nullptr; // hidden panel with memo10 and its toolbar
    ui::Panel* Panel35 = nullptr;
    ui::Viewer* memo10 = nullptr;
    ui::Button* FlatSpeedButton38 = nullptr;
    ui::Button* FlatSpeedButton39 = nullptr;
    ui::Button* FlatSpeedButton40 = nullptr;
    ui::Button* FlatSpeedButton41 = nullptr;
    ui::Button* FlatSpeedButton42 = nullptr;
    ui::SpinEdit* SpinEdit9 = nullptr;
    ui::RadioButton* rww1 = nullptr;
    ui::RadioButton* rww2 = nullptr;
    ui::RadioButton* rww3 = nullptr;
    ui::CheckBox* rww4 = nullptr;

    // ----- 常用典故 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel6 = nullptr;
    ui::Panel* suiPanel21 = nullptr;
    ui::ListBox* ListBox3 = nullptr;
    ui::Button* Button4 = nullptr; // =listbox3
    ui::Panel* suiPanel20 = nullptr;
    ui::Panel* Panel37 = nullptr;
    ui::Viewer* memo5 = nullptr;
    ui::Button* FlatSpeedButton43 = nullptr;
    ui::Button* FlatSpeedButton44 = nullptr;
    ui::Button* FlatSpeedButton45 = nullptr;
    ui::Button* FlatSpeedButton46 = nullptr;
    ui::Button* FlatSpeedButton47 = nullptr;
    ui::SpinEdit* SpinEdit4 = nullptr;
    ui::RadioButton* rd1 = nullptr;
    ui::RadioButton* rd2 = nullptr;
    ui::RadioButton* rd3 = nullptr;
    ui::CheckBox* rd4 = nullptr;
    ui::Button* FlatSpeedButton67 = nullptr; // previous
    ui::Button* FlatSpeedButton66 = nullptr; // next

    // ----- 名家文集 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel12 = nullptr;
    ui::Panel* suiPanel37 = nullptr;
    ui::TreeView* suiTreeView2 = nullptr;
    ui::Panel* suiPanel40 = nullptr; // author search
    ui::Edit* Edit6 = nullptr;
    ui::Button* FlatButton4 = nullptr;
    ui::Panel* suiPanel39 = nullptr; // viewer panel
    ui::Panel* Panel39 = nullptr;
    ui::Viewer* memo9 = nullptr;
    ui::Button* FlatSpeedButton48 = nullptr;
    ui::Button* FlatSpeedButton49 = nullptr;
    ui::Button* FlatSpeedButton50 = nullptr;
    ui::Button* FlatSpeedButton51 = nullptr;
    ui::Button* FlatSpeedButton52 = nullptr;
    ui::SpinEdit* SpinEdit8 = nullptr;
    ui::RadioButton* rdd1 = nullptr;
    ui::RadioButton* rdd2 = nullptr;
    ui::RadioButton* rdd3 = nullptr;
    ui::CheckBox* rdd4 = nullptr;

    // ----- 常用信息 ------------------------------------------------------------------------
    ui::SideChannel* suiSideChannel10 = nullptr;
    ui::Panel* suiPanel29 = nullptr;
    ui::ListBox* ListBox6 = nullptr;
    ui::Button* Button5 = nullptr; // =listbox6
    ui::Panel* suiPanel31 = nullptr; // viewer panel (caption text3)
    ui::Panel* Panel41 = nullptr;
    ui::Viewer* memo7 = nullptr;
    ui::Button* FlatSpeedButton53 = nullptr;
    ui::Button* FlatSpeedButton54 = nullptr;
    ui::Button* FlatSpeedButton55 = nullptr;
    ui::Button* FlatSpeedButton56 = nullptr;
    ui::Button* FlatSpeedButton57 = nullptr;
    ui::SpinEdit* SpinEdit6 = nullptr;
    ui::RadioButton* rddd1 = nullptr;
    ui::RadioButton* rddd2 = nullptr;
    ui::RadioButton* rddd3 = nullptr;
    ui::CheckBox* rddd4 = nullptr;
    ui::Button* FlatSpeedButton69 = nullptr; // previous
    ui::Button* FlatSpeedButton68 = nullptr; // next

    // ----- 动态链接 ------------------------------------------------------------------------
    ui::Panel* Panel22 = nullptr;            // web toolbar
    ui::Button* FlatSpeedButton72 = nullptr; // 后退
    ui::Button* FlatSpeedButton73 = nullptr; // 前进
    ui::Label* Label16 = nullptr;            // 地址
    ui::Edit* FlatEdit5 = nullptr;           // address box
    ui::Button* FlatButton6 = nullptr;       // hidden go button
    ui::Edit* FlatEdit6 = nullptr;           // hidden link page address
    ui::Button* FlatSpeedButton4 = nullptr;  // 刷新
    ui::Button* FlatSpeedButton3 = nullptr;  // 停止
    ui::Button* FlatSpeedButton5 = nullptr;  // 主页
    ui::Button* FlatSpeedButton26 = nullptr; // 纪事
    ui::Button* FlatSpeedButton29 = nullptr; // Velmora主页
    ui::Button* FlatSpeedButton1 = nullptr;  // 设置
    ui::WebBrowser* WebBrowser1 = nullptr;

    // ===== Handlers, grouped by the file that defines them ==================================

    // shell/form1_lifecycle.cpp: the life of the window
    void FormCreate();
    void FormActivate();
    void FormClose(ui::CloseAction& action);
    void suiRadioGroup1Click();
    void newsPageTimerTimer();
    // The view of the first category: where every start begins, and where a window whose
    // composition view was never stored stays.
    void showFirstStartView();

    // shell/auxiliary_commands.cpp: side-panel preferences, the auxiliary windows
    void MenuItem4Click();
    void D1Click();
    void FlatSpeedButton27Click();
    void A7Click(); // about box
    void C4Click(); // version history
    void N10Click();             // start page
    void FlatSpeedButton6Click(); // news page
    // The twelve side panels the two preferences act on (suiSideChannel13 is not one of them).
    QList<ui::SideChannel*> managedSideChannels() const;

    // metre/composition_mode.cpp: view modes, the pattern frame's tabs, the line-broken metre
    void suiComboBox1Change();
    void Button7Click();
    void Button8Click();
    void H1Click();
    void suiTabControl3Change();
    void suiTabControl4Change();
    void suiListBox14DblClick();
    void suiListBox15DblClick();
    // Brings the composition controls into the states of view mode 0 to 6 without touching
    // the combo. A frame height below 0 takes the mode's own.
    void showMode(int mode, int frameHeight = -1);

    // metre/pattern_entries.cpp: the pattern books' lists and their catalogue files
    QList<std::pair<ui::ListBox*, QString>> patternCatalogues() const; // suiListBox10 … suiListBox15
    // A first start: an empty title line names the highlighted couplet row, as its click would.
    void nameFirstStartPatternRow();
    void suiListBox10Click();
    void suiListBox11Click();
    void suiListBox12Click();
    void suiListBox13Click();
    void suiListBox14Click();
    void suiListBox15Click();

    // metre/pattern_searches.cpp: name searches
    void suiButton1Click();
    void FlatButton5Click();
    void FlatButton7Click();

    // metre/rhyme_handlers.cpp: the rhyme books
    void suiTabControl1Change();
    void s1Change();
    void s2Change();
    void s3Change();
    void s4Change();
    void suiRadioButton4Click();
    void suiRadioButton5Click();
    void suiRadioButton6Click();
    void suiRadioButton7Click();
    void suiRadioButton8Click();
    void suiRadioButton9Click();
    // The ticked size radio's size over the three views, as a restored window shows them.
    void showTickedRhymeSize();
    // The panels of the group the restored tab's box names, where its groups choose them.
    void showRestoredRhymeGroup();

    // writing/drafts.cpp: the rich-text toolbars (writing/rich_text_toolbar.cpp; each acts on
    // its own section's editor), quick save, page setup, printing, the draft dialogs, sending
    // a draft to the works
    void richTextCommand(const ui::Panel* toolbar, richtext::Command command); // a toolbar's button
    void toggleBold(const ui::Panel* toolbar);
    void toggleItalic(const ui::Panel* toolbar);
    void toggleUnderline(const ui::Panel* toolbar);
    void alignLeft(const ui::Panel* toolbar);
    void alignCentre(const ui::Panel* toolbar);
    void alignRight(const ui::Panel* toolbar);
    void growFont(const ui::Panel* toolbar);
    void shrinkFont(const ui::Panel* toolbar);
    void chooseFont(const ui::Panel* toolbar);
    void chooseColour(const ui::Panel* toolbar);
    // The names the window's layout gives the toolbars' handlers
    void ToolButton9Click(const ui::Panel* toolbar);  // 加粗
    void ToolButton10Click(const ui::Panel* toolbar); // 倾斜
    void ToolButton11Click(const ui::Panel* toolbar); // 下划线
    void ToolButton20Click(const ui::Panel* toolbar); // 左对齐
    void ToolButton19Click(const ui::Panel* toolbar); // 居中对齐
    void ToolButton21Click(const ui::Panel* toolbar); // 右对齐
    void ToolButton13Click(const ui::Panel* toolbar); // 加大字体
    void ToolButton14Click(const ui::Panel* toolbar); // 减小字体
    void ToolButton17Click(const ui::Panel* toolbar); // 字体设置
    void ToolButton30Click(const ui::Panel* toolbar); // 字体颜色
    void editAction(ui::RichEdit* editor, ui::EditCommand command);
    void quickSaveDrafts();   // 快速保存
    void ToolButton88Click(); // the layout's name of quickSaveDrafts
    void T2Click();           // 页面设置
    void P5Click();           // 打印文本
    void S7Click();           // 修改分类
    void W2Click();           // 字数统计
    void FlatButton3Click();  // 修改 (avatar)
    void N16Click();
    void MenuItem12Click();
    void MenuItem21Click();
    void MenuItem30Click();
    void MenuItem39Click();
    void MenuItem48Click();
    void MenuItem57Click();
    void MenuItem66Click();
    void r1MouseMove(QPoint at);
    ui::RichEdit* shownDraft() const;
    ui::RichEdit* toolbarEditor(const ui::Panel* toolbar) const;

    // library/web_sections.cpp: the browser commands of 动态链接 and 小说时代
    void FlatButton6Click();        // hidden go button: WebBrowser1 to the address box
    void FlatSpeedButton72Click();  // 后退 (动态链接)
    void FlatSpeedButton73Click();  // 前进 (动态链接)
    void FlatSpeedButton75Click();  // 后退 (小说时代)
    void FlatSpeedButton76Click();  // 前进 (小说时代)
    void FlatSpeedButton4Click(ui::WebBrowser* browser); // 刷新 of the section's own browser
    void FlatSpeedButton3Click();   // 停止
    void FlatSpeedButton5Click();   // 主页
    void FlatSpeedButton29Click();  // Velmora主页
    void FlatSpeedButton1Click();   // 设置 (link page)

    // writing/works.cpp: the works section: reading and saving a work, the date line, the add
    // picture, the openers of the works dialogs
    void suiListBox2Click();
    void suiListBox3Click();
    void suiListBox4Click();
    void suiListBox5Click();
    void suiListBox6Click();
    void suiListBox7Click();
    void suiListBox8Click();
    void suiListBox9Click();
    void N11Click();            // 保存作品
    void ToolButton171Click();  // 插入日期
    void Image3MouseMove();
    void showIdleAddPicture();   // the works' add picture back to its idle form
    void suiListBox9MouseMove(); // the layout's name of showIdleAddPicture
    void Image4Click();
    void N4Click();  // 添加作品
    void N34Click(); // 批量添加
    void N6Click();  // 修改列表
    void N13Click(); // 修改分类
    void N15Click(); // 清除当前
    void D5Click();  // 清除全部
    void showSelectedWork(int category);
    bool saveShownWork();    // false: nothing to save to (said), or not saved
    bool leaveChangedWork(); // asks 保存 / 不保存 / 取消 for unsaved changes; false: stay
    void adoptRestoredWork(); // start-up: the highlighted entry of the shown list is the work shown
    // The work the works editors were last filled from; 保存作品 writes there (made by buildWorks).
    std::shared_ptr<works::ShownWork> shownWork;

    // writing/favourites.cpp: the favourites view: showing, saving and editing a favourite,
    // the openers of the favourite dialogs
    void Image2Click(); // also 添加收藏
    void N35Click();    // 批量添加
    void L3Click();     // 修改列表
    void D3Click();     // 清除收藏
    void suiListBox1Click();
    void suiListBox1DblClick();
    void V2Click();     // 保存收藏
    void showFavouritesView();
    // The window's close asks the favourite editor first: false when the user keeps its
    // unwritten edits (取消) or they could not be written.
    bool favouriteEditorLetsProgramEnd();

    // writing/locks_and_drafts.cpp: content locks, draft tabs, work categories
    void M3Click();
    void M5Click();
    void suiTabControl2Change();
    void szChange();
    void Image1MouseMove();

    // library/appreciation.cpp: the appreciation collections, their lists and author searches
    void suiComboBox3Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void ListBox9Click();
    void ListBox10Click();
    void FlatButton1Click();
    void FlatButton2Click();
    // library/authors_collections.cpp: the collection tree and its author search
    void captionRestoredViewers(); // start-up: caption bars without a key name what their viewer shows
    void suiTreeView2Change();
    void FlatButton4Click();
    // library/viewer_options.cpp: the spacing radios every viewer page shares, and the notepad
    // button (a page's own toolbar buttons, size box and water-line box are the page's:
    // library/viewer_page.h)
    void N33Click();
    void N38Click();
    void N39Click();
    void FlatSpeedButton26Click();

    // library/reading_sections.cpp: the theory trees, the classics tree, the allusion and
    // information lists, and the entry-stepping buttons
    void suiComboBox2Change();
    void suiTreeView3Change();
    void suiTreeView1Change();
    void suiTreeView4Change();
    void Button4Click();
    void Button5Click();
    void FlatSpeedButton61Click(); // 中华散文: previous and next of ListBox2
    void FlatSpeedButton60Click();
    void FlatSpeedButton63Click(); // 成语词典: previous and next of ListBox4
    void FlatSpeedButton62Click();
    void FlatSpeedButton67Click(); // 常用典故: previous and next of ListBox3
    void FlatSpeedButton66Click();
    void FlatSpeedButton69Click(); // 常用信息: previous and next of ListBox6
    void FlatSpeedButton68Click();
    void showKnowledgeLeaf(const ui::TreeView* tree);
    void showListRow(const ui::ListBox* list, const library::LibraryList& rows, ui::Panel* panel, ui::Viewer* viewer);
    void stepList(ui::ListBox* list, ui::Button* twin, int delta);

private:
    // ===== Layout of the sections, grouped by the file that builds them ====================
    // Each builder creates its components and wires their handlers.

    // shell/form1.cpp: page control, status bar, start-section carrier, the lock messages
    void buildFrame();
    // shell/section_composition.cpp: the composition toolbar and the places of its parts
    void buildComposition();
    // metre/composition_layout.cpp
    void buildPatternBrowser(QBoxLayout* into); // left side panel: categories, lists, searches
    void buildPatternFrame(QBoxLayout* into);   // pattern frame suiPanel2 and metre panel suiPanel3
    void buildLineBrokenMetre(QBoxLayout* into); // suiPanel9 and its spacer Panel4
    void buildRhymeBooks(QBoxLayout* into);     // right side panel
    // writing/drafts_layout.cpp
    void buildDrafts(QBoxLayout* into);
    void buildDraftMenu(ui::RichEdit* draft, ui::PopupMenu* menu, const std::function<ui::MenuItem*()>& addSend);
    // writing/drafts.cpp
    ui::RichEdit* formattingTarget(const ui::Panel* toolbar) const;
    void toggleStyle(const ui::Panel* toolbar, draftCommands::Style style, ui::MenuItem* state);
    void align(const ui::Panel* toolbar, Qt::Alignment a);
    void sendToWorks(ui::RichEdit* draft);
    // writing/works_layout.cpp
    void buildWorks();
    // library/reading_layout.cpp
    void buildTheory();
    void buildProse();
    void buildClassics();
    void buildIdioms();
    void buildAllusions();
    void buildInformation();
    // library/appreciation.cpp
    void buildAppreciation();
    // library/authors_collections.cpp
    void buildCollections();
    // library/web_layout.cpp
    void buildNovel();
    void buildLinks();
    // library/viewer_page.cpp: the viewer page of the section on `sheet`, its panel not yet
    // in a layout; it takes its place in viewerPages().
    ViewerPage* buildViewerPage(ui::TabSheet* sheet);
    // Start-up: the size boxes take their viewers' sizes, the other pages' toolbars follow the first.
    void settleViewerPages();
    void deleteViewerPages();

    // FormCreate's steps (shell/form1_lifecycle.cpp). A step that cannot read a file adds
    // the failure to `failures` and goes on.
    void removeSaveLeftovers(QStringList& failures);
    void loadStoreLists(QStringList& failures);
    void loadDrafts(QStringList& failures);
    void loadStateFiles(QStringList& failures);
    void readStateFile(int nn, QStringList& failures);
    void readStateFilesOfOpeningPage(QStringList& failures);
    void loadCatalogues(QStringList& failures);
    void restoreSettings(QStringList& failures);
    void watchForChanges();
    void saveSettings();

    Form1Options options_;
    std::unique_ptr<TForm2> splash_; // shown from the window's creation (or FormCreate's first step) until it closes
    std::unique_ptr<IniFile> settings_;
    StartStep createdUpTo_ = StartStep(0);
    ui::TrackedFiles tracked_; // the drafts and state files as start-up found them
    int patternFrameHeight_ = 144;
    QList<ViewerPage*> viewerPages_;
};
