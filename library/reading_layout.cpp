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

ui::SideChannel* sidePanel(ui::TabSheet* sheet, const QString& name, const QString& caption, int width = 209)
{
    return new ui::SideChannel(sheet, name, caption, ui::SideChannel::Side::Left, width);
}

} // namespace

void TForm1::buildTheory()
{
    auto* body = sectionRow(suiTabSheet3);
    MAKE_BY(suiSideChannel3, sidePanel, suiTabSheet3, QStringLiteral("学术理论"));
    body->addWidget(suiSideChannel3->widget());
    auto* side = layout::column(suiSideChannel3, 0, 2);
    MAKE_BY(suiPanel10, layout::titled, suiSideChannel3, QStringLiteral("常识分类"));
    layout::fixHeight(suiPanel10, 52);
    MAKE(suiComboBox2, suiPanel10);
    suiComboBox2->setItems({QStringLiteral("诗词常识"), QStringLiteral("对联常识")});
    suiComboBox2->onChange = [this] { suiComboBox2Change(); };
    layout::column(suiPanel10, 3)->addWidget(suiComboBox2->widget());
    side->addWidget(suiPanel10->widget());
    MAKE_BY(suiPanel11, layout::titled, suiSideChannel3, QStringLiteral("诗词常识"));
    MAKE(suiTreeView3, suiPanel11);
    readingSections::fillTree(suiTreeView3, library::poetryTree());
    suiTreeView3->onChange = [this] { suiTreeView3Change(); };
    MAKE(suiTreeView1, suiPanel11);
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
    MAKE_BY(suiSideChannel5, sidePanel, suiTabSheet7, QStringLiteral("中华散文"));
    body->addWidget(suiSideChannel5->widget());
    MAKE_BY(suiPanel16, layout::titled, suiSideChannel5, QStringLiteral("中华散文"));
    layout::column(suiSideChannel5)->addWidget(suiPanel16->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet7)->panel->widget(), 1);
}

void TForm1::buildClassics()
{
    auto* body = sectionRow(suiTabSheet8);
    MAKE_BY(suiSideChannel11, sidePanel, suiTabSheet8, QStringLiteral("中华文库"));
    body->addWidget(suiSideChannel11->widget());
    MAKE_BY(suiPanel8, layout::titled, suiSideChannel11, QStringLiteral("名著导读"));
    MAKE(suiTreeView4, suiPanel8);
    readingSections::fillClassics(suiTreeView4);
    suiTreeView4->onChange = [this] { suiTreeView4Change(); };
    layout::column(suiPanel8)->addWidget(suiTreeView4->widget(), 1);
    layout::column(suiSideChannel11)->addWidget(suiPanel8->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet8)->panel->widget(), 1);
}

void TForm1::buildIdioms()
{
    auto* body = sectionRow(suiTabSheet9);
    MAKE_BY(suiSideChannel7, sidePanel, suiTabSheet9, QStringLiteral("成语词典"));
    body->addWidget(suiSideChannel7->widget());
    MAKE_BY(suiPanel23, layout::titled, suiSideChannel7, QStringLiteral("成语词典"));
    layout::column(suiSideChannel7)->addWidget(suiPanel23->widget(), 1);
    body->addWidget(buildViewerPage(suiTabSheet9)->panel->widget(), 1);
}

void TForm1::buildAllusions()
{
    auto* body = sectionRow(suiTabSheet11);
    MAKE_BY(suiSideChannel6, sidePanel, suiTabSheet11, QStringLiteral("常用典故"));
    body->addWidget(suiSideChannel6->widget());
    MAKE_BY(suiPanel21, layout::titled, suiSideChannel6, QStringLiteral("典故列表"));
    MAKE(ListBox3, suiPanel21);
    ListBox3->onClick = [this] { Button4Click(); };
    layout::column(suiPanel21)->addWidget(ListBox3->widget(), 1);
    layout::column(suiSideChannel6)->addWidget(suiPanel21->widget(), 1);
    MAKE(Button4, suiSideChannel6, QStringLiteral("=listbox3"));
    Button4->onClick = [this] { Button4Click(); };
    Button4->setVisible(false);
    body->addWidget(buildViewerPage(suiTabSheet11)->panel->widget(), 1);
}

void TForm1::buildInformation()
{
    auto* body = sectionRow(suiTabSheet5);
    MAKE_BY(suiSideChannel10, sidePanel, suiTabSheet5, QStringLiteral("常用信息"));
    body->addWidget(suiSideChannel10->widget());
    MAKE_BY(suiPanel29, layout::titled, suiSideChannel10, QStringLiteral("信息列表"));
    MAKE(ListBox6, suiPanel29);
    ListBox6->onClick = [this] { Button5Click(); };
    layout::column(suiPanel29)->addWidget(ListBox6->widget(), 1);
    layout::column(suiSideChannel10)->addWidget(suiPanel29->widget(), 1);
    MAKE(Button5, suiSideChannel10, QStringLiteral("=listbox6"));
    Button5->onClick = [this] { Button5Click(); };
    Button5->setVisible(false);
    body->addWidget(buildViewerPage(suiTabSheet5)->panel->widget(), 1);
}
