#pragma once
#include <QList>

#include <functional>

class QLayout;
class TForm1;
class TForm3;
namespace ui {
class Button;
class Panel;
} // namespace ui

// The rich-text toolbar. The same row of formatting buttons stands over the drafts
// (ToolBar2), over the work's content (ToolBar3) and over the add-work dialog's content box
// (the dialog's ToolBar2). One table in rich_text_toolbar.cpp lists the commands in their
// order from the left, each with its caption and the button that stands for it in each of the
// three toolbars; the builders below make those buttons from it, name them after their
// members and hand every click to the owner as the row's command.
namespace richtext {

enum class Command {
    SaveWork, // 保存作品内容
    Undo,
    Cut,
    Copy,
    Paste,
    Font,      // 字体设置
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCentre,
    AlignRight,
    Colour,    // 字体颜色
    Grow,      // 加大字体
    Shrink,    // 减小字体
    DateLine,  // 插入日期
};

using Run = std::function<void(Command)>;

// Each makes its toolbar's buttons on `bar`, adds them to `into` in table order with a
// separator between the groups, and gives them back in that order.
QList<ui::Button*> buildDraftsToolbar(TForm1& owner, ui::Panel* bar, QLayout* into, const Run& run);
QList<ui::Button*> buildWorkToolbar(TForm1& owner, ui::Panel* bar, QLayout* into, const Run& run);
QList<ui::Button*> buildAddWorkToolbar(TForm3& owner, ui::Panel* bar, QLayout* into, const Run& run);

} // namespace richtext
