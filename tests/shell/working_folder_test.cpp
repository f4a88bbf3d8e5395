// The working folder's layout table, as the generator lays the folder out and as the main
// window reads and writes it.
#include "form1_support.h"
#include "shell/form1_state.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"
#include "shell/tables/working_folder.h"

namespace {

using workfolder::StateKind;

class WorkingFolderTest : public harness::UiTest {};

QByteArray marker(int nn) { return "state " + QByteArray::number(nn); }
QByteArray richMarker(int nn) { return "{\\rtf1\\ansi " + marker(nn) + "}"; }

// A file of the built data tree, by program path.
QByteArray shippedFile(const QString& programPath)
{
    QFile f(paths::resolveIn(QStringLiteral(VELMORA_DIST), programPath));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Each UI state file goes back to disk in the kind the table gives: a rich-text control's as
// RTF, a memo's or viewer's as its plain text, the two name lists one name a line.
TEST_F(WorkingFolderTest, ExitWritesEveryStateFileInTheKindTheTableGives)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    for (int nn = 1; nn <= workfolder::kLastStateFile; ++nn) {
        const QString path = workfolder::stateFileWritePath(nn);
        const QByteArray shipped = shippedFile(path);
        switch (workfolder::stateFileKind(nn)) {
        case StateKind::Rich:
            EXPECT_TRUE(shipped.startsWith("{\\rtf")) << nn;
            wf.write(path, richMarker(nn));
            break;
        case StateKind::Plain: // empty, or the plain text of the first start's document
            EXPECT_FALSE(shipped.startsWith("{\\rtf")) << nn;
            EXPECT_NE(shipped, QByteArray("(missing)")) << nn;
            wf.write(path, marker(nn));
            break;
        case StateKind::List:
            EXPECT_FALSE(shipped.isEmpty()) << nn;
            wf.write(path, files::listBytes({QString::fromLatin1(marker(nn)), QStringLiteral("x")}));
            break;
        }
    }
    auto f = openMainWindow(wf);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    // Exit writes only what changed: every control that keeps a document is touched (a
    // character typed and taken back), so that each such file is written in its kind.
    const StateFiles controls = stateFiles(*f);
    for (int nn = 1; nn <= workfolder::kLastStateFile; ++nn) {
        if (!controls.at(nn).document) continue;
        QTextCursor typing(controls.at(nn).document());
        typing.movePosition(QTextCursor::End);
        typing.insertText(QStringLiteral("x"));
        typing.deletePreviousChar();
    }
    ASSERT_TRUE(f->close());

    for (int nn = 1; nn <= workfolder::kLastStateFile; ++nn) {
        const QByteArray written = wf.read(workfolder::stateFileWritePath(nn));
        switch (workfolder::stateFileKind(nn)) {
        case StateKind::Rich:
            // written by the RTF writer, not copied as text
            EXPECT_TRUE(written.startsWith("{\\rtf") && written.contains(marker(nn)) && written != richMarker(nn)) << nn;
            break;
        case StateKind::Plain:
            EXPECT_EQ(written, marker(nn)) << nn;
            break;
        case StateKind::List:
            EXPECT_EQ(written, marker(nn) + "\r\nx\r\n") << nn;
            break;
        }
    }
}

// A fresh folder holds the lists the window's layout shows, and every reading catalogue.
TEST_F(WorkingFolderTest, AFreshFolderHoldsTheLayoutsListsAndEveryReadingCatalogue)
{
    auto list = [](int nn) { return files::splitLines(cp936::decode(shippedFile(workfolder::stateFileWritePath(nn)))); };
    EXPECT_EQ(list(workfolder::kWorkCategoryFile), workfolder::defaultWorkCategories());
    EXPECT_EQ(list(workfolder::kDraftTabNameFile), workfolder::defaultDraftTabNames());
    for (workfolder::ReadingList reading : workfolder::readingLists())
        EXPECT_NE(shippedFile(workfolder::readingCatalogue(reading)), QByteArray("(missing)"))
            << workfolder::readingCatalogue(reading).toStdString();
}

} // namespace
