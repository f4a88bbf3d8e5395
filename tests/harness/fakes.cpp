#include "tests/harness/fakes.h"

#include "common/paths.h"

#include <QApplication>
#include <QDirIterator>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace harness {

Fakes& fakes()
{
    static Fakes f;
    return f;
}

namespace {
std::vector<void (*)()>& moreFakes()
{
    static std::vector<void (*)()> installers;
    return installers;
}
} // namespace

bool addFakes(void (*install)())
{
    moreFakes().push_back(install);
    return true;
}

void installFakes()
{
    fakes() = Fakes();
    auto& s = ui::services();
    s.setMessages(fakes().messages);
    s.setClipboard(fakes().clipboard);
    s.setShell(fakes().shell);
    s.setProcess(fakes().process);
    s.setDialogs(fakes().dialogs);
    s.setModalResponder([](ui::Form& form) { form.close(); });
    for (const auto install : moreFakes()) install();
}

QStringList styleSheeted(QWidget* root)
{
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    QStringList sheeted;
    for (QWidget* w : all)
        if (!w->styleSheet().isEmpty() || w->style()->inherits("QStyleSheetStyle"))
            sheeted << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    return sheeted;
}

void whenModalShows(std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

void FakeDesktopEnvironment::SetUp() { installFakes(); }

WorkFolder::WorkFolder(const QString& fixture) : previous_(QDir::currentPath())
{
    if (!fixture.isEmpty()) copyTree(QStringLiteral(VELMORA_FIXTURES) + '/' + fixture);
    QDir::setCurrent(dir_.path());
}

WorkFolder::~WorkFolder() { QDir::setCurrent(previous_); }

QString WorkFolder::file(const QString& programPath) const { return paths::resolveIn(dir_.path(), programPath); }

QByteArray WorkFolder::read(const QString& programPath) const
{
    QFile f(file(programPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WorkFolder::write(const QString& programPath, const QByteArray& bytes) const
{
    const QString path = file(programPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write fixture " << path.toStdString();
    f.write(bytes);
}

void WorkFolder::remove(const QString& programPath) const { QFile::remove(file(programPath)); }

void WorkFolder::copyTree(const QString& from) const
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString target = dir_.path() + '/' + source.relativeFilePath(src);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(src, target);
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
    QDirIterator dirs(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (dirs.hasNext()) QDir().mkpath(dir_.path() + '/' + source.relativeFilePath(dirs.next()));
}

} // namespace harness
