#pragma once
#include "tests/harness/fakes.h"
#include "shell/form1.h"
#include "shell/form1_state.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <memory>

// A main window on the settings file of the test's working folder, without the windows that
// wait for a person.
inline std::unique_ptr<TForm1> openMainWindow(const harness::WorkFolder& wf)
{
    const Form1Options o = Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
    return std::make_unique<TForm1>(o);
}

// A test on a main window opened on a copy of the "shell" fixture folder, which starts
// without a message.
class MainWindowTest : public harness::UiTest {
protected:
    harness::WorkFolder wf{QStringLiteral("shell")};
    std::unique_ptr<TForm1> f;

    void SetUp() override
    {
        harness::UiTest::SetUp();
        f = openMainWindow(wf);
        ASSERT_TRUE(messages().texts().isEmpty()) << messages().texts().join('\n').toStdString();
    }
};

// Every file under the given folders of the working folder, with its bytes.
inline QMap<QString, QByteArray> snapshot(const harness::WorkFolder& wf, const QStringList& folders)
{
    QMap<QString, QByteArray> out;
    for (const QString& folder : folders) {
        QDirIterator it(wf.file(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) out.insert(QDir(wf.path()).relativeFilePath(path), f.readAll());
        }
    }
    return out;
}
