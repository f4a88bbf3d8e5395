// The faces of rare characters (BabelStone Han and HanaMin B, some 80 MB together) are opened
// only when a character shown needs them: a start whose texts are ordinary maps neither file,
// and the first rare character shown opens one and draws. CTest runs each test in a process
// of its own, so no earlier test has opened them.
#include "shell/form1.h"
#include "tests/harness/fakes.h"
#include "ui/application.h"
#include "ui/richedit.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// The rare-character faces this process has opened (FreeType maps the files it opens).
QStringList rareFacesOpened()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("no /proc/self/maps")};
    const QByteArray all = maps.readAll();
    QStringList opened;
    for (const char* file : {"BabelStoneHan", "HanaMinB"})
        if (all.contains(file)) opened << QString::fromLatin1(file);
    return opened;
}

// The glyphs of the view's first line that no face could draw.
int missingGlyphs(const ui::RichEdit* view)
{
    const QTextLayout* layout = view->editor()->document()->firstBlock().layout();
    int missing = 0;
    for (const QGlyphRun& run : layout->glyphRuns())
        for (quint32 index : run.glyphIndexes()) missing += index == 0;
    return missing;
}

TEST(RareFaces, OrdinaryTextOpensNoneAndARareCharacterOpensOneThatDrawsIt)
{
    ui::setupLook(*qApp);
    harness::WorkFolder wf;
    wf.copyTree(VELMORA_DIST);
    // The rhyme view shown at start holds a group with rare characters in the shipped tree.
    wf.write("Tem\\10.dat", "\xb6\xab\xcd\xac\xcd\xad"); // 东同铜, in code page 936
    TForm1 window(Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini"))));
    window.show();
    window.maximise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));
    ASSERT_TRUE(window.yunbu->editor()->isVisible());
    window.widget()->grab(); // every shown text drawn
    EXPECT_EQ(rareFacesOpened(), QStringList()) << "opened by a start with ordinary text";

    window.yunbu->setPlainText(QStringLiteral("东 \U0002020B")); // 𠈋, CJK Extension B
    window.widget()->grab();
    EXPECT_FALSE(rareFacesOpened().isEmpty()) << "a rare character shown opens a rare face";
    EXPECT_EQ(missingGlyphs(window.yunbu), 0) << "and draws";
}

} // namespace
