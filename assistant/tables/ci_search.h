#pragma once
#include "assistant/tables/pattern_tables.h"

#include <span>

// Find a ci pattern of 常用词谱 by its tune name, another name or a short form. The typed
// text is compared whole with every name, without trimming or case folding; the first
// equal name wins. No name belongs to two groups.
namespace tonwick {

struct SearchGroup {
    const char* tune; // the document's name and the list's text
    int position;     // row of the tune in the 词谱 table
    const char* names[6]; // compared in this order; unused places are null
};

std::span<const SearchGroup> searchGroups(); // in the order they are compared

// The group one of whose names equals `typed`, or nullptr.
const SearchGroup* findCiPattern(const QString& typed);

} // namespace tonwick
