// Which window a person sees in front, on a real X server under a real window manager: the
// dialogs and message boxes of Velmora above the notepad and above Tonwick (both stay on
// top), and the favourite editor in front of the maximised main window that is clicked.
// Run by the x11_stacking tests, which start the X server; the test starts openbox itself.
#include "tests/harness/fakes.h"
#include "tests/harness/x_windows.h"
#include "shell/form1.h"
#include "shell/notepad.h"
#include "ui/dialogs.h"
#include "ui/services.h"
#include "writing/long_lived_windows.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

namespace {

namespace x = harness::x;
using harness::whenModalShows;

class StackingOnX : public harness::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        if (qgetenv("QT_QPA_PLATFORM") != "xcb" || !(dpy_ = x::openDisplay()))
            GTEST_SKIP() << "needs an X server: run by the x11_stacking tests";
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        ASSERT_FALSE(openbox.isEmpty()) << "openbox is missing (tools/dev.sh installs it)";
        ASSERT_FALSE(x::windowManagerRuns(dpy_)) << "another window manager runs on this server";
        windowManager_.setProgram(openbox);
        windowManager_.setArguments({QStringLiteral("--sm-disable")});
        windowManager_.start();
        ASSERT_TRUE(waitFor([&] { return x::windowManagerRuns(dpy_); }, 10000)) << "openbox did not start";
        ui::services().reset(); // real message boxes and common dialogs

        wf_.copyTree(QStringLiteral(VELMORA_DIST));
        main_ = std::make_unique<TForm1>(Form1Options::unattended(wf_.file(QStringLiteral("Tcini.ini"))));
        main_->show();
        main_->maximise();
        ASSERT_TRUE(waitFor([&] { return managed(main_->widget()); }));
    }
    void TearDown() override
    {
        ui::services().reset();
        editor_.reset();
        notepad_.reset();
        main_.reset();
        for (QProcess* p : {&tonwick_, &windowManager_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished();
        }
        x::closeDisplay(dpy_);
        UiTest::TearDown();
    }

    // Waits, handling events, until `done` holds; whether it did within `ms`.
    static bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        for (int waited = 0; waited < ms; waited += 25) {
            if (done()) return true;
            QTest::qWait(25);
        }
        return done();
    }
    bool managed(QWidget* w) const { return x::stackingOrder(dpy_).contains(x::Window(w->winId())); }
    // The window in front of all others the window manager manages.
    x::Window topmost() const
    {
        const QList<x::Window> order = x::stackingOrder(dpy_);
        return order.isEmpty() ? 0 : order.last();
    }
    // Whether `upper` is stacked above `lower`.
    bool above(x::Window upper, x::Window lower) const
    {
        const QList<x::Window> order = x::stackingOrder(dpy_);
        return order.indexOf(upper) > order.indexOf(lower) && order.indexOf(lower) >= 0;
    }

    void showNotepad()
    {
        wf_.write(QStringLiteral("Tem\\00.dat"), "");
        notepad_ = std::make_unique<TForm18>(wf_.file(QStringLiteral("Tcini.ini")));
        main_->notepad = notepad_.get();
        main_->FlatSpeedButton26Click(); // 纪事
        ASSERT_TRUE(waitFor([&] { return managed(notepad_->widget()); }));
    }
    // Tonwick, started as its own process in the same folder; its window, or 0.
    x::Window startTonwick()
    {
        QFile(wf_.file(QStringLiteral("Tonwick"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        tonwick_.setWorkingDirectory(wf_.path());
        tonwick_.setProgram(wf_.file(QStringLiteral("Tonwick")));
        tonwick_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tonwick_.start();
        x::Window found = 0;
        waitFor([&] {
            for (x::Window w : x::stackingOrder(dpy_))
                if (x::windowName(dpy_, w) == QStringLiteral("Tonwick")) found = w;
            return found != 0;
        }, 60000);
        QTest::qWait(500); // the window manager has placed it
        return found;
    }

    harness::WorkFolder wf_;
    x::Display* dpy_ = nullptr;
    QProcess windowManager_;
    QProcess tonwick_;
    std::unique_ptr<TForm1> main_;
    std::unique_ptr<TForm18> notepad_;
    std::unique_ptr<TForm21> editor_;
};

// Each kind of modal window Velmora opens, and how a person closes it with Esc.
struct ModalKind {
    const char* name;
    std::function<void(TForm1&)> open;
};

const ModalKind modalKinds[] = {
    {"a form shown modally (字数统计)", [](TForm1& main) { main.W2Click(); }},
    {"a message box", [](TForm1&) { ui::showMessage(QStringLiteral("请选择分类！")); }},
    {"the exception box", [](TForm1&) { ui::showException(QStringLiteral("Cannot create file save\\tc1.rtf")); }},
    {"the font dialog", [](TForm1&) {
         ui::FontChoice choice{QFont(QStringLiteral("宋体")), Qt::black};
         ui::services().dialogs().chooseFont(choice);
     }},
    {"the colour dialog", [](TForm1&) {
         QColor colour = Qt::black;
         ui::services().dialogs().chooseColor(colour);
     }},
};

// Opens each kind of modal window and says, for each, which windows were still in front of it.
QStringList coveredDialogs(TForm1& main, const std::function<QStringList(x::Window)>& inFront)
{
    QStringList covered;
    for (const ModalKind& kind : modalKinds) {
        QStringList over;
        bool shown = false;
        whenModalShows([&](QWidget* dialog) {
            const auto window = x::Window(dialog->winId());
            shown = true;
            // given the time the window manager takes to map and stack it
            for (int waited = 0; waited < 3000 && !inFront(window).isEmpty(); waited += 50) QTest::qWait(50);
            QTest::qWait(300);
            over = inFront(window);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        kind.open(main);
        if (!shown) over << QStringLiteral("(it never showed)");
        if (!over.isEmpty()) covered << QStringLiteral("%1 under %2").arg(QString::fromUtf8(kind.name), over.join(", "));
    }
    return covered;
}

TEST_F(StackingOnX, EveryDialogAndMessageBoxComesUpAboveTheNotepadAndTonwick)
{
    showNotepad();
    const x::Window tonwick = startTonwick();
    ASSERT_NE(tonwick, 0u) << "Tonwick's window did not show";
    const auto notepad = x::Window(notepad_->widget()->winId());
    // Both stay on top: in front of the maximised main window before any dialog opens.
    ASSERT_TRUE(above(notepad, x::Window(main_->widget()->winId())));
    ASSERT_TRUE(above(tonwick, x::Window(main_->widget()->winId())));

    const QStringList covered = coveredDialogs(*main_, [&](x::Window dialog) {
        QStringList over;
        if (!above(dialog, notepad)) over << QStringLiteral("the notepad");
        if (!above(dialog, tonwick)) over << QStringLiteral("Tonwick");
        if (topmost() != dialog) over << QStringLiteral("the window on top");
        return over;
    });
    EXPECT_TRUE(covered.isEmpty()) << covered.join('\n').toStdString();
    EXPECT_EQ(tonwick_.state(), QProcess::Running);
}

// The favourite editor belongs to the main window: a click on the maximised main window (its
// title bar, which raises it under any window manager) leaves the editor in front of it, and
// the editor's own question comes up above it and above the notepad.
TEST_F(StackingOnX, TheFavouriteEditorStaysInFrontOfTheMainWindowThatIsClicked)
{
    showNotepad();
    editor_ = std::make_unique<TForm21>(main_->widget());
    main_->favouriteEditor = editor_.get();
    wf_.write(QStringLiteral("data\\收藏\\标题\\01.txt"), "A");
    wf_.write(QStringLiteral("data\\收藏\\例句\\01.txt"), "A-example");
    wf_.write(QStringLiteral("data\\收藏\\格律\\01.txt"), "{\\rtf1\\ansi A-metre}");
    main_->suiListBox1->setItems({QStringLiteral("A")});
    main_->suiListBox1->setItemIndex(0);
    main_->suiListBox1DblClick(); // opens the editor on favourite A
    const auto editor = x::Window(editor_->widget()->winId());
    const auto mainWindow = x::Window(main_->widget()->winId());
    ASSERT_TRUE(waitFor([&] { return managed(editor_->widget()); }));
    ASSERT_TRUE(waitFor([&] { return above(editor, mainWindow); }));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // its title bar, and its status bar at the bottom (clear of the notepad in the lower right corner)
    const QPoint points[] = {{screen.center().x(), 8}, {screen.center().x() - 100, screen.bottom() - 8}};
    for (const QPoint& at : points) {
        SCOPED_TRACE(at.x());
        ASSERT_TRUE(x::clickAt(dpy_, at.x(), at.y())) << "libXtst.so.6 is missing";
        QTest::qWait(600);
        EXPECT_TRUE(above(editor, mainWindow)) << "the click sent the editor behind the main window";
    }

    // Typed text, then 退出: the question shows above the editor and the notepad.
    editor_->Memo1->setText(QStringLiteral("改过的例句"));
    QStringList over;
    whenModalShows([&](QWidget* box) {
        const auto window = x::Window(box->winId());
        waitFor([&] { return topmost() == window; }, 3000);
        if (!above(window, editor)) over << QStringLiteral("the editor");
        if (!above(window, x::Window(notepad_->widget()->winId()))) over << QStringLiteral("the notepad");
        QTest::keyClick(box, Qt::Key_Escape); // 取消
    });
    editor_->suiButton2->click();
    EXPECT_TRUE(over.isEmpty()) << over.join(", ").toStdString();
    EXPECT_TRUE(editor_->visible()) << "取消 keeps the editor open";
}

} // namespace
