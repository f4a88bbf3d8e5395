// 诗词创作: the eight drafts with their tabs and rich-text toolbar.
#include "shell/form1.h"
#include "shell/layout_kit.h"
#include "shell/paged_tabs.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTextEdit>

void TForm1::buildDrafts(QBoxLayout* into)
{
    auto* drafts = new PagedTabControl(Panel2, QStringLiteral("suiTabControl2"),
        {QStringLiteral("作品一"), QStringLiteral("作品二"), QStringLiteral("作品三"), QStringLiteral("作品四"),
         QStringLiteral("作品五"), QStringLiteral("作品六"), QStringLiteral("作品七"), QStringLiteral("作品八")});
    suiTabControl2 = drafts;
    suiTabControl2->onChange = [this] { suiTabControl2Change(); };
    into->addWidget(drafts->frame(), 1);
    ToolBar2 = layout::plain(Panel2, QStringLiteral("ToolBar2"));
    {
        auto* r = layout::row(ToolBar2, 1, 1);
        auto add = [&](ui::Button*& b, const char* name, const QString& caption) {
            b = layout::tool(ToolBar2, QString::fromLatin1(name), caption, caption);
            // The row may narrow below its captions on small screens (the hint still names
            // the button), so the line-broken metre beside the drafts never pushes the
            // window past the screen.
            b->widget()->setMinimumWidth(24);
            r->addWidget(b->widget());
        };
        add(ToolButton99, "ToolButton99", QStringLiteral("撤销"));
        add(ToolButton6, "ToolButton6", QStringLiteral("剪切"));
        add(ToolButton7, "ToolButton7", QStringLiteral("复制"));
        add(ToolButton15, "ToolButton15", QStringLiteral("粘贴"));
        add(ToolButton17, "ToolButton17", QStringLiteral("字体设置"));
        add(ToolButton18, "ToolButton18", QStringLiteral("加粗"));
        add(ToolButton23, "ToolButton23", QStringLiteral("倾斜"));
        add(ToolButton24, "ToolButton24", QStringLiteral("下划线"));
        add(ToolButton26, "ToolButton26", QStringLiteral("左对齐"));
        add(ToolButton27, "ToolButton27", QStringLiteral("居中对齐"));
        add(ToolButton28, "ToolButton28", QStringLiteral("右对齐"));
        add(ToolButton30, "ToolButton30", QStringLiteral("字体颜色"));
        add(ToolButton31, "ToolButton31", QStringLiteral("加大字体"));
        add(ToolButton32, "ToolButton32", QStringLiteral("减小字体"));
        r->addStretch(1);
    }
    drafts->addBand(ToolBar2);
    ui::RichEdit** draftEdits[] = {&r1, &r2, &r3, &r4, &r5, &r6, &r7, &r8};
    for (int i = 0; i < 8; ++i) {
        auto* e = new ui::RichEdit(suiTabControl2, QStringLiteral("r%1").arg(i + 1));
        e->editor()->setFrameShape(QFrame::NoFrame);
        e->editor()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(12);
        e->editor()->setFont(f);
        if (i > 0) e->setVisible(false);
        drafts->addPage(e);
        *draftEdits[i] = e;
    }
    zuopin = new ui::Memo(Panel2, QStringLiteral("zuopin"));
    zuopin->setVisible(false);
}
