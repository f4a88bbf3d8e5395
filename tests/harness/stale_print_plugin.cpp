// A print plugin as an older build made it: the same class, an older interface version. The
// loader must refuse it before any of its code runs.
#include <QObject>
#include <QtPlugin>

namespace {

class StalePrinterPlugin {
public:
    virtual ~StalePrinterPlugin() = default;
    virtual bool installed() const = 0;
};

} // namespace

Q_DECLARE_INTERFACE(StalePrinterPlugin, "org.velmora.PrinterPlugin/1")

namespace {

class StalePrinter : public QObject, public StalePrinterPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.velmora.PrinterPlugin/1")
    Q_INTERFACES(StalePrinterPlugin)

public:
    bool installed() const override { return false; }
};

} // namespace

#include "stale_print_plugin.moc"
