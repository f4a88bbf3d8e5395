#pragma once
// The printer of a run and its dialogs live in a plugin beside the program (Qt's print
// support and the print system's libraries with it), loaded when printing is first asked
// for: a run that prints nothing loads none of it.
#include <QObject>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace ui {

// The printer of the run: the plugin keeps it, so each dialog starts from the last one's
// choices, and page setup and printing work on the same printer.
class PrinterPlugin {
public:
    virtual ~PrinterPlugin() = default;
    // The page setup dialog over `owner`, on the printer the print dialog offers (the PDF file
    // printer when the system has no other); true when it was accepted, and the next print
    // uses its choices.
    virtual bool pageSetup(QWidget* owner) = 0;
    // The print dialog over `owner`; when it is accepted, `paint` prints on the printer, the
    // document named `title` in the print queue. True when it was printed.
    virtual bool print(QWidget* owner, const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The plugin's file name beside the program, without its suffix.
inline constexpr char printPluginName[] = "velmora_print";

} // namespace ui

// The number after the slash is the interface's version: raise it whenever the class above
// changes, so a plugin of an older build is refused instead of called.
#define VelmoraPrinterPlugin_iid "org.velmora.PrinterPlugin/2"
Q_DECLARE_INTERFACE(ui::PrinterPlugin, VelmoraPrinterPlugin_iid)
