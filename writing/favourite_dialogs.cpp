// The dialogs that add, list and clear the metre favourites.
#include "writing/favourite_dialogs.h"

#include "common/files.h"
#include "shell/form1.h"
#include "ui/dialogs.h"
#include "writing/dialog_kit.h"
#include "writing/long_lived_windows.h"
#include "writing/works_store.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

using dialogkit::songti;

// The long-lived favourite editor may not exist, hence the null check. After the list is rewritten
// or cleared, the position it remembers can point at another favourite or at none. forget() sets
// that position to -1, so the editor then reports no unsaved changes and its writeFavourite does
// nothing.
void forgetEditorFavourite(TForm1& main)
{
    if (main.favouriteEditor) main.favouriteEditor->forget();
}

} // namespace

// ----- add-favourite dialog ----------------------------------------------------------------

TForm4::TForm4(TForm1& main) : ui::Form(QStringLiteral("Form4"), main.widget()), main_(main)
{
    setCaption(QStringLiteral("添加格律收藏"));
    setClientSize(470, 494);
    // The example box and the metre panel are added with stretch 1, so they share any extra height
    // while the captions, title row and buttons keep their own.
    auto* column = new QVBoxLayout(container());
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(4);

    MAKE_BY(Label1, dialogkit::caption, this, QStringLiteral("标题"));
    column->addWidget(Label1->widget());
    auto* titleRow = new QHBoxLayout;
    MAKE(edit1, this);
    dialogkit::titleBox(edit1, 14);
    edit1->widget()->setFixedWidth(329);
    MAKE(FlatSpeedButton1, this, QStringLiteral("清空"), ui::ButtonStyle::Flat);
    FlatSpeedButton1->onClick = [this] { FlatSpeedButton1Click(); };
    titleRow->addWidget(edit1->widget());
    titleRow->addWidget(FlatSpeedButton1->widget());
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    MAKE_BY(Label2, dialogkit::caption, this, QStringLiteral("例句"));
    column->addWidget(Label2->widget());
    MAKE(Memo1, this);
    Memo1->editor()->setFont(songti(14));
    Memo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->widget()->setMinimumHeight(105);
    column->addWidget(Memo1->widget(), 1);

    MAKE_BY(Label3, dialogkit::caption, this, QStringLiteral("格律"));
    column->addWidget(Label3->widget());
    // m is a panel whose container holds a styled frame, and the frame holds memo2. This gives the
    // rich-text metre box a border with a 2-pixel inset.
    MAKE(m, this);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* framed = new QVBoxLayout(frame);
    framed->setContentsMargins(2, 2, 2, 2);
    MAKE(memo2, this);
    dialogkit::contentBox(memo2);
    framed->addWidget(memo2->widget());
    {
        // The panel's layout has zero margins, so the frame fills the panel.
        auto* l = new QVBoxLayout(m->container());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
    }
    m->widget()->setMinimumHeight(121);
    column->addWidget(m->widget(), 1);

    auto* row = dialogkit::buttonRow(column);
    MAKE_BY(suiButton1, dialogkit::button, this, QStringLiteral("添加"));
    MAKE_BY(suiButton3, dialogkit::button, this, QStringLiteral("确定"));
    MAKE_BY(suiButton2, dialogkit::button, this, QStringLiteral("退出"));
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton3->onClick = [this] { suiButton3Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    // open hides one of 添加 and 确定, so this row shows only one of them, beside 退出.
    dialogkit::samePlace(row, suiButton1, suiButton3);
    row->addWidget(suiButton2->widget());
    // With tab changing focus, Tab moves between the three boxes instead of typing a tab character
    // into them.
    edit1->editor()->setTabChangesFocus(true);
    Memo1->editor()->setTabChangesFocus(true);
    memo2->editor()->setTabChangesFocus(true);
    // 确定 is the default button and 退出 the cancel button. In batch mode 确定 is hidden.
    setDefaultButton(suiButton3);
    setCancelButton(suiButton2);
    centreOnScreen();
}

// The dialog lives on the stack for one modal run. In Single mode 添加 is hidden, so 确定 adds and
// closes. In Batch mode 确定 is hidden, so 添加 adds and leaves the boxes for the next entry.
void TForm4::open(TForm1& main, Mode mode)
{
    TForm4 dialog(main);
    (mode == Mode::Single ? dialog.suiButton1 : dialog.suiButton3)->setVisible(false);
    dialog.showModal();
}

// Each pair is a condition with the message for when it fails. Title, example and metre must all
// be non-empty, checked in that order.
bool TForm4::checksPass()
{
    return dialogkit::checksPass({{!edit1->text().isEmpty(), QStringLiteral("请输入标题！")},
                                  {!Memo1->text().isEmpty(), QStringLiteral("请输入例句！")},
                                  {!memo2->plainText().isEmpty(), QStringLiteral("请输入格律！")}});
}

void TForm4::suiButton1Click() { addFavourite(); }

// Returns false when a check fails or appendEntry reports failure; the main window is then left
// untouched. On success the new favourite is also put into the main window's three editors, so it
// is what the favourites view shows.
bool TForm4::addFavourite()
{
    if (!checksPass()) return false;
    const QString title = userlists::oneLineTitle(edit1->text());
    // The metre is turned into RTF once. The same bytes go to the store and to RichEdit8.
    const QByteArray metre = memo2->toRtf();
    if (!dialogkit::appendEntry(favourites::store(), main_.suiListBox1, title,
                                {userlists::plainBytes(Memo1->text()), metre}, favourites::fullMessage()))
        return false;
    main_.edit1->setText(title);
    main_.Memo1->setText(Memo1->text());
    main_.RichEdit8->loadFromBytes(metre); // as stored, so a later save keeps the formatting
    return true;
}

// The add runs as 添加's own handler; a favourite that was not stored keeps the dialog open.
void TForm4::suiButton3Click()
{
    if (!checksPass()) return;
    if (addFavourite()) close();
}

// 清空 only empties the three boxes. Nothing in the store or the main window changes.
void TForm4::FlatSpeedButton1Click()
{
    edit1->setText(QString());
    Memo1->setText(QString());
    memo2->clear();
}

void TForm4::suiButton2Click() { close(); }

// ----- favourites-list dialog --------------------------------------------------------------

TForm6::TForm6(TForm1& main) : ui::Form(QStringLiteral("Form6"), main.widget()), main_(main)
{
    setCaption(QStringLiteral("修改收藏列表"));
    setClientSize(360, 420);
    auto* column = new QVBoxLayout(container());
    column->setContentsMargins(12, 10, 12, 10);
    MAKE(suilistbox9, this);
    suilistbox9->setWordWrap(true);
    suilistbox9->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(suilistbox9->widget(), 1);
    // confirmButtons fills suiButton1 and suiButton2, which are wired right after; 取消 is the
    // second button's caption.
    dialogkit::confirmButtons(this, column, QStringLiteral("取消"), suiButton1, suiButton2);
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    centreOnScreen();
    // On each activation the pane is refilled from the main window's list, so it never shows a
    // stale copy.
    onActivate = [this] { FormActivate(); };
}

// Each title is followed by a line end, so titles ["a", "b"] become "a\nb\n", and an empty list
// gives an empty pane.
void TForm6::FormActivate()
{
    QString text;
    for (const QString& title : main_.suiListBox1->items()) text += title + '\n';
    suilistbox9->setText(text);
}

// The store is staged and committed first, comparing the old titles with the edited text. Only
// then does the main list take the edited lines. The editor forgets its favourite because
// positions may have moved. 取消 leaves everything as it was.
void TForm6::suiButton1Click()
{
    userlists::StagedWrites batch(favourites::store().journalFile());
    favourites::store().stageEdit(batch, main_.suiListBox1->items(), suilistbox9->text());
    batch.commit();
    main_.suiListBox1->setItems(files::splitLines(suilistbox9->text()));
    forgetEditorFavourite(main_);
    close();
}

void TForm6::suiButton2Click() { close(); }

// ----- clear-favourites dialog -------------------------------------------------------------

TForm7::TForm7(TForm1& main) : ui::Form(QStringLiteral("Form7"), main.widget()), main_(main)
{
    // clearingLayout builds the warning layout and fills the two labels and two buttons used
    // below.
    dialogkit::clearingLayout(this, QStringLiteral("您的个人收藏将全部被删除，请考虑清楚方可执行！"), Label2, Label1,
                              suiButton1, suiButton2);
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    centreOnScreen();
}

// Every slot counted in the main list is cleared in one committed batch. Then the list and the
// three main editors are emptied, and the favourite editor forgets its position.
void TForm7::suiButton1Click()
{
    userlists::StagedWrites batch(favourites::store().journalFile());
    favourites::store().stageClear(batch, main_.suiListBox1->count());
    batch.commit();
    main_.suiListBox1->clear();
    main_.edit1->setText(QString());
    main_.Memo1->setText(QString());
    main_.RichEdit8->clear();
    forgetEditorFavourite(main_);
    close();
}

void TForm7::suiButton2Click() { close(); }
