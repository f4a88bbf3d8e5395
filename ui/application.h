#pragma once

class QApplication;
#include <QStringList>
#include <thread>
class QCoreApplication;
class QPalette;
class QTranslator;

namespace ui {

// Before the application object: the font configuration shipped beside the program, which
// puts the Noto CJK faces ahead of every other face for Chinese text ("fonts.conf"; Tonwick's
// own, "tonwick-fonts.conf", also leaves the bold CJK faces out: its bold captions are
// emboldened from the regular face).
void useProgramFontConfiguration(const QString& file = QStringLiteral("fonts.conf"));

// The font configuration (the configuration files and the font caches they name) read on a
// thread of its own while the application object connects to the display: begun after
// useProgramFontConfiguration and after the program's own changes to the environment, waited
// for once the application object is made. (The font library is safe to use from both
// threads; the wait keeps it from being read twice.)
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading(); // waits
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;
    void wait();

private:
    std::thread thread_;
};

// Fusion style with a light palette, and the Windows font names that the data files carry
// ("宋体", "MS Sans Serif", ...) mapped to the installed CJK fonts.
void setupLook(QApplication& app);

// The Windows font names the font dialog offers, as the files write them: those an installed
// face of the name's own style draws (楷体 a Kai face, 宋体 a Song face, 黑体 a Hei face).
QStringList mappedFontNames();

// The light palette of both programs. Disabled controls keep greyed text, so a disabled
// check box or button never looks like an enabled one.
QPalette programPalette();

// Qt's own strings (the context menu of edit boxes, the standard buttons of Qt's dialogs)
// in Chinese, whatever the desktop's language. Returns the installed translator (owned by
// the application), or null when the translation file is not installed.
QTranslator* loadQtTranslations(QCoreApplication& app);

// The end of a run whose files are all written and closed. Taking the windows down piece by
// piece (every control, every laid-out line of a long text) writes nothing and costs more
// than the rest of the exit; the system takes the process's memory and windows back at once.
// Whether the windows may be left to the system: not while the clipboard or the selection
// holds something this program put there, which the application object hands to the
// desktop's clipboard keeper as it goes, so that it can still be pasted after the exit.
bool windowsMayBeLeft();
// Takes every window of the program off the screen at once, as its end begins.
void hideEveryWindow();
// Ends the process with `code` (after flushing standard output and error) without running
// any destructor: the caller has written and closed every file and given its folder up.
[[noreturn]] void endProcess(int code);

} // namespace ui
