#pragma once
#include "library/tables/reading_trees.h"
#include "ui/comctrls.h"

// Filling the fixed trees of the reading sections: each node keeps its table entry, so a
// node's document follows the node, not its text.
namespace readingSections {
void fillTree(ui::TreeView* view, std::span<const library::TreeGroup> groups);
void fillClassics(ui::TreeView* view);
} // namespace readingSections
