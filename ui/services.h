#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace ui {

class Form;

enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    QStringList buttons;      // captions, left to right; the first is the default
    bool isException = false; // the default exception box
    // The window the box belongs to; null: ownerWindow(). The box shows above it, centred
    // on it unless centred on the screen.
    QWidget* owner = nullptr;
    bool centreOnScreen = false;
    std::optional<QFont> textFont; // the text's font and colour where the box gives its own
    QColor textColor;
};

// Message boxes and message-dialog components. Returns the index of the pressed button.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int show(const MessageRequest& request) = 0;
};

// Clipboard with rich text (RTF bytes) beside plain text.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void set(const QByteArray& rtf, const QString& plain) = 0;
    virtual QByteArray rtf() const = 0;
    virtual QString text() const = 0;
};

// Hands a web address, mail link or file to the desktop, as the "open" verb does. `failed`
// runs later, on the window thread, when the desktop's opener ends without having handed the
// target to a program (it found none, or the program it found failed).
class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void open(const QString& target, std::function<void()> failed = {}) = 0;
};

// Starts a program (a real file path) with arguments, detached, in the current folder.
class ProcessService {
public:
    virtual ~ProcessService() = default;
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
};

struct FontChoice {
    QFont font;
    QColor color;
};

// Common dialogs. Each remembers its last result and starts from it.
class DialogService {
public:
    virtual ~DialogService() = default;
    virtual bool chooseFont(FontChoice& choice) = 0;
    virtual bool chooseColor(QColor& color) = 0;
    virtual bool printerSetup() = 0;
    virtual bool print(const QString& title, const QString& plainText) = 0;
};

// Prints plain text as the programs print a draft: the text in the document's font, page
// after page, titled for the print queue.
void printPlainText(QPagedPaintDevice& printer, const QString& title, const QString& plainText, const QFont& font);

// Where the print plugin lies; by default beside the program.
void setPrintPluginFolder(const QString& folder);

// Rich text for the clipboard or a drag: RTF beside plain text.
QMimeData* richTextMimeData(const QByteArray& rtf, const QString& plain);

class Services {
public:
    MessageService& messages();
    ClipboardService& clipboard();
    ShellService& shell();
    ProcessService& process();
    DialogService& dialogs();

    void setMessages(std::shared_ptr<MessageService> s) { messages_ = std::move(s); }
    void setClipboard(std::shared_ptr<ClipboardService> s) { clipboard_ = std::move(s); }
    void setShell(std::shared_ptr<ShellService> s) { shell_ = std::move(s); }
    void setProcess(std::shared_ptr<ProcessService> s) { process_ = std::move(s); }
    void setDialogs(std::shared_ptr<DialogService> s) { dialogs_ = std::move(s); }

    // Tests stand in for a modal window here: the responder acts on the form when it would
    // be shown modally (fills fields, clicks buttons, closes it) instead of a modal loop.
    using ModalResponder = std::function<void(Form&)>;
    void setModalResponder(ModalResponder r) { modalResponder_ = std::move(r); }
    const ModalResponder& modalResponder() const { return modalResponder_; }

    void reset(); // back to the real desktop services

private:
    std::shared_ptr<MessageService> messages_;
    std::shared_ptr<ClipboardService> clipboard_;
    std::shared_ptr<ShellService> shell_;
    std::shared_ptr<ProcessService> process_;
    std::shared_ptr<DialogService> dialogs_;
    ModalResponder modalResponder_;
};

Services& services();

} // namespace ui
