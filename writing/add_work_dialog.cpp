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
    MAKE_BY(Label1, dialogkit::caption, this, QStringLiteral("标题"));
    MAKE(edit1, this);
    edit1->editor()->setFont(songti(14));
    edit1->widget()->setFixedHeight(28);
    edit1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MAKE_BY(Label2, dialogkit::caption, this, QStringLiteral("分类"));
    MAKE(sz, this);
    sz->widget()->setMinimumWidth(130);
    top->addWidget(Label1->widget(), 0, 0);
    top->addWidget(edit1->widget(), 0, 1);
    top->addWidget(Label2->widget(), 0, 2);
    top->addWidget(sz->widget(), 0, 3);
    top->setColumnStretch(1, 1);
    column->addLayout(top);

    MAKE_BY(Label3, dialogkit::caption, this, QStringLiteral("内容"));
    column->addWidget(Label3->widget());

    MAKE(FlatPanel1, this);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel); // Shape1: the frame of the content box
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(1, 1, 1, 1);
    framed->setSpacing(0);
    MAKE_BY(ToolBar2, layout::plain, FlatPanel1);
    {
        auto* r = layout::row(ToolBar2, 1, 1);
        auto add = [r](ui::Button* b) { r->addWidget(b->widget()); };
        auto separator = [r] {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            r->addWidget(line);
        };
        add(MAKE_BY(ToolButton1, layout::captionTool, ToolBar2, QStringLiteral("剪切")));
        ToolButton1->onClick = [this] { ToolButton1Click(); };
        add(MAKE_BY(ToolButton2, layout::captionTool, ToolBar2, QStringLiteral("复制")));
        ToolButton2->onClick = [this] { ToolButton2Click(); };
        add(MAKE_BY(ToolButton3, layout::captionTool, ToolBar2, QStringLiteral("粘贴")));
        ToolButton3->onClick = [this] { ToolButton3Click(); };
        separator();
        add(MAKE_BY(ToolButton12, layout::captionTool, ToolBar2, QStringLiteral("字体设置")));
        ToolButton12->onClick = [this] { ToolButton12Click(); };
        add(MAKE_BY(ToolButton9, layout::captionTool, ToolBar2, QStringLiteral("加粗")));
        ToolButton9->onClick = [this] { ToolButton9Click(); };
        add(MAKE_BY(ToolButton10, layout::captionTool, ToolBar2, QStringLiteral("倾斜")));
        ToolButton10->onClick = [this] { ToolButton10Click(); };
        add(MAKE_BY(ToolButton11, layout::captionTool, ToolBar2, QStringLiteral("下划线")));
        ToolButton11->onClick = [this] { ToolButton11Click(); };
        separator();
        add(MAKE_BY(ToolButton20, layout::captionTool, ToolBar2, QStringLiteral("左对齐")));
        ToolButton20->onClick = [this] { ToolButton20Click(); };
        add(MAKE_BY(ToolButton19, layout::captionTool, ToolBar2, QStringLiteral("居中对齐")));
        ToolButton19->onClick = [this] { ToolButton19Click(); };
        add(MAKE_BY(ToolButton21, layout::captionTool, ToolBar2, QStringLiteral("右对齐")));
        ToolButton21->onClick = [this] { ToolButton21Click(); };
        separator();
        add(MAKE_BY(ToolButton8, layout::captionTool, ToolBar2, QStringLiteral("字体颜色")));
        ToolButton8->onClick = [this] { ToolButton8Click(); };
        add(MAKE_BY(ToolButton13, layout::captionTool, ToolBar2, QStringLiteral("加大字体")));
        ToolButton13->onClick = [this] { ToolButton13Click(); };
        add(MAKE_BY(ToolButton14, layout::captionTool, ToolBar2, QStringLiteral("减小字体")));
        ToolButton14->onClick = [this] { ToolButton14Click(); };
        add(MAKE_BY(ToolButton6, layout::captionTool, ToolBar2, QStringLiteral("插入日期")));
        ToolButton6->onClick = [this] { ToolButton6Click(); };
        r->addStretch(1);
    }
    framed->addWidget(ToolBar2->widget());
    MAKE(RichEdit1, this);
    dialogkit::contentBox(RichEdit1);
    framed->addWidget(RichEdit1->widget(), 1);
    layout::column(FlatPanel1)->addWidget(frame);
    column->addWidget(FlatPanel1->widget(), 1);

    // 添加, then 确定 and 清空 in one place, then 退出
    auto* row = dialogkit::buttonRow(column);
    MAKE_BY(suiButton1, dialogkit::button, this, QStringLiteral("添加"));
    MAKE_BY(suiButton4, dialogkit::button, this, QStringLiteral("确定"));
    MAKE_BY(suiButton3, dialogkit::button, this, QStringLiteral("清空"));
    MAKE_BY(suiButton2, dialogkit::button, this, QStringLiteral("退出"));
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton4->onClick = [this] { suiButton4Click(); };
    suiButton3->onClick = [this] { suiButton3Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    row->addWidget(suiButton1->widget());
    dialogkit::samePlace(row, suiButton4, suiButton3);
    row->addWidget(suiButton2->widget());

    MAKE(PopupMenu1, this);
    MAKE_ITEM(N1, PopupMenu1, QStringLiteral("加粗"));
    MAKE_ITEM(N2, PopupMenu1, QStringLiteral("倾斜"));
    MAKE_ITEM(N3, PopupMenu1, QStringLiteral("下划线"));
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
