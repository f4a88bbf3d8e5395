#include "ui/services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPlainTextDocumentLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>

namespace ui {
namespace {

class DesktopMessages : public MessageService {
public:
    int show(const MessageRequest& r) override
    {
        QMessageBox box;
        box.setWindowTitle(r.caption);
        box.setText(r.text);
        switch (r.icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::None: break;
        }
        QList<QAbstractButton*> buttons;
        const QStringList captions = r.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : r.buttons;
        for (const QString& c : captions) buttons << box.addButton(c, QMessageBox::AcceptRole);
        box.adjustSize();
        if (QScreen* screen = QGuiApplication::primaryScreen())
            box.move(screen->availableGeometry().center() - box.rect().center());
        box.exec();
        return std::max<int>(0, int(buttons.indexOf(box.clickedButton())));
    }
};

class DesktopClipboard : public ClipboardService {
public:
    void set(const QByteArray& rtf, const QString& plain) override
    {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), rtf);
        data->setData(QStringLiteral("application/rtf"), rtf);
        data->setText(plain);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    QByteArray rtf() const override
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) return {};
        if (data->hasFormat(QStringLiteral("text/rtf"))) return data->data(QStringLiteral("text/rtf"));
        if (data->hasFormat(QStringLiteral("application/rtf"))) return data->data(QStringLiteral("application/rtf"));
        return {};
    }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
};

class DesktopShell : public ShellService {
public:
    bool open(const QString& target) override
    {
        const QUrl url = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"))
                             ? QUrl(target)
                             : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
        return QDesktopServices::openUrl(url);
    }
};

class DesktopProcess : public ProcessService {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

class DesktopDialogs : public DialogService {
public:
    bool chooseFont(FontChoice& choice) override
    {
        if (hasFont_) choice = lastFont_;
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, choice.font, nullptr, QString());
        if (!ok) return false;
        choice.font = f;
        lastFont_ = choice;
        hasFont_ = true;
        return true;
    }
    bool chooseColor(QColor& color) override
    {
        const QColor c = QColorDialog::getColor(lastColor_.isValid() ? lastColor_ : color);
        if (!c.isValid()) return false;
        color = lastColor_ = c;
        return true;
    }
    bool printerSetup() override
    {
        QPageSetupDialog dialog(&printer_);
        return dialog.exec() == QDialog::Accepted;
    }
    bool print(const QString& title, const QString& plainText) override
    {
        QPrintDialog dialog(&printer_);
        if (dialog.exec() != QDialog::Accepted) return false;
        QTextDocument doc;
        doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
        doc.setPlainText(plainText);
        doc.setMetaInformation(QTextDocument::DocumentTitle, title);
        printer_.setDocName(title);
        doc.print(&printer_);
        return true;
    }

private:
    QPrinter printer_;
    FontChoice lastFont_;
    bool hasFont_ = false;
    QColor lastColor_;
};

template <class T, class D>
T& orDefault(std::shared_ptr<T>& p)
{
    if (!p) p = std::make_shared<D>();
    return *p;
}

} // namespace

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
    modalResponder_ = nullptr;
}

Services& services()
{
    static Services s;
    return s;
}

} // namespace ui
