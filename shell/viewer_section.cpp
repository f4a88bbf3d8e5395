#include "shell/viewer_section.h"

#include "shell/layout_kit.h"

#include <QBoxLayout>
#include <QFrame>
#include <QSpinBox>
#include <QTextEdit>

ui::Panel* buildViewerPanel(ui::Control* parent, const ViewerNames& n, ViewerToolbar out)
{
    auto name = [](const char* s) { return QString::fromLatin1(s); };
    out.panel = layout::titled(parent, name(n.panel), QString());
    auto* column = layout::column(out.panel);
    out.toolbar = layout::plain(out.panel, name(n.toolbar));
    auto* r = layout::row(out.toolbar, 2, 2);
    if (n.previous) {
        *out.previous = layout::tool(out.toolbar, name(n.previous), QStringLiteral("◀"), QStringLiteral("上一篇"));
        *out.next = layout::tool(out.toolbar, name(n.next), QStringLiteral("▶"), QStringLiteral("下一篇"));
        r->addWidget((*out.previous)->widget());
        r->addWidget((*out.next)->widget());
    }
    out.cut = layout::tool(out.toolbar, name(n.cut), QStringLiteral("剪切"));
    out.copy = layout::tool(out.toolbar, name(n.copy), QStringLiteral("复制"));
    out.paste = layout::tool(out.toolbar, name(n.paste), QStringLiteral("粘贴"));
    out.font = layout::tool(out.toolbar, name(n.font), QStringLiteral("字体"));
    out.color = layout::tool(out.toolbar, name(n.color), QStringLiteral("字体颜色"));
    for (ui::Button* b : {out.cut, out.copy, out.paste, out.font, out.color}) r->addWidget(b->widget());
    out.size = new ui::SpinEdit(out.toolbar, name(n.size), 9, 24, 11);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(14);
    out.size->widget()->setFont(f);
    out.size->setHint(QStringLiteral("字号"));
    r->addWidget(out.size->widget());
    out.single = new ui::RadioButton(out.toolbar, name(n.single), QStringLiteral("单倍行距"));
    out.oneAndHalf = new ui::RadioButton(out.toolbar, name(n.oneAndHalf), QStringLiteral("1.5倍行距"));
    out.twice = new ui::RadioButton(out.toolbar, name(n.twice), QStringLiteral("双倍行距"));
    out.waterLines = new ui::CheckBox(out.toolbar, name(n.waterLines), QStringLiteral("显示水线"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{out.single, out.oneAndHalf, out.twice, out.waterLines})
        r->addWidget(c->widget());
    r->addStretch(1);
    column->addWidget(out.toolbar->widget());
    out.viewer = new ui::Viewer(out.panel, name(n.viewer));
    out.viewer->editor()->setFrameShape(QFrame::NoFrame);
    column->addWidget(out.viewer->widget(), 1);
    return out.panel;
}
