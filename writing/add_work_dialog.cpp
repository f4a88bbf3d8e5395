// The add-work dialog and its formatting toolbar.
#include "writing/add_work_dialog.h"

#include "common/files.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "ui/dialogs.h"
#include "writing/dialog_kit.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>

using dialogkit::songti;

TForm3::TForm3(TForm1& main, works::ShownWork& shown)
    : ui::Form(QStringLiteral("Form3"), main.widget()), main_(main), shown_(shown)
{
    setCaption(QStringLiteral("添加我的作品"));
    setClientSize(560, 520);
    font_.font = QFont(QStringLiteral("MS Sans Serif"));
    font_.font.setPixelSize(11);
    font_.color = Qt::black;

    auto* column = new QVBoxLayout(container());
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);

    auto* top = new QGridLayout;
    top->setHorizontalSpacing(6);
    Label1 = dialogkit::caption(this, QStringLiteral("Label1"), QStringLiteral("标题"));
    edit1 = new ui::Memo(this, QStringLiteral("edit1"));
    edit1->editor()->setFont(songti(14));
    edit1->widget()->setFixedHeight(28);
    edit1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label2 = dialogkit::caption(this, QStringLiteral("Label2"), QStringLiteral("分类"));
    sz = new ui::ComboBox(this, QStringLiteral("sz"));
    sz->widget()->setMinimumWidth(130);
    top->addWidget(Label1->widget(), 0, 0);
    top->addWidget(edit1->widget(), 0, 1);
    top->addWidget(Label2->widget(), 0, 2);
    top->addWidget(sz->widget(), 0, 3);
    top->setColumnStretch(1, 1);
    column->addLayout(top);

    Label3 = dialogkit::caption(this, QStringLiteral("Label3"), QStringLiteral("内容"));
    column->addWidget(Label3->widget());

    FlatPanel1 = new ui::Panel(this, QStringLiteral("FlatPanel1"));
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel); // Shape1: the frame of the content box
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(1, 1, 1, 1);
    framed->setSpacing(0);
    ToolBar2 = layout::plain(FlatPanel1, QStringLiteral("ToolBar2"));
    {
        auto* r = layout::row(ToolBar2, 1, 1);
        struct Tool {
            ui::Button*& button;
            const char* name;
            const char* hint;
            void (TForm3::*handler)();
            bool separatorAfter;
        };
        const Tool tools[] = {
            {ToolButton1, "ToolButton1", "剪切", &TForm3::ToolButton1Click, false},
            {ToolButton2, "ToolButton2", "复制", &TForm3::ToolButton2Click, false},
            {ToolButton3, "ToolButton3", "粘贴", &TForm3::ToolButton3Click, true},
            {ToolButton12, "ToolButton12", "字体设置", &TForm3::ToolButton12Click, false},
            {ToolButton9, "ToolButton9", "加粗", &TForm3::ToolButton9Click, false},
            {ToolButton10, "ToolButton10", "倾斜", &TForm3::ToolButton10Click, false},
            {ToolButton11, "ToolButton11", "下划线", &TForm3::ToolButton11Click, true},
            {ToolButton20, "ToolButton20", "左对齐", &TForm3::ToolButton20Click, false},
            {ToolButton19, "ToolButton19", "居中对齐", &TForm3::ToolButton19Click, false},
            {ToolButton21, "ToolButton21", "右对齐", &TForm3::ToolButton21Click, true},
            {ToolButton8, "ToolButton8", "字体颜色", &TForm3::ToolButton8Click, false},
            {ToolButton13, "ToolButton13", "加大字体", &TForm3::ToolButton13Click, false},
            {ToolButton14, "ToolButton14", "减小字体", &TForm3::ToolButton14Click, false},
            {ToolButton6, "ToolButton6", "插入日期", &TForm3::ToolButton6Click, false},
        };
        for (const Tool& t : tools) {
            const QString caption = QString::fromUtf8(t.hint);
            t.button = layout::tool(ToolBar2, QString::fromLatin1(t.name), caption, caption);
            t.button->onClick = [this, h = t.handler] { (this->*h)(); };
            r->addWidget(t.button->widget());
            if (t.separatorAfter) {
                auto* line = new QFrame;
                line->setFrameShape(QFrame::VLine);
                line->setFrameShadow(QFrame::Sunken);
                r->addWidget(line);
            }
        }
        r->addStretch(1);
    }
    framed->addWidget(ToolBar2->widget());
    RichEdit1 = new ui::RichEdit(this, QStringLiteral("RichEdit1"));
    dialogkit::contentBox(RichEdit1);
    framed->addWidget(RichEdit1->widget(), 1);
    layout::column(FlatPanel1)->addWidget(frame);
    column->addWidget(FlatPanel1->widget(), 1);

    // 添加, then 确定 and 清空 in one place, then 退出
    auto* row = dialogkit::buttonRow(column);
    suiButton1 = dialogkit::button(this, QStringLiteral("suiButton1"), QStringLiteral("添加"));
    suiButton4 = dialogkit::button(this, QStringLiteral("suiButton4"), QStringLiteral("确定"));
    suiButton3 = dialogkit::button(this, QStringLiteral("suiButton3"), QStringLiteral("清空"));
    suiButton2 = dialogkit::button(this, QStringLiteral("suiButton2"), QStringLiteral("退出"));
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton4->onClick = [this] { suiButton4Click(); };
    suiButton3->onClick = [this] { suiButton3Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    row->addWidget(suiButton1->widget());
    dialogkit::samePlace(row, suiButton4, suiButton3);
    row->addWidget(suiButton2->widget());

    PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("加粗"));
    N2 = PopupMenu1->addItem(QStringLiteral("N2"), QStringLiteral("倾斜"));
    N3 = PopupMenu1->addItem(QStringLiteral("N3"), QStringLiteral("下划线"));
    for (ui::MenuItem* item : {N1, N2, N3}) item->setCheckable(true);

    // Tab follows the reading order: title box, category box, content box, then the buttons
    // from left to right (添加, 确定 or 清空 in one place, 退出).
    setDefaultButton(suiButton4);
    setCancelButton(suiButton2);

    centreOnScreen();
    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    create();
}

void TForm3::open(TForm1& main, works::ShownWork& shown, Mode mode)
{
    TForm3 dialog(main, shown);
    if (mode == Mode::Single) {
        dialog.suiButton1->setVisible(false);
        dialog.suiButton3->setVisible(false);
    } else {
        dialog.suiButton4->setVisible(false);
    }
    dialog.showModal();
}

void TForm3::FormCreate()
{
    sz->setItems(main_.sz->items());
    RichEdit1->pasteFromClipboard();
    RichEdit1->editor()->moveCursor(QTextCursor::Start);
}

void TForm3::FormActivate() { sz->setItemIndex(main_.sz->itemIndex()); }

bool TForm3::checksPass()
{
    return dialogkit::checksPass({{sz->itemIndex() >= 0, QStringLiteral("请选择分类！")},
                                  {!edit1->text().isEmpty(), QStringLiteral("请填写标题！")},
                                  {!RichEdit1->plainText().isEmpty(), QStringLiteral("请填写内容！")}});
}

void TForm3::suiButton1Click() { addWork(); }

bool TForm3::addWork()
{
    if (!checksPass()) return false;
    const int index = sz->itemIndex();
    if (index >= works::categoryCount) return true; // a ninth or later name names no category
    const int category = index + 1;
    ui::ListBox* list = works::titleList(main_, category);
    const QString title = userlists::oneLineTitle(edit1->text());
    const QByteArray content = RichEdit1->toRtf();
    // The store first: when a file cannot be written, the main window stays as it was.
    if (!dialogkit::appendEntry(works::store(category), list, title, {content}, works::fullMessage())) return false;
    main_.edit2->setText(title);
    main_.RichEdit10->loadFromBytes(content); // as stored, so a later save keeps the formatting
    main_.sz->setItemIndex(index);
    works::showCategoryList(main_, category);
    shown_ = {category, list->count() - 1}; // the entry just added
    return true;
}

// The add runs as 添加's own handler; a work that was not stored keeps the dialog open.
void TForm3::suiButton4Click()
{
    if (!checksPass()) return;
    if (addWork()) close();
}

void TForm3::suiButton3Click()
{
    edit1->setText(QString());
    RichEdit1->clear();
}

void TForm3::suiButton2Click() { close(); }

bool TForm3::titleBoxHasFocus() const { return edit1->editor()->hasFocus(); }

void TForm3::ToolButton1Click()
{
    if (titleBoxHasFocus()) edit1->editor()->cut();
    else RichEdit1->cutToClipboard();
}

void TForm3::ToolButton2Click()
{
    if (titleBoxHasFocus()) edit1->editor()->copy();
    else RichEdit1->copyToClipboard();
}

void TForm3::ToolButton3Click()
{
    if (titleBoxHasFocus()) edit1->editor()->paste();
    else RichEdit1->pasteFromClipboard();
}

void TForm3::ToolButton12Click()
{
    ui::FontChoice choice = font_;
    if (!ui::services().dialogs().chooseFont(choice)) return;
    font_ = choice;
    const QFont& f = choice.font;
    RichEdit1->setSelFontName(f.family());
    RichEdit1->setSelSize(f.pointSize() > 0 ? f.pointSize() : qMax(1, qRound(f.pixelSize() * 0.75)));
    RichEdit1->setSelBold(f.bold());
    RichEdit1->setSelItalic(f.italic());
    RichEdit1->setSelUnderline(f.underline());
    RichEdit1->setSelStrikeOut(f.strikeOut());
    RichEdit1->setSelColor(choice.color);
}

// The three marks are built on the content box's own style, which is regular: a mark turned
// on gives that one style alone, turned off gives regular.
void TForm3::ToolButton9Click()
{
    N1->setChecked(!N1->checked());
    RichEdit1->setSelBold(N1->checked());
    RichEdit1->setSelItalic(false);
    RichEdit1->setSelUnderline(false);
}

void TForm3::ToolButton10Click()
{
    N2->setChecked(!N2->checked());
    RichEdit1->setSelBold(false);
    RichEdit1->setSelItalic(N2->checked());
    RichEdit1->setSelUnderline(false);
}

void TForm3::ToolButton11Click()
{
    N3->setChecked(!N3->checked());
    RichEdit1->setSelBold(false);
    RichEdit1->setSelItalic(false);
    RichEdit1->setSelUnderline(N3->checked());
}

void TForm3::ToolButton20Click() { RichEdit1->setAlignment(Qt::AlignLeft); }
void TForm3::ToolButton19Click() { RichEdit1->setAlignment(Qt::AlignHCenter); }
void TForm3::ToolButton21Click() { RichEdit1->setAlignment(Qt::AlignRight); }

void TForm3::ToolButton8Click()
{
    QColor c = colour_;
    if (!ui::services().dialogs().chooseColor(c)) return;
    colour_ = c;
    RichEdit1->setSelColor(c);
}

void TForm3::ToolButton13Click() { RichEdit1->setSelSize(RichEdit1->selSize() + 2); }
void TForm3::ToolButton14Click() { RichEdit1->setSelSize(qMax(1, RichEdit1->selSize() - 2)); }

void TForm3::ToolButton6Click() { RichEdit1->editor()->append(works::dateLine()); }
