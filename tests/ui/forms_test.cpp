/*
 * Checks the rules a form keeps over its life, each on a fresh ui::Form. A throwing create handler
 * is reported through `messages()` and the window still opens. A close handler may refuse, by
 * setting the action to None or by throwing. showModal either hands the form to the responder set
 * on `ui::services()` or, with a null responder, runs a loop that ends when the form closes or its
 * window is deleted. Further tests cover Enter and Esc reaching the buttons a dialog names, the
 * activate handler's sources, the frame and stay-on-top flags, and the opacity range.
 */
#include "common/fileerror.h"
#include "tests/harness/fakes.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class Forms : public harness::UiTest {};

// The throw after "lists" stops the handler, so "settings" never runs. The message shows the file
// name with its single backslash.
TEST_F(Forms, CreateHandlerErrorIsShownAndTheWindowStillOpens)
{
    ui::Form form("TForm1");
    QStringList steps;
    form.onCreate = [&] {
        steps << "lists";
        throw FileError::cannotOpen(QStringLiteral("Tem\\05.dat"));
        steps << "settings";
    };
    form.create();
    form.show();
    EXPECT_EQ(steps, QStringList({"lists"}));
    EXPECT_EQ(messages().texts(), QStringList({"Cannot open file Tem\\05.dat."}));
    EXPECT_TRUE(form.visible());
}

// `closes` is both what close() should return and the inverse of the form's visibility afterwards.
struct CloseCase {
    const char* what;
    std::function<void(ui::CloseAction&)> handler;
    bool closes;
};

class CloseRule : public Forms, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRule, TheCloseHandlerMayRefuse)
{
    ui::Form form("TForm1");
    form.onClose = GetParam().handler;
    form.show();
    // A handler that throws counts as a refusal: the "fails" case expects false.
    EXPECT_EQ(form.close(), GetParam().closes);
    EXPECT_EQ(form.visible(), !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, CloseRule,
    testing::Values(CloseCase{"leaves_action", [](ui::CloseAction&) {}, true},
                    CloseCase{"refuses", [](ui::CloseAction& a) { a = ui::CloseAction::None; }, false},
                    CloseCase{"fails", [](ui::CloseAction&) { throw FileError::cannotCreate("save\\tc1.rtf"); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Forms, ModalResponderActsOnTheFormInsteadOfAModalLoop)
{
    ui::Form dialog("TForm8");
    ui::Button ok(&dialog, "suiButton1", QStringLiteral("确定"));
    QStringList steps;
    ok.onClick = [&] {
        steps << "ok";
        dialog.close();
    };
    // With a responder set, showModal hands the form to it instead of running a loop. It finds the
    // button by object name, so the name must be "suiButton1". Tests that need a real loop set the
    // responder to null first.
    ui::services().setModalResponder([](ui::Form& f) { f.findChild<ui::Button*>("suiButton1")->click(); });
    dialog.showModal();
    EXPECT_EQ(steps, QStringList{"ok"});
    EXPECT_FALSE(dialog.visible());
}

TEST_F(Forms, ModalLoopEndsWhenTheFormCloses)
{
    ui::services().setModalResponder(nullptr);
    ui::Form dialog("TForm2");
    // Fires from inside the loop that showModal runs; closing the form is what ends that loop.
    QTimer::singleShot(50, [&] { dialog.close(); });
    dialog.showModal();
    EXPECT_FALSE(dialog.visible());
}

// Qt's dialog loop ends when the window is taken down during it, whoever takes it down, and
// nothing of the form is touched after.
TEST_F(Forms, AModalLoopEndsWhenItsWindowIsTakenDown)
{
    ui::services().setModalResponder(nullptr);
    for (const bool ownerGoes : {false, true}) {
        SCOPED_TRACE(ownerGoes ? "its owner window is deleted" : "the form is deleted");
        auto owner = std::make_unique<ui::Form>("TForm1");
        owner->show();
        // The dialog's window is a child of the owner's, so resetting `owner` takes it down as
        // well.
        auto* dialog = new ui::Form("TForm4", owner->widget());
        // QPointers turn null when their object is deleted, so the checks below never touch freed
        // objects.
        QPointer<QWidget> window = dialog->widget();
        QPointer<ui::Form> form = dialog;
        // The window is the timer's context, so the timer is dropped if the window goes first.
        QTimer::singleShot(50, window.data(), [&] {
            if (ownerGoes) owner.reset();
            else delete dialog;
        });
        QTimer::singleShot(5000, window.data(), [w = window] { w->hide(); }); // a loop that would not end
        dialog->showModal();
        EXPECT_TRUE(window.isNull());
        // When the owner goes, only the window dies and the ui::Form survives; it is deleted on
        // the next line. When the form itself is deleted, `form` is null and that delete does
        // nothing.
        EXPECT_EQ(form.isNull(), !ownerGoes);
        delete form.data(); // a form whose window is gone is taken down quietly
    }
}

// Enter and Esc go to the buttons a dialog names, whatever they say; a button captioned
// 确定 or 取消 that is not named is just a button.
TEST_F(Forms, EnterAndEscOfAModalDialogGoToTheButtonsItNames)
{
    ui::services().setModalResponder(nullptr);
    struct Case {
        const char* name;
        bool named;
        Qt::Key key;
        QStringList ran;
        bool closes;
    };
    const Case cases[] = {
        {"Enter, named", true, Qt::Key_Return, {"ok"}, true},
        {"Esc, named", true, Qt::Key_Escape, {"cancel"}, true},
        {"Enter, not named", false, Qt::Key_Return, {}, false},
        {"Esc, not named: closed as by its title bar", false, Qt::Key_Escape, {}, true},
    };
    // A fresh dialog for each case, so no default or cancel setting carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Form dialog("TForm16");
        ui::Edit edit(&dialog, "Edit1");
        ui::Button ok(&dialog, "suiButton1", QStringLiteral("确定"));
        ui::Button cancel(&dialog, "suiButton2", QStringLiteral("取消"));
        ui::Button count(&dialog, "Button1", QStringLiteral("统计"));
        QStringList ran;
        ok.onClick = [&] { ran << "ok"; dialog.close(); };
        cancel.onClick = [&] { ran << "cancel"; dialog.close(); };
        count.onClick = [&] { ran << "count"; };
        if (c.named) {
            dialog.setDefaultButton(&ok);
            dialog.setCancelButton(&cancel);
        }
        // Naming the default button makes it Qt's default push button; an unnamed button captioned
        // 确定 never is.
        EXPECT_EQ(qobject_cast<QPushButton*>(ok.widget())->isDefault(), c.named);
        EXPECT_FALSE(qobject_cast<QPushButton*>(count.widget())->isDefault());
        bool open = true;
        harness::whenModalShows([&](QWidget* w) {
            edit.setFocus();
            QTest::keyClick(edit.widget(), c.key);
            // Records whether the key left the dialog open, and closes it if so, so that showModal
            // returns.
            open = w->isVisible();
            if (open) dialog.close();
        });
        dialog.showModal();
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(open, !c.closes);
    }
}

struct ActivationCase {
    const char* what;
    // 0 makes no further call after the first showing; 3 calls with nullptr, just as the first
    // showing does.
    int from; // 0: first show, 1: notepad (non-modal), 2: modal dialog, 3: another program
    int runs;
};

class ActivationRule : public Forms, public testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationRule, RunsOnlyWhenTheFocusComesFromANonModalWindowOfTheProgram)
{
    ui::Form main("TForm1");
    ui::Form notepad("TForm18");
    ui::Form modal("TForm12");
    modal.showModal(); // the responder closes it at once; it is a modal dialog from now on
    int runs = 0;
    main.onActivate = [&] { ++runs; };
    // The first showing runs the handler; `runs` is then reset, so only the case's own call is
    // counted.
    main.activatedFrom(nullptr); // the first showing
    runs = 0;
    switch (GetParam().from) {
    case 1: main.activatedFrom(notepad.widget()); break;
    case 2: main.activatedFrom(modal.widget()); break;
    case 3: main.activatedFrom(nullptr); break;
    default: break;
    }
    EXPECT_EQ(runs, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Sources, ActivationRule,
                         testing::Values(ActivationCase{"nothing_more", 0, 0}, ActivationCase{"notepad", 1, 1},
                                         ActivationCase{"modal_dialog", 2, 0}, ActivationCase{"other_program", 3, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Forms, FirstShowingRunsTheActivateHandler)
{
    ui::Form main("TForm1");
    int runs = 0;
    main.onActivate = [&] { ++runs; };
    main.activatedFrom(nullptr);
    EXPECT_EQ(runs, 1);
}

// A window without a frame is only its client area; the window system is asked to keep a
// stay-on-top window above the others.
TEST_F(Forms, BorderlessAndStayOnTopReachTheWindowSystem)
{
    ui::Form framed("TForm1");
    ui::Form borderless("TForm2");
    borderless.setBorderless(true);
    borderless.setStayOnTop(true);
    framed.show();
    borderless.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(borderless.widget()));
    EXPECT_EQ(borderless.widget()->windowHandle()->frameMargins(), QMargins());
    EXPECT_GT(framed.widget()->frameGeometry().width(), framed.widget()->geometry().width());
    EXPECT_TRUE(borderless.widget()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(framed.widget()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

struct OpacityCase {
    const char* name;
    int asked;
    int kept;
};

class FormOpacity : public Forms, public testing::WithParamInterface<OpacityCase> {};

// The opacity is kept within 0 (clear) to 255 (opaque), and the window is drawn with it.
TEST_P(FormOpacity, IsKeptWithinItsRangeAndDrawnWithIt)
{
    ui::Form form("TForm1");
    form.show();
    // Set after show(), so the window handle already exists to carry the value.
    form.setOpacity(GetParam().asked);
    EXPECT_EQ(form.opacity(), GetParam().kept);
    // The window gets kept/255, for example 180 gives about 0.706, within 0.01.
    EXPECT_NEAR(form.widget()->windowHandle()->opacity(), GetParam().kept / 255.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Range, FormOpacity,
                         testing::Values(OpacityCase{"within_the_range_is_kept", 180, 180},
                                         OpacityCase{"above_opaque_is_opaque", 300, 255},
                                         OpacityCase{"below_clear_is_clear", -5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
