// The print plugin: one printer for the run, with Qt's print and page setup dialogs.
#include "ui/print/print_plugin.h"

#include <QDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class QtPrinter : public QObject, public ui::PrinterPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelmoraPrinterPlugin_iid)
    Q_INTERFACES(ui::PrinterPlugin)

public:
    bool pageSetup(QWidget* owner) override
    {
        // Qt's page setup dialog works on the PDF file printer too, only warns that it is not
        // a system printer; the printer is the one the print dialog opens on.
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

#include "printer_plugin.moc"
