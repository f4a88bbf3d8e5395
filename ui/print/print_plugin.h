#pragma once
// The printer of a run and its dialogs live in a plugin beside the program (Qt's print
// support and the print system's libraries with it), loaded when printing is first asked
// for: a run that prints nothing loads none of it.
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace ui {

class PrinterPlugin {
public:
    virtual ~PrinterPlugin() = default;
    // Whether the system has a printer of its own (not only printing to a file).
    virtual bool installed() const = 0;
    // The page setup dialog over `owner`; true when it was accepted.
    virtual bool pageSetup(QWidget* owner) = 0;
    // The print dialog over `owner`; when it is accepted, `paint` prints on the printer, the
    // document named `title` in the print queue. True when it was printed.
    virtual bool print(QWidget* owner, const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) = 0;
};

// The plugin's one entry point: the printer of the run (the plugin keeps it, so each dialog
// starts from the last one's choices).
using MakePrinterPlugin = PrinterPlugin* (*)();
inline constexpr char makePrinterPluginSymbol[] = "velmoraPrinter";
// The plugin's file name beside the program, without its suffix.
inline constexpr char printPluginName[] = "velmora_print";

} // namespace ui
