// The add-work dialog and its formatting toolbar.
#include "writing/add_work_dialog.h"

#include "common/files.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "ui/dialogs.h"
#include "writing/dialog_kit.h"
#include "writing/draft_commands.h"
#include "writing/rich_text_toolbar.h"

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
    dialogkit::titleBox(edit1, 14);
    MAKE_BY(Label2, dialogkit::caption, this, QStringLiteral("分类"));
    MAKE(sz, this);
    sz->widget()->setMinimumWidth(130);
    // The title box grows downwards with its lines; the rest of the row stays at its top.
    top->addWidget(Label1->widget(), 0, 0, Qt::AlignTop);
    top->addWidget(edit1->widget(), 0, 1);
    top->addWidget(Label2->widget(), 0, 2, Qt::AlignTop);
    top->addWidget(sz->widget(), 0, 3, Qt::AlignTop);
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
        richtext::buildAddWorkToolbar(*this, ToolBar2, r, [this](richtext::Command c) { toolbarCommand(c); });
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
    works::markEditorsSaved(main_);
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

// The toolbar acts on the content box; its clipboard buttons on the title box while that has
// the focus.
void TForm3::toolbarCommand(richtext::Command command)
{
    using draftCommands::Style;
    using richtext::Command;
    switch (command) {
    case Command::Cut: return editFocusedBox(ui::EditCommand::Cut);
    case Command::Copy: return editFocusedBox(ui::EditCommand::Copy);
    case Command::Paste: return editFocusedBox(ui::EditCommand::Paste);
    case Command::Font: return chooseFont();
    case Command::Bold: return N1->setChecked(draftCommands::toggleStyle(*RichEdit1, Style::Bold));
    case Command::Italic: return N2->setChecked(draftCommands::toggleStyle(*RichEdit1, Style::Italic));
    case Command::Underline: return N3->setChecked(draftCommands::toggleStyle(*RichEdit1, Style::Underline));
    case Command::AlignLeft: return RichEdit1->setAlignment(Qt::AlignLeft);
    case Command::AlignCentre: return RichEdit1->setAlignment(Qt::AlignHCenter);
    case Command::AlignRight: return RichEdit1->setAlignment(Qt::AlignRight);
    case Command::Colour: return chooseColour();
    case Command::Grow: return draftCommands::stepSize(*RichEdit1, +2);
    case Command::Shrink: return draftCommands::stepSize(*RichEdit1, -2);
    case Command::DateLine: return RichEdit1->editor()->append(works::dateLine());
    case Command::SaveWork:
    case Command::Undo: return; // not on this toolbar
    }
}

void TForm3::editFocusedBox(ui::EditCommand command)
{
    if (edit1->editor()->hasFocus()) ui::runEditCommand(edit1->editor(), command);
    else RichEdit1->edit(command);
}

// The font and colour dialogs open with what they last gave in this dialog.
void TForm3::chooseFont()
{
    ui::FontChoice choice = font_;
    if (!ui::services().dialogs().chooseFont(choice)) return;
    font_ = choice;
    draftCommands::applyFont(*RichEdit1, choice);
}

void TForm3::chooseColour()
{
    QColor c = colour_;
    if (!ui::services().dialogs().chooseColor(c)) return;
    colour_ = c;
    RichEdit1->setSelColor(c);
}
