#include "tests/harness/fakes.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>

namespace {

using harness::whenModalShows;

// Real message boxes and modal loops, acted on as soon as they show.
class Dialogs : public harness::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ui::services().setMessages(nullptr); // the desktop's message box
        ui::services().setModalResponder(nullptr);
    }
    void TearDown() override
    {
        ui::setApplicationTitle(QStringLiteral("Velmora"));
        UiTest::TearDown();
    }
    // A stay-on-top window like the assistant's, shown and active.
    void showOwner()
    {
        owner.setBorderless(true);
        owner.setStayOnTop(true);
        owner.setClientSize(201, 435);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.widget()));
    }
    ui::Form owner{QStringLiteral("Form1")};
};

struct Shown {
    QWidget* ownerWindow = nullptr;
    QWindow* transientParent = nullptr;
    bool staysOnTop = false;
    bool dialogType = false;
    QString caption;
};

Shown look(QWidget* w)
{
    Shown s;
    s.ownerWindow = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    s.transientParent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    s.staysOnTop = w->windowFlags() & Qt::WindowStaysOnTopHint;
    s.dialogType = w->windowType() == Qt::Dialog;
    s.caption = w->windowTitle();
    return s;
}

TEST_F(Dialogs, AMessageBoxFromAStayOnTopWindowIsItsOwnDialogAboveIt)
{
    showOwner();
    ui::setApplicationTitle(QStringLiteral("Tonwick"));
    Shown box;
    whenModalShows([&](QWidget* w) {
        box = look(w);
        QTest::keyClick(w, Qt::Key_Escape); // its only button
    });
    EXPECT_EQ(ui::showMessage(QStringLiteral("您所查找的词谱暂时没有收录，请与作者联系！")), 0);
    EXPECT_EQ(box.ownerWindow, owner.widget());
    EXPECT_EQ(box.transientParent, owner.widget()->windowHandle());
    EXPECT_TRUE(box.staysOnTop);
    EXPECT_TRUE(box.dialogType); // a dialog of its window: no task-bar entry of its own
    EXPECT_EQ(box.caption, QStringLiteral("Tonwick"));
}

struct KeyCase {
    const char* what;
    Qt::Key key;
    int button;
};

class MessageDialogKeys : public Dialogs, public testing::WithParamInterface<KeyCase> {};

// A message dialog of a window's layout: its window's dialog, text in 12-pixel 宋体 dark
// blue; Enter is its first button "确定", Esc its "退出".
TEST_P(MessageDialogKeys, CloseItWithTheirButtonAndTextIsDarkBlueSongTi)
{
    showOwner();
    ui::MessageDialog dialog(&owner, QStringLiteral("suiMessageDialog4"),
                             QStringLiteral("抱歉，您所输入的词牌名暂时没有在“常用词谱”中收藏！"), ui::MessageIcon::Warning);
    Shown box;
    QFont textFont;
    QColor textColor;
    whenModalShows([&](QWidget* w) {
        box = look(w);
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            textFont = label->font();
            textColor = label->palette().color(QPalette::WindowText);
        }
        QTest::keyClick(w, GetParam().key);
    });
    EXPECT_EQ(dialog.showModal(), GetParam().button);
    EXPECT_EQ(box.ownerWindow, owner.widget());
    EXPECT_EQ(textFont.family(), QStringLiteral("宋体"));
    EXPECT_EQ(textFont.pixelSize(), 12);
    EXPECT_EQ(textColor, QColor(0, 64, 128));
}

INSTANTIATE_TEST_SUITE_P(Keys, MessageDialogKeys,
                         testing::Values(KeyCase{"enter_is_ok", Qt::Key_Return, 0},
                                         KeyCase{"esc_is_quit", Qt::Key_Escape, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

struct FormKeyCase {
    const char* what;
    Qt::Key key;
    bool withCancel;
    const char* ran; // the handler that ran, or "closed" when the window closed by itself
};

class DialogFormKeys : public Dialogs, public testing::WithParamInterface<FormKeyCase> {};

TEST_P(DialogFormKeys, EnterAndEscPressTheirButtons)
{
    showOwner();
    ui::Form dialog(QStringLiteral("Form12"));
    ui::Button ok(&dialog, QStringLiteral("suiButton1"), QStringLiteral("确定"));
    ui::Button cancel(&dialog, QStringLiteral("suiButton2"), QStringLiteral("退出"));
    ok.setBounds(10, 10, 80, 27);
    cancel.setBounds(100, 10, 80, 27);
    cancel.setVisible(GetParam().withCancel);
    dialog.setDefaultButton(&ok);
    dialog.setCancelButton(&cancel); // hidden, Esc closes the window
    QString ran = QStringLiteral("closed");
    ok.onClick = [&] {
        ran = QStringLiteral("ok");
        dialog.close();
    };
    cancel.onClick = [&] {
        ran = QStringLiteral("cancel");
        dialog.close();
    };
    dialog.setClientSize(200, 60);
    Shown shown;
    whenModalShows([&](QWidget* w) {
        shown = look(w);
        QTest::keyClick(w, GetParam().key);
        if (dialog.visible()) dialog.close(); // the key did nothing: end the test's loop
        else return;
        ran = QStringLiteral("nothing");
    });
    dialog.showModal();
    EXPECT_EQ(ran, QString::fromLatin1(GetParam().ran));
    EXPECT_EQ(shown.transientParent, owner.widget()->windowHandle());
    EXPECT_TRUE(shown.staysOnTop);
    EXPECT_TRUE(shown.dialogType);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogFormKeys,
    testing::Values(FormKeyCase{"enter_presses_ok", Qt::Key_Return, true, "ok"},
                    FormKeyCase{"esc_presses_quit", Qt::Key_Escape, true, "cancel"},
                    FormKeyCase{"esc_closes_a_box_with_only_ok", Qt::Key_Escape, false, "closed"},
                    FormKeyCase{"enter_presses_the_only_ok", Qt::Key_Return, false, "ok"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace

namespace {

// Makes a window's native window anew, as Qt does when a web view first shows in it.
struct NativeWindow : QWidget {
    static void makeAnew(QWidget* w)
    {
        (w->*(&NativeWindow::destroy))(true, true);
        (w->*(&NativeWindow::create))(0, true, true);
    }
};

// A dialog whose native window the window system makes anew while it is open (a web view
// shown in it for the first time does that) stays the modal dialog of its owner.
TEST_F(Dialogs, AModalWindowMadeAnewStaysTheModalDialogOfItsOwner)
{
    showOwner();
    ui::Form dialog(QStringLiteral("Form13"));
    dialog.setClientSize(300, 200);
    WId before = 0, after = 0;
    QWindow* transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    whenModalShows([&](QWidget* w) {
        before = w->winId();
        NativeWindow::makeAnew(w);
        w->show();
        after = w->winId();
        transientParent = w->windowHandle()->transientParent();
        modality = w->windowHandle()->modality();
        dialog.close();
    });
    dialog.showModal();
    EXPECT_NE(before, after);
    EXPECT_EQ(transientParent, owner.widget()->windowHandle());
    EXPECT_EQ(modality, Qt::ApplicationModal);
}

} // namespace
