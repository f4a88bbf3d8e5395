#pragma once

class QApplication;

namespace ui {

// Fusion style with a light palette, and the Windows font names that the data files carry
// ("宋体", "MS Sans Serif", ...) mapped to the installed CJK fonts.
void setupLook(QApplication& app);

} // namespace ui
