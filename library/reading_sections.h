#pragma once
#include "library/tables/reading_trees.h"
#include "ui/comctrls.h"
#include "ui/stdctrls.h"
#include "ui/viewer.h"

// Filling the fixed trees of the reading sections: each node keeps its table entry, so a
// node's document follows the node, not its text.
namespace readingSections {
void fillTree(ui::TreeView* view, std::span<const library::TreeGroup> groups);
void fillClassics(ui::TreeView* view);
// The caption bar of 名家文集 names the collection its viewer shows: after a restart, the
// restored text's first line is the collection's title.
void captionRestoredCollection(ui::Panel* panel, const ui::Viewer* viewer);
// A library document's first line is its title: the caption bar of 诗文鉴赏, 常用典故 and
// 常用信息 names the document its viewer shows.
QString documentTitle(const QString& text);
void showTitled(ui::Panel* panel, ui::Viewer* viewer, const QString& text);
// After a restart, a caption bar that nothing restored names the restored text.
void captionRestoredText(ui::Panel* panel, const ui::Viewer* viewer);
} // namespace readingSections
