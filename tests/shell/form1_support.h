#pragma once
#include "tests/harness/fakes.h"
#include "shell/form1.h"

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
