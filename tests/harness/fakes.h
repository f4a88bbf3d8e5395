#pragma once
#include "common/inifile.h"
#include "ui/forms.h"
#include "ui/services.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace harness {

// Writes one settings key as a run of the program leaves it: an edit step of its own,
// committed at once.
inline void writeKey(IniFile& ini, const QString& section, const QString& key, const QString& value)
{
    IniStep edit = ini.edit();
    edit.writeString(section, key, value);
    edit.commit();
}
inline void writeKey(IniFile& ini, const QString& section, const QString& key, const char* value)
{
    writeKey(ini, section, key, QString::fromUtf8(value));
}
inline void writeKey(IniFile& ini, const QString& section, const QString& key, int value)
{
    writeKey(ini, section, key, QString::number(value));
}
inline void writeKey(IniFile& ini, const QString& section, const QString& key, bool value)
{
    writeKey(ini, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
template <class Value>
void writeKey(IniFile&& ini, const QString& section, const QString& key, Value value)
{
    writeKey(ini, section, key, value);
}

// Records every message box; answers with `answer` (the button index).
class RecordingMessages : public ui::MessageService {
public:
    int show(const ui::MessageRequest& r) override
    {
        requests.push_back(r);
        return answer;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& r : requests) out << r.text;
        return out;
    }
    std::vector<ui::MessageRequest> requests;
    int answer = 0;
};

class MemoryClipboard : public ui::ClipboardService {
public:
    void set(const QByteArray& r, const QString& p) override { rtfBytes = r, plain = p; }
    QByteArray rtf() const override { return rtfBytes; }
    QString text() const override { return plain; }
    QByteArray rtfBytes;
    QString plain;
};

class RecordingShell : public ui::ShellService {
public:
    void open(const QString& target, std::function<void()> failed) override
    {
        opened << target;
        if (handOverFails && failed) failed();
    }
    QStringList opened;
    bool handOverFails = false; // the desktop finds no program for what it is handed
};

class RecordingProcess : public ui::ProcessService {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        started << program;
        lastArguments = arguments;
        return true;
    }
    QStringList started;
    QStringList lastArguments;
};

class ScriptedDialogs : public ui::DialogService {
public:
    bool chooseFont(ui::FontChoice& c) override
    {
        if (!fontAnswer) return false;
        c = *fontAnswer;
        return true;
    }
    bool chooseColor(QColor& c) override
    {
        if (!colorAnswer.isValid()) return false;
        c = colorAnswer;
        return true;
    }
    bool printerSetup() override { return true; }
    bool print(const QString& title, const QString& text) override
    {
        printed << title + '\n' + text;
        return true;
    }
    std::optional<ui::FontChoice> fontAnswer;
    QColor colorAnswer;
    QStringList printed;
};

// The fakes every test starts with; a test reaches them through fakes().
struct Fakes {
    std::shared_ptr<RecordingMessages> messages = std::make_shared<RecordingMessages>();
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
    std::shared_ptr<RecordingProcess> process = std::make_shared<RecordingProcess>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
};
Fakes& fakes();
// Fresh fakes in place of the desktop services, a recording web engine, and modal
// windows closed at once unless a test sets its own responder.
void installFakes();
// Fakes of a layer only some test programs link (the web browser), installed with the others
// from then on; returns true, for use in a static initialiser.
bool addFakes(void (*install)());

class FakeDesktopEnvironment : public testing::Environment {
public:
    void SetUp() override;
};

// A fresh temporary working folder for one test, laid out from a fixture tree under
// tests/fixtures (or from nothing), made the current folder until the test ends.
class WorkFolder {
public:
    explicit WorkFolder(const QString& fixture = QString());
    ~WorkFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& programPath) const; // real path of a program path in it
    QByteArray read(const QString& programPath) const;
    void write(const QString& programPath, const QByteArray& bytes) const;
    void remove(const QString& programPath) const;
    // Copies a whole tree (e.g. the built data tree) into the folder.
    void copyTree(const QString& from) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Runs `act` on the modal window (dialog or message box) as soon as one is shown, from the
// modal loop that shows it: the way to look at and answer a real dialog in a test.
void whenModalShows(std::function<void(QWidget*)> act);

// `root` and the widgets inside it that carry a style sheet or draw through the style-sheet
// style, each as "name (class)": none should, for the look is drawn by the controls.
QStringList styleSheeted(QWidget* root);

// Base fixture: fresh fakes and a fresh working folder for every test.
class UiTest : public testing::Test {
protected:
    void SetUp() override { installFakes(); }
    void TearDown() override { ui::services().setModalResponder(nullptr); }
    RecordingMessages& messages() { return *fakes().messages; }
};

} // namespace harness

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
