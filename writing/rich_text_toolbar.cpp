/*
 * Builds the three rich-text toolbars from one table, kRows. Each row is a command with its
 * caption and, per toolbar, a pointer to the owner member that receives the button. build walks
 * one column: for each row with a member it makes a button, stores it in that member, routes its
 * click to run with the row's command, and places separators between groups. The three public
 * builders differ only in the column they pick and the owner type.
 */
#include "writing/rich_text_toolbar.h"

#include "shell/form1.h"
#include "ui/layout_kit.h"
#include "writing/add_work_dialog.h"

#include <QFrame>
#include <QLayout>
#include <array>

namespace richtext {
namespace {

// A button of one toolbar: the member that holds it, whose name it takes.
template <class Owner>
struct Member {
    // A null member skips the row in that toolbar. For example, SaveWork appears only in the work
    // toolbar, and Undo is absent from the add-work toolbar.
    ui::Button* Owner::*member = nullptr; // none: that toolbar has no such button
    const char* name = nullptr;
};

struct Row {
    Command command;
    const char16_t* caption; // also the hint
    Member<TForm1> drafts{}; // ToolBar2, over the drafts
    Member<TForm1> work{};   // ToolBar3, over the work's content
    Member<TForm3> addWork{}; // the add-work dialog's ToolBar2
    // groupEnds is counted even in a toolbar that skips the row, so the next button made there
    // still starts a new group.
    bool groupEnds = false;  // a separator follows
};

// Stringizing gives each entry its member pointer and that member's name together. F(ToolButton99)
// becomes {&TForm1::ToolButton99, "ToolButton99"}, so a button is named exactly after the member
// that holds it.
#define F(member) Member<TForm1>{&TForm1::member, #member}
#define D(member) Member<TForm3>{&TForm3::member, #member}

// The toolbar, left to right.
constexpr std::array kRows = {
    Row{.command = Command::SaveWork, .caption = u"保存作品内容", .work = F(ToolButton156), .groupEnds = true},
    Row{.command = Command::Undo, .caption = u"撤销", .drafts = F(ToolButton99), .work = F(ToolButton101)},
    Row{.command = Command::Cut, .caption = u"剪切", .drafts = F(ToolButton6), .work = F(ToolButton1), .addWork = D(ToolButton1)},
    Row{.command = Command::Copy, .caption = u"复制", .drafts = F(ToolButton7), .work = F(ToolButton2), .addWork = D(ToolButton2)},
    Row{.command = Command::Paste, .caption = u"粘贴", .drafts = F(ToolButton15), .work = F(ToolButton3), .addWork = D(ToolButton3),
        .groupEnds = true},
    Row{.command = Command::Font, .caption = u"字体设置", .drafts = F(ToolButton17), .work = F(ToolButton12), .addWork = D(ToolButton12)},
    Row{.command = Command::Bold, .caption = u"加粗", .drafts = F(ToolButton18), .work = F(ToolButton9), .addWork = D(ToolButton9)},
    Row{.command = Command::Italic, .caption = u"倾斜", .drafts = F(ToolButton23), .work = F(ToolButton10), .addWork = D(ToolButton10)},
    Row{.command = Command::Underline, .caption = u"下划线", .drafts = F(ToolButton24), .work = F(ToolButton11),
        .addWork = D(ToolButton11), .groupEnds = true},
    Row{.command = Command::AlignLeft, .caption = u"左对齐", .drafts = F(ToolButton26), .work = F(ToolButton20), .addWork = D(ToolButton20)},
    Row{.command = Command::AlignCentre, .caption = u"居中对齐", .drafts = F(ToolButton27), .work = F(ToolButton19),
        .addWork = D(ToolButton19)},
    Row{.command = Command::AlignRight, .caption = u"右对齐", .drafts = F(ToolButton28), .work = F(ToolButton21),
        .addWork = D(ToolButton21), .groupEnds = true},
    Row{.command = Command::Colour, .caption = u"字体颜色", .drafts = F(ToolButton30), .work = F(ToolButton8), .addWork = D(ToolButton8)},
    Row{.command = Command::Grow, .caption = u"加大字体", .drafts = F(ToolButton31), .work = F(ToolButton13), .addWork = D(ToolButton13)},
    Row{.command = Command::Shrink, .caption = u"减小字体", .drafts = F(ToolButton32), .work = F(ToolButton14), .addWork = D(ToolButton14)},
    Row{.command = Command::DateLine, .caption = u"插入日期", .work = F(ToolButton171), .addWork = D(ToolButton6)},
};

#undef F
#undef D

// A sunken vertical line placed between two buttons in the toolbar's layout.
void addSeparator(QLayout* into)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    into->addWidget(line);
}

// column is a pointer to a Row member and selects which toolbar's entries are read.
template <class Owner>
QList<ui::Button*> build(Owner& owner, Member<Owner> Row::*column, ui::Panel* bar, QLayout* into, const Run& run)
{
    QList<ui::Button*> made;
    bool groupEnded = false; // since the last button made
    for (const Row& row : kRows) {
        const Member<Owner>& m = row.*column;
        if (m.member) {
            // A separator is placed only before a button actually made, and only once one exists.
            // In the drafts column, SaveWork is skipped but ends a group, and Undo comes first
            // with no separator. In the work column, SaveWork is made, so a separator precedes
            // Undo. No separator ever trails the last button.
            if (groupEnded && !made.isEmpty()) addSeparator(into);
            groupEnded = false;
            ui::Button* b = layout::captionTool(bar, QString::fromLatin1(m.name), QString::fromUtf16(row.caption));
            owner.*m.member = b;
            // The lambda copies run and the command, so each button keeps its own command after
            // the builder returns.
            b->onClick = [run, command = row.command] { run(command); };
            into->addWidget(b->widget());
            made << b;
        }
        groupEnded = groupEnded || row.groupEnds;
    }
    return made;
}

} // namespace

// Uses the drafts column; rows without a drafts member (SaveWork, DateLine) are skipped.
QList<ui::Button*> buildDraftsToolbar(TForm1& owner, ui::Panel* bar, QLayout* into, const Run& run)
{
    return build(owner, &Row::drafts, bar, into, run);
}

QList<ui::Button*> buildWorkToolbar(TForm1& owner, ui::Panel* bar, QLayout* into, const Run& run)
{
    return build(owner, &Row::work, bar, into, run);
}

QList<ui::Button*> buildAddWorkToolbar(TForm3& owner, ui::Panel* bar, QLayout* into, const Run& run)
{
    return build(owner, &Row::addWork, bar, into, run);
}

} // namespace richtext
