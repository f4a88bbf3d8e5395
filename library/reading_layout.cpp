// The reading sections: a side panel with the section's lists, trees or searches on the
// left and the section's viewer with its toolbar beside it.
#include "library/reading_sections.h"
#include "library/viewer_page.h"
#include "shell/form1.h"
#include "ui/layout_kit.h"

#include <QBoxLayout>
#include <QTreeWidget>

namespace {

QHBoxLayout* sectionRow(ui::TabSheet* sheet) { return layout::row(sheet, 0, 2); }

ui::SideChannel* sidePanel(ui::TabSheet* sheet, const char* name, const QString& caption, int width = 209)
{
    return new ui::SideChannel(sheet, QString::fromLatin1(name), caption, ui::SideChannel::Side::Left, width);
}

ui::ListBox* listIn(ui::Panel* panel, const char* name)
{
    auto* l = new ui::ListBox(panel, QString::fromLatin1(name));
    return l;
}

} // namespace

void TForm1::buildTheory()
{
    auto* body = sectionRow(suiTabSheet3);
    suiSideChannel3 = sidePanel(suiTabSheet3, "suiSideChannel3", QStringLiteral("学术理论"));
    body->addWidget(suiSideChannel3->widget());
    auto* side = layout::column(suiSideChannel3, 0, 2);
    suiPanel10 = layout::titled(suiSideChannel3, QStringLiteral("suiPanel10"), QStringLiteral("常识分类"));
    layout::fixHeight(suiPanel10, 52);
    suiComboBox2 = new ui::ComboBox(suiPanel10, QStringLiteral("suiComboBox2"));
    suiComboBox2->setItems({QStringLiteral("诗词常识"), QStringLiteral("对联常识")});
    suiComboBox2->onChange = [this] { suiComboBox2Change(); };
    layout::column(suiPanel10, 3)->addWidget(suiComboBox2->widget());
    side->addWidget(suiPanel10->widget());
    suiPanel11 = layout::titled(suiSideChannel3, QStringLiteral("suiPanel11"), QStringLiteral("诗词常识"));
    suiTreeView3 = new ui::TreeView(suiPanel11, QStringLiteral("suiTreeView3"));
    readingSections::fillTree(suiTreeView3, library::poetryTree());
    suiTreeView3->onChange = [this] { suiTreeView3Change(); };
    suiTreeView1 = new ui::TreeView(suiPanel11, QStringLiteral("suiTreeView1"));
    readingSections::fillTree(suiTreeView1, library::coupletTree());
    suiTreeView1->onChange = [this] { suiTreeView1Change(); };
    suiTreeView1->setVisible(false);
    layout::stack(suiPanel11, {suiTreeView3, suiTreeView1});
    side->addWidget(suiPanel11->widget(), 1);

    body->addWidget(buildViewerPage(suiTabSheet3)->panel->widget(), 1);
}

void TForm1::buildProse()
{
    auto* body = sectionRow(suiTabSheet7);
    suiSideChannel5 = sidePanel(suiTabSheet7, "suiSideChannel5", QStringLiteral("中华散文"));
    body->addWidget(suiSideChannel5->widget());
    suiPanel16 = layout::titled(suiSideChannel5, QStringLiteral("suiPanel16"), QStringLiteral("中华散文"));
    layout::column(suiSideChannel5)->addWidget(suiPanel16->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet7)->panel->widget(), 1);
}

void TForm1::buildClassics()
{
    auto* body = sectionRow(suiTabSheet8);
    suiSideChannel11 = sidePanel(suiTabSheet8, "suiSideChannel11", QStringLiteral("中华文库"));
    body->addWidget(suiSideChannel11->widget());
    suiPanel8 = layout::titled(suiSideChannel11, QStringLiteral("suiPanel8"), QStringLiteral("名著导读"));
    suiTreeView4 = new ui::TreeView(suiPanel8, QStringLiteral("suiTreeView4"));
    readingSections::fillClassics(suiTreeView4);
    suiTreeView4->onChange = [this] { suiTreeView4Change(); };
    layout::column(suiPanel8)->addWidget(suiTreeView4->widget(), 1);
    layout::column(suiSideChannel11)->addWidget(suiPanel8->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet8)->panel->widget(), 1);
}

void TForm1::buildIdioms()
{
    auto* body = sectionRow(suiTabSheet9);
    suiSideChannel7 = sidePanel(suiTabSheet9, "suiSideChannel7", QStringLiteral("成语词典"));
    body->addWidget(suiSideChannel7->widget());
    suiPanel23 = layout::titled(suiSideChannel7, QStringLiteral("suiPanel23"), QStringLiteral("成语词典"));
    layout::column(suiSideChannel7)->addWidget(suiPanel23->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet9)->panel->widget(), 1);
}

void TForm1::buildAllusions()
{
    auto* body = sectionRow(suiTabSheet11);
    suiSideChannel6 = sidePanel(suiTabSheet11, "suiSideChannel6", QStringLiteral("常用典故"));
    body->addWidget(suiSideChannel6->widget());
    suiPanel21 = layout::titled(suiSideChannel6, QStringLiteral("suiPanel21"), QStringLiteral("典故列表"));
    ListBox3 = listIn(suiPanel21, "ListBox3");
    ListBox3->onClick = [this] { Button4Click(); };
    layout::column(suiPanel21)->addWidget(ListBox3->widget(), 1);
    layout::column(suiSideChannel6)->addWidget(suiPanel21->widget(), 1);
    Button4 = new ui::Button(suiSideChannel6, QStringLiteral("Button4"), QStringLiteral("=listbox3"));
    Button4->onClick = [this] { Button4Click(); };
    Button4->setVisible(false);
    body->addWidget(buildViewerPage(suiTabSheet11)->panel->widget(), 1);
}

void TForm1::buildInformation()
{
    auto* body = sectionRow(suiTabSheet5);
    suiSideChannel10 = sidePanel(suiTabSheet5, "suiSideChannel10", QStringLiteral("常用信息"));
    body->addWidget(suiSideChannel10->widget());
    suiPanel29 = layout::titled(suiSideChannel10, QStringLiteral("suiPanel29"), QStringLiteral("信息列表"));
    ListBox6 = listIn(suiPanel29, "ListBox6");
    ListBox6->onClick = [this] { Button5Click(); };
    layout::column(suiPanel29)->addWidget(ListBox6->widget(), 1);
    layout::column(suiSideChannel10)->addWidget(suiPanel29->widget(), 1);
    Button5 = new ui::Button(suiSideChannel10, QStringLiteral("Button5"), QStringLiteral("=listbox6"));
    Button5->onClick = [this] { Button5Click(); };
    Button5->setVisible(false);
    body->addWidget(buildViewerPage(suiTabSheet5)->panel->widget(), 1);
    CheckBox2 = new ui::CheckBox(suiPanel31, QStringLiteral("CheckBox2"), QStringLiteral("CheckBox2"));
    CheckBox3 = new ui::CheckBox(suiPanel31, QStringLiteral("CheckBox3"), QStringLiteral("CheckBox3"));
    CheckBox2->setVisible(false);
    CheckBox3->setVisible(false);
}
