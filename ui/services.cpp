/*
 * Supplies the desktop implementations of the message, clipboard, shell, process and dialog
 * services, and the process-wide Services registry that hands them out. Each accessor makes its
 * desktop service on first use unless a setter has put another in its place. reset() drops them
 * all, so the next call makes fresh desktop ones. The dialog service remembers the last font and
 * colour it returned. Once the print plugin has loaded it is kept, from the folder given to
 * setPrintPluginFolder or else the program's own folder.
 */
#include "ui/services.h"

#include "ui/control.h"
#include "ui/fontdialog.h"
#include "ui/forms.h"
#include "ui/plugin_loader.h"
#include "ui/print/print_plugin.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

namespace ui {
namespace {

// A function-local static, so the folder is there whenever it is first asked for. While it is
// empty, the program's own folder is used.
QString& printFolder()
{
    static QString folder;
    return folder;
}

QString printPluginFolder()
{
    return printFolder().isEmpty() ? QCoreApplication::applicationDirPath() : printFolder();
}

// Captions of a box's buttons that Esc stands for.
bool isCancelCaption(const QString& caption)
{
    static const QStringList captions{QStringLiteral("取消"), QStringLiteral("退出"), QStringLiteral("关闭"),
                                      QStringLiteral("否")};
    return captions.contains(caption);
}

// The box is wide enough for the window manager to show its whole caption beside the
// title bar's icon and buttons (Qt allows the caption's width and 50 pixels, which leaves a
// short caption elided).
void keepCaptionWhole(QMessageBox& box)
{
    constexpr int kTitleBarRoom = 160; // the window's icon and three buttons
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The spacer sits in a new row spanning every column, so it widens only the box's minimum
    // width. A layout that is not a grid leaves the box as it is.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class DesktopMessages : public MessageService {
public:
    int show(const MessageRequest& r) override
    {
        // A request's own widget gives way to its top-level window, so the box is always owned by
        // a window and not by a child widget.
        QWidget* owner = r.owner ? r.owner->window() : ownerWindow();
        QMessageBox box(owner);
        keepAboveEveryWindow(&box);
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        switch (r.icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::None: break;
        }
        // qt_msgbox_label is the object name QMessageBox gives its text label. If no such child is
        // found, the font and colour asked for are simply not applied.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            if (r.textFont) label->setFont(*r.textFont);
            if (r.textColor.isValid()) {
                QPalette p = label->palette();
                p.setColor(QPalette::WindowText, r.textColor);
                label->setPalette(p);
            }
        }
        QList<QAbstractButton*> buttons;
        const QStringList captions = r.buttons.isEmpty() ? QStringList{QStringLiteral("确定")} : r.buttons;
        // Every button has the accept role, so the result comes from which button was clicked, not
        // from its role. With no captions a single default button is added, so buttons is never
        // empty and first() is valid.
        for (const QString& c : captions) buttons << box.addButton(c, QMessageBox::AcceptRole);
        box.setDefaultButton(static_cast<QPushButton*>(buttons.first())); // Enter
        // When more than one caption counts as cancel, the last of them becomes the Esc button.
        for (QAbstractButton* b : buttons)
            if (isCancelCaption(b->text())) box.setEscapeButton(b); // Esc
        // A box with a single button lets Esc press it, whatever its caption.
        if (buttons.size() == 1) box.setEscapeButton(buttons.first());
        keepCaptionWhole(box);
        box.adjustSize();
        // Qt centres a box with an owner on it; the rest go to the middle of the screen.
        if (r.centreOnScreen || !owner) {
            QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
            // box.rect() starts at the origin, so subtracting its centre from the screen's centre
            // gives the top-left corner that centres the box.
            if (screen) box.move(screen->availableGeometry().center() - box.rect().center());
        }
        box.exec();
        // A box closed with no clicked button gives -1 from indexOf, which becomes 0, the first
        // button.
        return std::max<int>(0, int(buttons.indexOf(box.clickedButton())));
    }
};

// The one caption of the colour dialog that Qt's Chinese translation leaves in English: the
// box of the colour's web notation (#RRGGBB).
void speakChinese(QColorDialog& dialog)
{
    // The '&' is removed before comparing, so the label matches with or without a shortcut marker.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().remove('&') == QLatin1String("HTML:")) label->setText(QStringLiteral("网页颜色(&H):"));
}

class DesktopClipboard : public ClipboardService {
public:
    void set(const QByteArray& rtf, const QString& plain) override
    {
        QGuiApplication::clipboard()->setMimeData(richTextMimeData(rtf, plain));
    }
    QByteArray rtf() const override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) return {};
        // text/rtf is tried first and application/rtf second. With neither, or with no clipboard
        // data, the result is empty.
        if (data->hasFormat(QStringLiteral("text/rtf"))) return data->data(QStringLiteral("text/rtf"));
        if (data->hasFormat(QStringLiteral("application/rtf"))) return data->data(QStringLiteral("application/rtf"));
        return {};
    }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
};

class DesktopShell : public ShellService {
public:
    void open(const QString& target, std::function<void()> failed) override
    {
        // A target with a scheme separator or a mailto: prefix goes on as an address. Anything
        // else is a file path, made absolute.
        const bool address = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"));
        // The desktop's opener says by its exit code whether a program took the target; Qt's
        // own hand-over knows only that the opener started.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        // Without xdg-open, QDesktopServices decides. failed then runs at once, and only when it
        // reports that the URL could not be opened.
        if (opener.isEmpty()) {
            const QUrl url = address ? QUrl(target) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
            if (!QDesktopServices::openUrl(url) && failed) failed();
            return;
        }
        // Parented to the application so the process outlives this call. It deletes itself once it
        // finishes or fails to start.
        auto* process = new QProcess(qApp);
        process->setProgram(opener);
        process->setArguments({address ? target : QFileInfo(target).absoluteFilePath()});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
            if ((status != QProcess::NormalExit || code != 0) && failed) failed();
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
            // FailedToStart is the one error after which QProcess emits no finished signal, so
            // only then do failed and the cleanup run here. Other errors leave both to the
            // finished handler.
            if (error != QProcess::FailedToStart) return;
            if (failed) failed();
            process->deleteLater();
        });
        process->start();
    }
};

class DesktopProcess : public ProcessService {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        // The result tells only whether the program started, not how it ends.
        return QProcess::startDetached(program, arguments);
    }
};

class DesktopDialogs : public DialogService {
public:
    bool chooseFont(FontChoice& choice) override
    {
        // The last accepted choice replaces the caller's starting value, so the dialog opens on
        // what was picked before.
        if (hasFont_) choice = lastFont_;
        FontDialog dialog(choice, ownerWindow());
        if (dialog.exec() != QDialog::Accepted) return false;
        choice = dialog.choice();
        lastFont_ = choice;
        hasFont_ = true;
        return true;
    }
    bool chooseColor(QColor& color) override
    {
        QColorDialog dialog(lastColor_.isValid() ? lastColor_ : color, ownerWindow());
        // Qt's own widget dialog, whose labels speakChinese can reach through findChildren.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        keepAboveEveryWindow(&dialog);
        speakChinese(dialog);
        if (dialog.exec() != QDialog::Accepted) return false;
        // Both the caller's colour and the remembered one take the accepted colour. On cancel,
        // neither changes.
        color = lastColor_ = dialog.currentColor();
        return true;
    }
    bool printerSetup() override
    {
        PrinterPlugin* printer = loadPrinter();
        // False both when the plugin cannot be loaded and when the plugin's page setup returns
        // false.
        return printer && printer->pageSetup(ownerWindow());
    }
    bool print(const QString& title, const QString& plainText) override
    {
        PrinterPlugin* printer = loadPrinter();
        if (!printer) return false;
        return printer->print(ownerWindow(), title, [&](QPagedPaintDevice& device) {
            // The plugin calls back with its paint device. The text prints in a fixed 12-point
            // font, titled with the given title.
            printPlainText(device, title, plainText, QFont(QStringLiteral("宋体"), 12));
        });
    }

private:
    static void tell(const QString& text)
    {
        MessageRequest r;
        r.caption = applicationTitle();
        r.text = text;
        r.icon = MessageIcon::Information;
        r.buttons = {QStringLiteral("确定")};
        services().messages().show(r);
    }
    // The printer of the run, from the print plugin loaded when printing is first asked for;
    // null, after saying so, when the plugin cannot be loaded.
    static PrinterPlugin* loadPrinter()
    {
        // Kept only once a load succeeds: after a failed load printer stays null, so the next
        // print or setup tries again and tells the user again.
        static PrinterPlugin* printer = nullptr;
        if (printer) return printer;
        QString whyNot;
        printer = loadPlugin<PrinterPlugin>(printPluginFolder(), QLatin1String(printPluginName), QStringLiteral("打印组件"), &whyNot);
        if (!printer) tell(whyNot);
        return printer;
    }

    FontChoice lastFont_;
    bool hasFont_ = false;
    QColor lastColor_;
};

template <class T, class D>
T& orDefault(std::shared_ptr<T>& p)
{
    // Makes the desktop service D when none is set. A service set earlier is returned as it is.
    if (!p) p = std::make_shared<D>();
    return *p;
}

} // namespace

QMimeData* richTextMimeData(const QByteArray& rtf, const QString& plain)
{
    // The caller owns the result. set() hands it to the clipboard, which takes ownership of it.
    auto* data = new QMimeData;
    if (!rtf.isEmpty()) { // plain text alone offers no rich text beside it
        data->setData(QStringLiteral("text/rtf"), rtf);
        data->setData(QStringLiteral("application/rtf"), rtf);
    }
    data->setText(plain);
    return data;
}

void printPlainText(QPagedPaintDevice& printer, const QString& title, const QString& plainText, const QFont& font)
{
    QTextDocument doc;
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    doc.setDefaultFont(font);
    doc.setPlainText(plainText);
    doc.setMetaInformation(QTextDocument::DocumentTitle, title);
    doc.print(&printer);
}

void setPrintPluginFolder(const QString& folder) { printFolder() = folder; }

MessageService& Services::messages() { return orDefault<MessageService, DesktopMessages>(messages_); }
ClipboardService& Services::clipboard() { return orDefault<ClipboardService, DesktopClipboard>(clipboard_); }
ShellService& Services::shell() { return orDefault<ShellService, DesktopShell>(shell_); }
ProcessService& Services::process() { return orDefault<ProcessService, DesktopProcess>(process_); }
DialogService& Services::dialogs() { return orDefault<DialogService, DesktopDialogs>(dialogs_); }

void Services::reset()
{
    messages_.reset();
    clipboard_.reset();
    shell_.reset();
    process_.reset();
    dialogs_.reset();
    // The responder is cleared too, so modalResponder() is empty afterwards.
    modalResponder_ = nullptr;
}

Services& services()
{
    // One registry for the whole process, made on the first call.
    static Services s;
    return s;
}

} // namespace ui
