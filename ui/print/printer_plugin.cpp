// The print plugin: one printer for the run, with Qt's print and page setup dialogs.
#include "ui/print/print_plugin.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinter : public ui::PrinterPlugin {
public:
    bool installed() const override { return printer_.outputFormat() == QPrinter::NativeFormat; }
    bool pageSetup(QWidget* owner) override
    {
        QPageSetupDialog dialog(&printer_, owner);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint); // above every window, as every dialog of the programs
        return dialog.exec() == QDialog::Accepted;
    }
    bool print(QWidget* owner, const QString& title, const std::function<void(QPagedPaintDevice&)>& paint) override
    {
        QPrintDialog dialog(&printer_, owner);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        if (dialog.exec() != QDialog::Accepted) return false;
        printer_.setDocName(title);
        paint(printer_);
        return true;
    }

private:
    QPrinter printer_;
};

} // namespace

extern "C" Q_DECL_EXPORT ui::PrinterPlugin* velmoraPrinter()
{
    static QtPrinter printer;
    return &printer;
}
