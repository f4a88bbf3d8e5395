// Where Tonwick and the notepad open at a first start, when no place is stored yet: clear of
// the main window's section tabs and toolbar, so that a click meant for them reaches them.
// CTest runs these tests again on 1024 x 768 and 1366 x 768 screens.
#include "assistant/tonwick_form.h"
#include "shell/form1.h"
#include "shell/notepad.h"
#include "tests/harness/fakes.h"
#include "ui/comctrls.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

std::string rect(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class FirstPlaces : public harness::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        area = QGuiApplication::primaryScreen()->availableGeometry();
        main = std::make_unique<TForm1>(Form1Options::unattended(shell.file(QStringLiteral("Tcini.ini"))));
        main->show();
        main->maximise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main->widget()));
        QTest::qWait(50); // the maximised layout
        // What the first start shows of the main window: its section tabs and the toolbar of 诗词创作.
        work = {{"section tabs", onScreen(main->suiPageControl1->tabBar())}, {"toolbar", onScreen(main->Panel23->widget())}};
    }
    void expectClearOfTheWork(const char* window, const QRect& place) const
    {
        SCOPED_TRACE(std::string(window) + " at " + rect(place) + " on " + rect(area));
        EXPECT_TRUE(area.contains(place));
        for (const auto& [what, r] : work) EXPECT_FALSE(place.intersects(r)) << "covers the " << what << " at " << rect(r);
    }
    harness::WorkFolder shell{QStringLiteral("shell")};
    QRect area;
    std::unique_ptr<TForm1> main;
    std::vector<std::pair<const char*, QRect>> work;
};

TEST_F(FirstPlaces, NotepadWithoutAStoredPlace)
{
    shell.remove("Tcini.ini");
    TForm18 notepad(shell.file(QStringLiteral("Tcini.ini")));
    notepad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notepad.widget()));
    expectClearOfTheWork("the notepad", notepad.widget()->frameGeometry());
}

TEST_F(FirstPlaces, TonwickWithoutAStoredPlace)
{
    harness::WorkFolder assistant(QStringLiteral("assistant"));
    tonwick::TForm1 form(assistant.path() + QStringLiteral("/shiwen.ini"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.widget()));
    expectClearOfTheWork("Tonwick", form.widget()->frameGeometry());
}

// A stored place still wins, wherever it is.
TEST_F(FirstPlaces, AStoredPlaceWins)
{
    shell.write("Tcini.ini", "[weizhi]\r\ntop=20\r\nleft=10\r\n");
    TForm18 notepad(shell.file(QStringLiteral("Tcini.ini")));
    EXPECT_EQ(notepad.widget()->pos(), QPoint(10, 20));

    harness::WorkFolder assistant(QStringLiteral("assistant"));
    assistant.write("shiwen.ini", QByteArray("[\xce\xbb\xd6\xc3]\r\ntop=20\r\nleft=10\r\n")); // [位置] in code page 936
    tonwick::TForm1 form(assistant.path() + QStringLiteral("/shiwen.ini"));
    EXPECT_EQ(form.widget()->pos(), QPoint(10, 20));
}

} // namespace
