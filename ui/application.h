#pragma once

class QApplication;

namespace ui {

// Before the application object exists: Qt WebEngine cannot use its sandbox when the
// program runs as root, so it is switched off in that case only, with a note on stderr.
void prepareWebEngine();

// Fusion style with a light palette, and the Windows font names that the data files carry
// ("宋体", "MS Sans Serif", ...) mapped to the installed CJK fonts.
void setupLook(QApplication& app);

} // namespace ui
