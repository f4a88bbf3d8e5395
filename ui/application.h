#pragma once

class QApplication;
#include <QStringList>
class QCoreApplication;
class QPalette;
class QTranslator;

namespace ui {

// Before the application object: the font configuration shipped beside the program, which
// puts the Noto CJK faces ahead of every other face for Chinese text.
void useProgramFontConfiguration();

// Fusion style with a light palette, and the Windows font names that the data files carry
// ("宋体", "MS Sans Serif", ...) mapped to the installed CJK fonts.
void setupLook(QApplication& app);

// The Windows font names the programs map to installed fonts, as the files write them.
QStringList mappedFontNames();

// The light palette of both programs. Disabled controls keep greyed text, so a disabled
// check box or button never looks like an enabled one.
QPalette programPalette();

// Qt's own strings (the context menu of edit boxes, the standard buttons of Qt's dialogs)
// in Chinese, whatever the desktop's language. Returns the installed translator (owned by
// the application), or null when the translation file is not installed.
QTranslator* loadQtTranslations(QCoreApplication& app);

} // namespace ui
