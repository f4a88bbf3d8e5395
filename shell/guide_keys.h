#pragma once
// The start choices in Velmora's settings file, declared once: the main window restores
// them at start, the start page and the news page read and write them.
#include "common/inifile.h"

namespace guide {
inline constexpr IniKey<int> kStartSection{"guide", "item", 0};      // the section shown at start
inline constexpr IniKey<bool> kShowStartPage{"guide", "visible", true};
inline constexpr IniKey<bool> kShowNewsPage{"guide", "visible1", true};
} // namespace guide
