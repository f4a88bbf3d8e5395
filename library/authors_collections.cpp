// The section 名家文集: the tree of eras and collections, the author search under it, and the
// viewer whose panel caption names the collection on display.
#include "common/files.h"
#include "library/reading_sections.h"
#include "library/tables/collections.h"
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"

#include <QBoxLayout>
#include <QTreeWidget>

namespace {

// The caption and the text change together: the collection is read first, so a missing one
// changes neither.
void showCollection(ui::Panel* panel, ui::Viewer* viewer, const library::CollectionRow& row)
{
    const QString text = files::readPlainText(library::collectionDocument(row));
    panel->setCaption(QString::fromUtf8(row.title));
    viewer->setText(text);
}

} // namespace

void readingSections::captionRestoredCollection(ui::Panel* panel, const ui::Viewer* viewer)
{
    if (!panel->caption().isEmpty()) return;
    const QString title = documentTitle(viewer->text());
    if (!title.isEmpty() && !library::collectionsTitled(title).empty()) panel->setCaption(title);
}

void TForm1::buildCollections()
{
    auto* body = layout::row(suiTabSheet4, 0, 2);
    MAKE(suiSideChannel12, suiTabSheet4, QStringLiteral("名家文集"),
         ui::SideChannel::Side::Left, 209);
    body->addWidget(suiSideChannel12->widget());
    MAKE_BY(suiPanel37, layout::titled, suiSideChannel12, QStringLiteral("名家文集"));
    MAKE(suiTreeView2, suiPanel37);
    QTreeWidget* tree = suiTreeView2->tree();
    tree->setIndentation(19);
    QTreeWidgetItem* era = nullptr;
    for (const library::CollectionRow& row : library::collectionRows()) {
        const QString eraText = QString::fromUtf8(row.era);
        if (!era || era->text(0) != eraText) era = suiTreeView2->addNode(nullptr, eraText);
        suiTreeView2->addNode(era, QString::fromUtf8(row.title));
    }
    tree->collapseAll();
    suiTreeView2->onChange = [this] { suiTreeView2Change(); };
    layout::column(suiPanel37)->addWidget(suiTreeView2->widget(), 1);

    MAKE_BY(suiPanel40, layout::titled, suiPanel37, QStringLiteral("查找作者"));
    layout::fixHeight(suiPanel40, 56);
    MAKE(Edit6, suiPanel40);
    Edit6->setHint(QStringLiteral("查找词谱"));
    MAKE(FlatButton4, suiPanel40, QStringLiteral("查找"), ui::ButtonStyle::Flat);
    FlatButton4->onClick = [this] { FlatButton4Click(); };
    Edit6->setSearchButton(FlatButton4);
    auto* r = new QHBoxLayout;
    r->addWidget(Edit6->widget(), 1);
    r->addWidget(FlatButton4->widget());
    layout::column(suiPanel40, 3)->addLayout(r);
    layout::column(suiPanel37)->addWidget(suiPanel40->widget());
    layout::column(suiSideChannel12)->addWidget(suiPanel37->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet4)->panel->widget(), 1);
}

// Every row whose title is the selected node's text is shown; an era node matches none.
void TForm1::suiTreeView2Change()
{
    for (int row : library::collectionsTitled(suiTreeView2->selectedText()))
        showCollection(suiPanel39, memo9, library::collectionRows()[row]);
}

// Every row whose key is the typed text is shown in turn, so of two the later one stays;
// no key shows nothing and says nothing.
void TForm1::FlatButton4Click()
{
    for (int row : library::collectionsKeyed(Edit6->text()))
        showCollection(suiPanel39, memo9, library::collectionRows()[row]);
}

void TForm1::captionRestoredViewers()
{
    readingSections::captionRestoredCollection(suiPanel39, memo9);
    for (const auto& [panel, viewer] : {std::pair{suiPanel15, memo3}, {suiPanel20, memo5}, {suiPanel31, memo7}})
        readingSections::captionRestoredText(panel, viewer);
}
