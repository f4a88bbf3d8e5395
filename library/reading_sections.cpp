// The theory section's category switch and knowledge trees, the classics tree, the allusion
// and information lists, and the entry-stepping buttons of four viewer toolbars. Every
// handler reads its document before it changes anything: on a failure the caption and the
// viewer both keep what they showed.
#include "common/files.h"
#include "library/reading_sections.h"
#include "library/tables/reading_trees.h"
#include "shell/form1.h"

#include <QTreeWidgetItem>

namespace readingSections {

namespace {
constexpr int kEntryRole = Qt::UserRole + 1;
} // namespace

QString documentTitle(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

void showTitled(ui::Panel* panel, ui::Viewer* viewer, const QString& text)
{
    panel->setCaption(documentTitle(text));
    viewer->setText(text);
}

void captionRestoredText(ui::Panel* panel, const ui::Viewer* viewer)
{
    if (panel->caption().isEmpty()) panel->setCaption(documentTitle(viewer->text()));
}

void fillTree(ui::TreeView* view, std::span<const library::TreeGroup> groups)
{
    for (const library::TreeGroup& group : groups) {
        QTreeWidgetItem* node = view->addNode(nullptr, library::tableText(group.text));
        for (const library::TreeLeaf& leaf : group.leaves) {
            QTreeWidgetItem* child = view->addNode(node, library::tableText(leaf.text));
            child->setData(0, kEntryRole, QVariant::fromValue(quintptr(&leaf)));
        }
    }
}

void fillClassics(ui::TreeView* view)
{
    QTreeWidgetItem* branch = nullptr;
    for (const library::ClassicsNode& n : library::classicsTree()) {
        QTreeWidgetItem* item = view->addNode(n.depth == 0 ? nullptr : branch, library::tableText(n.text));
        if (n.depth == 0) branch = item;
        item->setData(0, kEntryRole, QVariant::fromValue(quintptr(&n)));
    }
}

template <class Entry>
const Entry* selectedEntry(const ui::TreeView* view)
{
    const QTreeWidgetItem* node = view->selected();
    return node ? reinterpret_cast<const Entry*>(node->data(0, kEntryRole).value<quintptr>()) : nullptr;
}

} // namespace readingSections

using namespace readingSections;

void TForm1::suiComboBox2Change()
{
    switch (suiComboBox2->itemIndex()) {
    case 0:
        suiTreeView1->setVisible(false);
        suiTreeView3->setVisible(true);
        break;
    case 1:
        suiTreeView3->setVisible(false);
        suiTreeView1->setVisible(true);
        break;
    default:
        break;
    }
}

// A leaf shows its own document, also where its text stands twice in the tree; a group shows
// nothing.
void TForm1::showKnowledgeLeaf(const ui::TreeView* tree)
{
    const library::TreeLeaf* leaf = selectedEntry<library::TreeLeaf>(tree);
    if (!leaf) return;
    const QString text = files::readPlainText(library::tableText(leaf->document));
    suiPanel12->setCaption(library::tableText(leaf->text));
    memo2->setText(text);
}

void TForm1::suiTreeView3Change() { showKnowledgeLeaf(suiTreeView3); }
void TForm1::suiTreeView1Change() { showKnowledgeLeaf(suiTreeView1); }

void TForm1::suiTreeView4Change()
{
    const library::ClassicsNode* node = selectedEntry<library::ClassicsNode>(suiTreeView4);
    if (!node || !node->document) return;
    const QString text = files::readPlainText(library::tableText(node->document));
    if (node->clearsCaption) suiPanel34->setCaption(QString());
    memo8->setText(text);
}

// Row k of `list` shows the document of row k of `rows`; no row, or a row past the table,
// shows nothing.
void TForm1::showListRow(const ui::ListBox* list, const library::LibraryList& rows, ui::Panel* panel, ui::Viewer* viewer)
{
    const int k = list->itemIndex();
    if (k < 0 || k >= int(rows.rows.size())) return;
    showTitled(panel, viewer, files::readPlainText(library::tableText(rows.rows[k].document)));
}

void TForm1::Button4Click() { showListRow(ListBox3, library::allusionsList(), suiPanel20, memo5); }
void TForm1::Button5Click() { showListRow(ListBox6, library::informationList(), suiPanel31, memo7); }

// Moves the list's selection one row and clicks its twin button, which shows the new row.
// At either end nothing happens, so the selection stays on a row; with no row selected,
// next selects the first.
void TForm1::stepList(ui::ListBox* list, ui::Button* twin, int delta)
{
    const int to = list->itemIndex() + delta;
    if (to < 0 || to >= list->count()) return;
    list->setItemIndex(to);
    twin->click();
}

void TForm1::FlatSpeedButton61Click() { stepList(ListBox2, Button2, -1); }
void TForm1::FlatSpeedButton60Click() { stepList(ListBox2, Button2, +1); }
void TForm1::FlatSpeedButton63Click() { stepList(ListBox4, Button3, -1); }
void TForm1::FlatSpeedButton62Click() { stepList(ListBox4, Button3, +1); }
void TForm1::FlatSpeedButton67Click() { stepList(ListBox3, Button4, -1); }
void TForm1::FlatSpeedButton66Click() { stepList(ListBox3, Button4, +1); }
void TForm1::FlatSpeedButton69Click() { stepList(ListBox6, Button5, -1); }
void TForm1::FlatSpeedButton68Click() { stepList(ListBox6, Button5, +1); }
