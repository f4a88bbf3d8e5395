// The rhyme-book items and the about item of the panes' context menu.
#include "assistant/about_box.h"
#include "assistant/tonwick_form.h"

#include "common/fileerror.h"
#include "common/files.h"
#include "ui/dialogs.h"
#include "ui/services.h"

#include <QDir>

namespace tonwick {

const QStringList& TForm1::rhymeBookFiles()
{
    static const QStringList files = {
        QStringLiteral("data\\诗词常识\\平水韵部.txt"), QStringLiteral("data\\诗词常识\\诗韵新编.txt"),
        QStringLiteral("data\\诗词常识\\词韵简编.txt"), QStringLiteral("data\\诗词常识\\红袖曲韵.txt"),
        QStringLiteral("data\\诗词常识\\中华新韵.txt")};
    return files;
}

void TForm1::N3Click() { openRhymeBook(0); }
void TForm1::O1Click() { openRhymeBook(1); }
void TForm1::O2Click() { openRhymeBook(2); }
void TForm1::O3Click() { openRhymeBook(3); }
void TForm1::O4Click() { openRhymeBook(4); }

void TForm1::openRhymeBook(int index)
{
    // The shipped texts are code page 936, which the desktop's text viewer would show as
    // garbage: it is handed a UTF-8 copy of the same name, kept for this run.
    const QString programPath = rhymeBookFiles()[index];
    const QString text = files::readText(programPath);
    if (!readableCopies_) readableCopies_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Tonwick-XXXXXX"));
    const QString name = programPath.section('\\', -1);
    const QString copy = readableCopies_->filePath(name);
    const QByteArray bytes = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    const auto saved = readableCopies_->isValid() ? files::replaceFile(copy, bytes) : files::Replaced::notCreated;
    if (saved != files::Replaced::whole) throw saved == files::Replaced::notCreated ? FileError::cannotCreate(copy) : FileError::unableToWrite(copy);
    // Where no program opens a text file the hand-over shows nothing by itself: say so.
    ui::services().shell().open(copy, [name] {
        ui::showMessage(QStringLiteral("没有打开“%1”：桌面找不到能打开文本文件的程序，或那个程序没能打开它。").arg(name),
                        ui::MessageIcon::Warning);
    });
}

void TForm1::removeViewerCopies() { readableCopies_.reset(); }

void TForm1::A1Click()
{
    TForm12 about(widget());
    about.showModal();
}

} // namespace tonwick
