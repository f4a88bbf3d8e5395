// The dialogs of the works section that edit, clear and rename the categories.
#include "writing/works_dialogs.h"

#include "common/files.h"
#include "shell/form1.h"
#include "ui/dialogs.h"
#include "writing/dialog_kit.h"
#include "shell/tables/working_folder.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The text of a pane that lists titles: each followed by a line end.
QString paneText(const QStringList& titles)
{
    // Each title is followed by a line end: ["a", "b"] gives "a\nb\n", and an empty list gives an
    // empty string.
    QString t;
    for (const QString& title : titles) t += title + '\n';
    return t;
}

} // namespace

// ----- works-list dialog -------------------------------------------------------------------

TForm5::TForm5(TForm1& main, works::ShownWork& shown)
    : ui::Form(QStringLiteral("Form5"), main.widget()), main_(main), shown_(shown)
{
    setCaption(QStringLiteral("修改作品列表"));
    setClientSize(420, 460);
    auto* column = new QVBoxLayout(container());
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(dialogkit::caption(this, QStringLiteral("Label1"), QStringLiteral("作品分类"))->widget());
    MAKE(sz, this);
    sz->onChange = [this] { szChange(); };
    top->addWidget(sz->widget(), 1);
    column->addLayout(top);

    auto* place = new QWidget;
    // Every pane goes into cell (0, 0), and visibility decides which one is seen.
    auto* stack = new QGridLayout(place); // one place, only the shown pane takes it
    stack->setContentsMargins(0, 0, 0, 0);
    auto pane = [stack](ui::Memo* memo, bool shown) {
        memo->setWordWrap(true);
        memo->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        stack->addWidget(memo->widget(), 0, 0);
        memo->setVisible(shown);
    };
    // Pane order is category order, so panes()[c - 1] belongs to category c. The first pane is
    // visible until FormActivate picks the main window's category.
    pane(MAKE(suilistbox2, this), true);
    pane(MAKE(suilistbox3, this), false);
    pane(MAKE(suilistbox4, this), false);
    pane(MAKE(suilistbox5, this), false);
    pane(MAKE(suilistbox6, this), false);
    pane(MAKE(suilistbox7, this), false);
    pane(MAKE(suilistbox8, this), false);
    pane(MAKE(suilistbox9, this), false);
    column->addWidget(place, 1);

    auto* row = dialogkit::buttonRow(column);
    MAKE_BY(suiButton1, dialogkit::button, this, QStringLiteral("确定"));
    MAKE_BY(suiButton2, dialogkit::button, this, QStringLiteral("取消"));
    // 应用 applies without closing; 确定 applies and then closes.
    MAKE_BY(suiButton3, dialogkit::button, this, QStringLiteral("应用"));
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    suiButton3->onClick = [this] { suiButton3Click(); };
    for (ui::Button* b : {suiButton1, suiButton2, suiButton3}) row->addWidget(b->widget());
    setDefaultButton(suiButton1);
    setCancelButton(suiButton2);
    centreOnScreen();
    onActivate = [this] { FormActivate(); };
}

QList<ui::Memo*> TForm5::panes() const
{
    return {suilistbox2, suilistbox3, suilistbox4, suilistbox5, suilistbox6, suilistbox7, suilistbox8, suilistbox9};
}

// Out-of-range indexes are ignored, such as -1 when the combo has no selection. The chosen pane is
// shown before the others are hidden.
void TForm5::showPane(int index)
{
    if (index < 0 || index >= works::categoryCount) return;
    const QList<ui::Memo*> all = panes();
    all[index]->setVisible(true);
    for (int i = 0; i < works::categoryCount; ++i)
        if (i != index) all[i]->setVisible(false);
}

// Names and titles are copied from the main window on each activation. The items are set before
// the index, so the index refers to the current names.
void TForm5::FormActivate()
{
    sz->setItems(main_.sz->items());
    const QList<ui::Memo*> all = panes();
    for (int c = 1; c <= works::categoryCount; ++c) all[c - 1]->setText(paneText(works::titleList(main_, c)->items()));
    sz->setItemIndex(main_.sz->itemIndex());
    showPane(sz->itemIndex());
}

void TForm5::szChange() { showPane(sz->itemIndex()); }

// The journal of category 1 serves all eight stores. stageEdit's result for each category is kept
// in order and given to shown_.follow for that category once the lists are replaced.
void TForm5::suiButton3Click()
{
    // All eight lists change together or not at all.
    const QList<ui::Memo*> all = panes();
    userlists::StagedWrites batch(works::store(1).journalFile());
    QList<QList<int>> origins;
    for (int c = 1; c <= works::categoryCount; ++c)
        origins << works::store(c).stageEdit(batch, works::titleList(main_, c)->items(), all[c - 1]->text());
    // The commit comes before any main list changes, so the lists take the new titles only after
    // the stores were written.
    batch.commit();
    for (int c = 1; c <= works::categoryCount; ++c) {
        works::titleList(main_, c)->setItems(files::splitLines(all[c - 1]->text()));
        shown_.follow(c, origins[c - 1]);
    }
}

// 确定 is 应用 followed by close, so it writes even when no pane changed.
void TForm5::suiButton1Click()
{
    suiButton3Click();
    close();
}

void TForm5::suiButton2Click() { close(); }

// ----- clearing dialogs --------------------------------------------------------------------

ClearWorksDialog::ClearWorksDialog(const QString& name, TForm1& main, works::ShownWork& shown, const QString& warning)
    : ui::Form(name, main.widget()), main_(main), shown_(shown)
{
    // This is shared by both clearing dialogs. Each subclass wires suiButton1 to its own handler;
    // only 取消 is wired here.
    dialogkit::clearingLayout(this, warning, Label2, Label1, suiButton1, suiButton2);
    suiButton2->onClick = [this] { suiButton2Click(); };
    centreOnScreen();
}

// All clears are staged in one batch on category 1's journal and committed together. Then the
// lists are emptied, and the work editors are emptied and the shown work forgotten whichever
// categories were cleared.
void ClearWorksDialog::clearCategories(const QList<int>& categories)
{
    userlists::StagedWrites batch(works::store(1).journalFile());
    for (int c : categories) works::store(c).stageClear(batch, works::titleList(main_, c)->count());
    batch.commit();
    for (int c : categories) works::titleList(main_, c)->clear();
    main_.edit2->setText(QString());
    main_.RichEdit10->clear();
    shown_.forget();
}

TForm9::TForm9(TForm1& main, works::ShownWork& shown)
    : ClearWorksDialog(QStringLiteral("Form9"), main, shown,
                       QStringLiteral("您当前的个人作品将全部被删除，请考虑清楚方可执行！"))
{
    suiButton1->onClick = [this] { suiButton1Click(); };
}

// The combo index is 0-based and categories are 1-based: index 2 clears category 3. Without a
// selection nothing is cleared, but the dialog still closes.
void TForm9::suiButton1Click()
{
    const int index = main_.sz->itemIndex();
    if (index >= 0 && index < works::categoryCount) clearCategories({index + 1});
    close();
}

TForm10::TForm10(TForm1& main, works::ShownWork& shown)
    : ClearWorksDialog(QStringLiteral("Form10"), main, shown,
                       QStringLiteral("您的个人作品将全部被删除，请考虑清楚方可执行！"))
{
    suiButton1->onClick = [this] { suiButton1Click(); };
}

void TForm10::suiButton1Click()
{
    clearCategories({1, 2, 3, 4, 5, 6, 7, 8});
    close();
}

// ----- category names ----------------------------------------------------------------------

TForm11::TForm11(TForm1& main) : ui::Form(QStringLiteral("Form11"), main.widget()), main_(main)
{
    setCaption(QStringLiteral("修改作品分类"));
    auto* column = new QVBoxLayout(container());
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    MAKE(FlatMemo1, this);
    FlatMemo1->setLineSpacing(ui::LineSpacing::Double);
    FlatMemo1->setWaterLines(true);
    FlatMemo1->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlatMemo1->editor()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlatMemo1->setVisibleLines(works::categoryCount); // all eight names at once, without scrolling
    column->addWidget(FlatMemo1->widget(), 1);
    MAKE_BY(Label1, dialogkit::caption, this, QStringLiteral("说明：按回车分类,最多分8类"));
    column->addWidget(Label1->widget());
    MAKE(sz, this);
    // The hidden combo holds the selection while names change. FormActivate copies the main index
    // in, and FormClose copies it back after 确定 has replaced the main window's names.
    sz->setVisible(false);
    dialogkit::confirmButtons(this, column, QStringLiteral("退出"), suiButton1, suiButton2);
    suiButton1->onClick = [this] { suiButton1Click(); };
    suiButton2->onClick = [this] { suiButton2Click(); };
    // As high as the eight names, the note and the buttons need, and of a fixed size, so the
    // window manager adds no resize strip along the bottom.
    widget()->setFixedSize(300, column->totalSizeHint().height());
    centreOnScreen();
    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](ui::CloseAction& action) { FormClose(action); };
    create();
}

// The names are read into both the hidden combo and the memo, one per line.
void TForm11::FormCreate()
{
    sz->setItems(main_.sz->items());
    FlatMemo1->setText(main_.sz->items().join('\n'));
}

void TForm11::FormActivate() { sz->setItemIndex(main_.sz->itemIndex()); }

// This runs on every close, including 退出, so the main combo always gets its selection back.
void TForm11::FormClose(ui::CloseAction&) { main_.sz->setItemIndex(sz->itemIndex()); }

// More than eight names, no names, or any empty name keeps the dialog open with a warning.
// Otherwise the list is saved to the category state file, and then both of the main window's
// category controls take it.
void TForm11::suiButton1Click()
{
    const QStringList names = files::splitLines(FlatMemo1->text());
    if (names.size() > works::categoryCount) {
        ui::showMessage(QStringLiteral("最多分8类，请删去多余的分类！"), ui::MessageIcon::Warning);
        return;
    }
    if (names.isEmpty() || names.contains(QString())) {
        ui::showMessage(QStringLiteral("分类名称不能为空！"), ui::MessageIcon::Warning);
        return;
    }
    files::saveList(workfolder::stateFileWritePath(workfolder::kWorkCategoryFile), names);
    main_.sz->setItems(names);
    main_.sz1->setLines(names);
    close();
}

void TForm11::suiButton2Click() { close(); }
