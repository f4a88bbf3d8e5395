// The section 诗文鉴赏: six appreciation collections, one list each, a chooser that shows one
// of them, and the author searches of the Tang-poem and Song-ci collections.
#include "library/reading_sections.h"
#include "library/tables/appreciation.h"
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "common/files.h"
#include "ui/dialogs.h"

#include <QBoxLayout>
#include <QListWidget>

using library::Appreciation;

namespace {

// The document of a row replaces the viewer's text; it is read first, so a missing one
// leaves the viewer as it was. A position without a row loads nothing.
void showAppreciation(ui::Panel* panel, ui::Viewer* viewer, Appreciation collection, int row)
{
    const QString document = library::appreciationDocument(collection, row);
    if (document.isNull()) return;
    readingSections::showTitled(panel, viewer, files::readPlainText(document));
}

// 查找作者: the first equal key selects its row, scrolled into view, and loads its document.
void searchAuthor(ui::Panel* panel, ui::Viewer* viewer, Appreciation collection, const ui::Edit* edit, ui::ListBox* list)
{
    const QString typed = edit->text();
    const int row = collection == Appreciation::Tang ? library::findTangAuthor(typed) : library::findSongAuthor(typed);
    if (row < 0) {
        ui::showMessage(typed.isEmpty() ? library::authorSearchEmptyMessage()
                                        : library::authorSearchNotFoundMessage(collection));
        return;
    }
    list->setItemIndex(row);
    list->list()->scrollToItem(list->list()->item(row));
    showAppreciation(panel, viewer, collection, row);
}

} // namespace

void TForm1::buildAppreciation()
{
    auto* body = layout::row(suiTabSheet6, 0, 2);
    MAKE(suiSideChannel4, suiTabSheet6, QStringLiteral("诗文鉴赏"),
         ui::SideChannel::Side::Left, 209);
    body->addWidget(suiSideChannel4->widget());
    auto* side = layout::column(suiSideChannel4, 0, 2);
    MAKE_BY(suiPanel13, layout::titled, suiSideChannel4, QStringLiteral("鉴赏分类"));
    layout::fixHeight(suiPanel13, 52);
    MAKE(suiComboBox3, suiPanel13);
    QStringList captions;
    for (int c = 0; c < library::kAppreciationCount; ++c)
        captions << library::appreciationCaption(static_cast<Appreciation>(c));
    suiComboBox3->setItems(captions);
    suiComboBox3->onChange = [this] { suiComboBox3Change(); };
    layout::column(suiPanel13, 3)->addWidget(suiComboBox3->widget());
    side->addWidget(suiPanel13->widget());

    MAKE_BY(suiPanel14, layout::titled, suiSideChannel4, QStringLiteral("作品列表"));
    MAKE(ListBox1, suiPanel14)->setHint(QStringLiteral("唐诗鉴赏列表"));
    ListBox1->onClick = [this] { Button1Click(); };
    MAKE(ListBox2, suiPanel14)->setHint(QStringLiteral("宋词鉴赏列表"));
    ListBox2->onClick = [this] { Button2Click(); };
    MAKE(ListBox4, suiPanel14);
    ListBox4->onClick = [this] { Button3Click(); };
    MAKE(ListBox7, suiPanel14);
    ListBox7->onClick = [this] { Button6Click(); };
    MAKE(ListBox9, suiPanel14);
    ListBox9->onClick = [this] { ListBox9Click(); };
    MAKE(ListBox10, suiPanel14);
    ListBox10->onClick = [this] { ListBox10Click(); };
    MAKE(ListBox5, suiPanel14);
    ListBox5->setVisible(false);
    layout::stack(suiPanel14, {ListBox1, ListBox2, ListBox4, ListBox7, ListBox9, ListBox10, ListBox5});
    side->addWidget(suiPanel14->widget(), 1);

    // The two author searches, docked at the bottom, the Song-ci panel above the Tang-poem one.
    auto searchPanel = [&](ui::Panel* panel, ui::Edit* edit, ui::Button* button) {
        layout::fixHeight(panel, 56);
        panel->setColor(Qt::white);
        edit->setHint(QStringLiteral("查找词谱"));
        edit->setSearchButton(button);
        auto* r = new QHBoxLayout;
        r->addWidget(edit->widget(), 1);
        r->addWidget(button->widget());
        layout::column(panel, 3)->addLayout(r);
        side->addWidget(panel->widget());
    };
    MAKE_BY(suiPanel36, layout::titled, suiSideChannel4, QStringLiteral("查找作者"));
    MAKE(Edit5, suiPanel36);
    MAKE(FlatButton2, suiPanel36, QStringLiteral("查找"), ui::ButtonStyle::Flat);
    FlatButton2->onClick = [this] { FlatButton2Click(); };
    searchPanel(suiPanel36, Edit5, FlatButton2);
    MAKE_BY(suiPanel35, layout::titled, suiSideChannel4, QStringLiteral("查找作者"));
    MAKE(Edit4, suiPanel35);
    MAKE(FlatButton1, suiPanel35, QStringLiteral("查找"), ui::ButtonStyle::Flat);
    FlatButton1->onClick = [this] { FlatButton1Click(); };
    searchPanel(suiPanel35, Edit4, FlatButton1);

    MAKE(Button1, suiSideChannel4, QStringLiteral("=listbox1"));
    Button1->onClick = [this] { Button1Click(); };
    MAKE(Button2, suiPanel14, QStringLiteral("=listbox2"));
    Button2->onClick = [this] { Button2Click(); };
    MAKE(Button3, suiSideChannel4, QStringLiteral("=listbox4"));
    Button3->onClick = [this] { Button3Click(); };
    MAKE(Button6, suiSideChannel4, QStringLiteral("=listbox7"));
    for (ui::Button* b : {Button1, Button2, Button3, Button6}) b->setVisible(false);

    body->addWidget(buildViewerPage(suiTabSheet6)->panel->widget(), 1);
}

// The chosen collection's list, and its search panel where it has one; nothing is loaded and
// every list keeps its selection.
void TForm1::suiComboBox3Change()
{
    const int index = suiComboBox3->itemIndex();
    if (index < 0 || index >= library::kAppreciationCount) return;
    ui::ListBox* const lists[] = {ListBox1, ListBox2, ListBox4, ListBox7, ListBox9, ListBox10};
    for (int k = 0; k < library::kAppreciationCount; ++k) lists[k]->setVisible(k == index);
    suiPanel35->setVisible(index == 0);
    suiPanel36->setVisible(index == 1);
}

void TForm1::Button1Click() { showAppreciation(suiPanel15, memo3, Appreciation::Tang, ListBox1->itemIndex()); }
void TForm1::Button2Click() { showAppreciation(suiPanel15, memo3, Appreciation::Song, ListBox2->itemIndex()); }
void TForm1::Button3Click() { showAppreciation(suiPanel15, memo3, Appreciation::Couplets, ListBox4->itemIndex()); }
void TForm1::Button6Click() { showAppreciation(suiPanel15, memo3, Appreciation::Qu, ListBox7->itemIndex()); }
void TForm1::ListBox9Click() { showAppreciation(suiPanel15, memo3, Appreciation::Fifth, ListBox9->itemIndex()); }
void TForm1::ListBox10Click() { showAppreciation(suiPanel15, memo3, Appreciation::HongLou, ListBox10->itemIndex()); }

void TForm1::FlatButton1Click() { searchAuthor(suiPanel15, memo3, Appreciation::Tang, Edit4, ListBox1); }
void TForm1::FlatButton2Click() { searchAuthor(suiPanel15, memo3, Appreciation::Song, Edit5, ListBox2); }
