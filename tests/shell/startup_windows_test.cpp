// The windows start-up and activation open: the start page with its section choice, the
// news page at activation, and when they stay away.
#include "form1_support.h"

#include "common/inifile.h"
#include "shell/newspage.h"
#include "shell/startpage.h"

#include <QTest>
#include <QWidget>

namespace {

class StartUpWindows : public harness::UiTest {
protected:
    // Records the modal windows shown, closing each at once.
    QStringList shown;
    void SetUp() override
    {
        harness::UiTest::SetUp();
        ui::services().setModalResponder([this](ui::Form& form) {
            shown << form.name();
            form.close();
        });
    }
    std::unique_ptr<TForm1> open(const harness::WorkFolder& wf)
    {
        Form1Options o = Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
        o.startPage = o.newsPage = true;
        return std::make_unique<TForm1>(o);
    }
};

TEST_F(StartUpWindows, StartPageShowsByDefaultAndItsChoiceWins)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        harness::writeKey(ini, QStringLiteral("guide"), QStringLiteral("item"), 9);
    }
    auto f = open(wf);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Form8")});
    EXPECT_EQ(f->suiPageControl1->activePage(), f->suiTabSheet4); // 名家文集
}

TEST_F(StartUpWindows, StartPageStaysAwayWhenSwitchedOff)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        harness::writeKey(ini, QStringLiteral("guide"), QStringLiteral("visible"), QStringLiteral("0"));
    }
    auto f = open(wf);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(f->CheckBox2->checked());
}

TEST_F(StartUpWindows, NewsPageAtActivationFromAnotherWindowOfTheProgramOnly)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        harness::writeKey(ini, QStringLiteral("guide"), QStringLiteral("visible"), QStringLiteral("0"));
    }
    auto f = open(wf);
    QWidget notepadWindow;
    f->activatedFrom(&notepadWindow); // first showing, or back from the notepad
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); })); // once the activation has settled
    EXPECT_EQ(shown, QStringList{QStringLiteral("Form13")});
    EXPECT_TRUE(f->CheckBox3->checked());
    f->activatedFrom(nullptr); // back from another program
    QTest::qWait(f->newsPageTimer->interval() + 200);
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(StartUpWindows, NewsPageStaysAwayWhenSwitchedOff)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    {
        IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
        harness::writeKey(ini, QStringLiteral("guide"), QStringLiteral("visible"), QStringLiteral("0"));
        harness::writeKey(ini, QStringLiteral("guide"), QStringLiteral("visible1"), QStringLiteral("0"));
    }
    auto f = open(wf);
    QWidget notepadWindow;
    f->activatedFrom(&notepadWindow);
    QTest::qWait(f->newsPageTimer->interval() + 200);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(f->CheckBox3->checked());
}

TEST_F(StartUpWindows, ABrowserThatRefusesDoesNotStopTheStart)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    ui::setWebEngineFactory([] {
        auto engine = std::make_unique<ui::RecordingWebEngine>();
        engine->refuseNavigation = true;
        return engine;
    });
    const Form1Options o = Form1Options::unattended(wf.file(QStringLiteral("Tcini.ini")));
    TForm1 f(o);
    EXPECT_TRUE(messages().texts().isEmpty()) << "the web sections' browsers are made when first shown";
    EXPECT_EQ(f.createdUpToStep(), StartStep::StartPage);
    EXPECT_TRUE(f.n38->checked());
    f.show();
    f.showSection(11);
    // the refusal shows once its section has painted
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages().texts().size() == 1; }));
}

} // namespace
