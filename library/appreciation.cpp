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
    suiSideChannel4 = new ui::SideChannel(suiTabSheet6, QStringLiteral("suiSideChannel4"), QStringLiteral("诗文鉴赏"),
                                          ui::SideChannel::Side::Left, 209);
    body->addWidget(suiSideChannel4->widget());
    auto* side = layout::column(suiSideChannel4, 0, 2);
    suiPanel13 = layout::titled(suiSideChannel4, QStringLiteral("suiPanel13"), QStringLiteral("鉴赏分类"));
    layout::fixHeight(suiPanel13, 52);
    suiComboBox3 = new ui::ComboBox(suiPanel13, QStringLiteral("suiComboBox3"));
    QStringList captions;
    for (int c = 0; c < library::kAppreciationCount; ++c)
        captions << library::appreciationCaption(static_cast<Appreciation>(c));
    suiComboBox3->setItems(captions);
    suiComboBox3->onChange = [this] { suiComboBox3Change(); };
    layout::column(suiPanel13, 3)->addWidget(suiComboBox3->widget());
    side->addWidget(suiPanel13->widget());

    suiPanel14 = layout::titled(suiSideChannel4, QStringLiteral("suiPanel14"), QStringLiteral("作品列表"));
    auto list = [this](const char* name, const char* hint) {
        auto* l = new ui::ListBox(suiPanel14, QString::fromLatin1(name));
        if (hint) l->setHint(QString::fromUtf8(hint));
        return l;
    };
    ListBox1 = list("ListBox1", "唐诗鉴赏列表");
    ListBox1->onClick = [this] { Button1Click(); };
    ListBox2 = list("ListBox2", "宋词鉴赏列表");
    ListBox2->onClick = [this] { Button2Click(); };
    ListBox4 = list("ListBox4", nullptr);
    ListBox4->onClick = [this] { Button3Click(); };
    ListBox7 = list("ListBox7", nullptr);
    ListBox7->onClick = [this] { Button6Click(); };
    ListBox9 = list("ListBox9", nullptr);
    ListBox9->onClick = [this] { ListBox9Click(); };
    ListBox10 = list("ListBox10", nullptr);
    ListBox10->onClick = [this] { ListBox10Click(); };
    ListBox5 = list("ListBox5", nullptr);
    ListBox5->setVisible(false);
    layout::stack(suiPanel14, {ListBox1, ListBox2, ListBox4, ListBox7, ListBox9, ListBox10, ListBox5});
    side->addWidget(suiPanel14->widget(), 1);

    // The two author searches, docked at the bottom, the Song-ci panel above the Tang-poem one.
    auto searchPanel = [&](const char* name, ui::Edit*& edit, const char* editName, ui::Button*& button,
                           const char* buttonName) {
        auto* panel = layout::titled(suiSideChannel4, QString::fromLatin1(name), QStringLiteral("查找作者"));
        layout::fixHeight(panel, 56);
        panel->setColor(Qt::white);
        edit = new ui::Edit(panel, QString::fromLatin1(editName));
        edit->setHint(QStringLiteral("查找词谱"));
        button = new ui::Button(panel, QString::fromLatin1(buttonName), QStringLiteral("查找"), ui::ButtonStyle::Flat);
        edit->setSearchButton(button);
        auto* r = new QHBoxLayout;
        r->addWidget(edit->widget(), 1);
        r->addWidget(button->widget());
        layout::column(panel, 3)->addLayout(r);
        side->addWidget(panel->widget());
        return panel;
    };
    suiPanel36 = searchPanel("suiPanel36", Edit5, "Edit5", FlatButton2, "FlatButton2");
    FlatButton2->onClick = [this] { FlatButton2Click(); };
    suiPanel35 = searchPanel("suiPanel35", Edit4, "Edit4", FlatButton1, "FlatButton1");
    FlatButton1->onClick = [this] { FlatButton1Click(); };

    Button1 = new ui::Button(suiSideChannel4, QStringLiteral("Button1"), QStringLiteral("=listbox1"));
    Button1->onClick = [this] { Button1Click(); };
    Button2 = new ui::Button(suiPanel14, QStringLiteral("Button2"), QStringLiteral("=listbox2"));
    Button2->onClick = [this] { Button2Click(); };
    Button3 = new ui::Button(suiSideChannel4, QStringLiteral("Button3"), QStringLiteral("=listbox4"));
    Button3->onClick = [this] { Button3Click(); };
    Button6 = new ui::Button(suiSideChannel4, QStringLiteral("Button6"), QStringLiteral("=listbox7"));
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
