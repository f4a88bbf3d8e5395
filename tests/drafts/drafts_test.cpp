// The drafts through the main window: toolbars on their own section's editor, quick save,
// printing, the draft dialogs, sending to the works, the pointer position.
#include "tests/shell/form1_support.h"

#include "common/inifile.h"
#include "writing/avatar_chooser.h"
#include "writing/draft_dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTextCursor>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

namespace {

using harness::fakes;

class DraftsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        for (ui::RichEdit* e : editors()) {
            e->setPlainText(QStringLiteral("床前明月光"));
            e->selectAll();
        }
    }
    QList<ui::RichEdit*> editors() const
    {
        QList<ui::RichEdit*> all = f->drafts();
        all.prepend(f->RichEdit10);
        return all;
    }
    // Which of RichEdit10, r1 … r8 are bold at their selection.
    QList<bool> boldOnes() const
    {
        QList<bool> out;
        for (ui::RichEdit* e : editors()) out << e->selBold();
        return out;
    }
    QList<bool> only(int i) const
    {
        QList<bool> out(9, false);
        out[i] = true;
        return out;
    }
};

TEST_F(DraftsTest, EachToolbarFormatsOnlyTheEditorShownOnItsSection)
{
    f->suiTabControl2->setTabIndex(2);
    f->ToolButton18->click(); // 加粗 over the drafts
    EXPECT_EQ(boldOnes(), only(3)) << "r3 only";
    f->ToolButton9->click(); // 加粗 over the work
    QList<bool> expected = only(3);
    expected[0] = true;
    EXPECT_EQ(boldOnes(), expected);
    f->ToolButton18->click(); // the draft's own state decides: bold goes off in r3
    EXPECT_EQ(boldOnes(), only(0));
}

TEST_F(DraftsTest, ALockedWorkIsNeverFormatted)
{
    f->m5->setChecked(true);
    for (ui::Button* b : {f->ToolButton9, f->ToolButton10, f->ToolButton11, f->ToolButton13, f->ToolButton21})
        b->click();
    EXPECT_FALSE(f->RichEdit10->selBold());
    EXPECT_FALSE(f->RichEdit10->selItalic());
    EXPECT_EQ(f->RichEdit10->alignment(), Qt::AlignLeft);
    fakes().dialogs->fontAnswer = ui::FontChoice{QFont(QStringLiteral("楷体"), 20), Qt::red};
    f->ToolButton12->click();
    EXPECT_NE(f->RichEdit10->selFontName(), "楷体");
}

TEST_F(DraftsTest, TheWorksFontAndColourButtonsWorkOnTheWork)
{
    fakes().dialogs->fontAnswer = ui::FontChoice{QFont(QStringLiteral("楷体"), 20), QColor(0, 64, 128)};
    f->ToolButton12->click();
    EXPECT_EQ(f->RichEdit10->selFontName(), "楷体");
    EXPECT_EQ(f->RichEdit10->selSize(), 20);
    fakes().dialogs->colorAnswer = QColor(Qt::red);
    f->ToolButton8->click();
    EXPECT_EQ(f->RichEdit10->selColor(), QColor(Qt::red));
    EXPECT_NE(f->r1->selFontName(), "楷体");
    EXPECT_NE(f->r1->selColor(), QColor(Qt::red));
}

TEST_F(DraftsTest, ACancelledFontDialogChangesNothing)
{
    const QString before = f->r1->selFontName();
    f->ToolButton17->click();
    f->ToolButton30->click();
    EXPECT_EQ(f->r1->selFontName(), before);
    EXPECT_EQ(f->r1->selColor(), QColor(Qt::black));
}

TEST_F(DraftsTest, SizeStepsDownToOnePointAndNoFurther)
{
    f->r1->setSelSize(3);
    f->ToolButton32->click();
    EXPECT_EQ(f->r1->selSize(), 1);
    f->ToolButton32->click();
    EXPECT_EQ(f->r1->selSize(), 1);
    f->ToolButton31->click();
    EXPECT_EQ(f->r1->selSize(), 3);
}

TEST_F(DraftsTest, QuickSaveWritesTheEightDraftsAndNamesOneThatCannotBeWritten)
{
    for (int i = 0; i < 8; ++i) f->drafts()[i]->setPlainText(QStringLiteral("新稿%1").arg(i + 1));
    QFile::remove(wf.file(QStringLiteral("save\\tc6.rtf")));
    QDir(wf.path()).mkpath(QStringLiteral("save/tc6.rtf")); // cannot be replaced by a file
    f->FlatSpeedButton8->click();
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts().first().contains(QStringLiteral("save\\tc6.rtf")));
    for (int i : {1, 2, 3, 4, 5, 7, 8}) {
        ui::RichEdit back(f.get(), QStringLiteral("back"));
        back.loadFromBytes(wf.read(QStringLiteral("save\\tc%1.rtf").arg(i)));
        EXPECT_EQ(back.plainText(), QStringLiteral("新稿%1").arg(i));
    }
}

TEST_F(DraftsTest, PrintingPrintsTheDraftThatIsShown)
{
    f->r5->setPlainText(QStringLiteral("第五稿"));
    f->suiTabControl2->setTabIndex(4);
    f->p5->click();
    ASSERT_EQ(fakes().dialogs->printed.size(), 1);
    EXPECT_EQ(fakes().dialogs->printed.first(), f->suiTabControl2->tabs().at(4) + QStringLiteral("\n第五稿"));
}

TEST_F(DraftsTest, SendingADraftCopiesAllOfItWithItsFormattingAndLeavesItSelected)
{
    f->r2->setPlainText(QStringLiteral("春眠不觉晓"));
    QTextCursor c(f->r2->editor()->document());
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
    f->r2->editor()->setTextCursor(c);
    f->r2->setSelBold(true);
    f->MenuItem12->click();
    EXPECT_EQ(fakes().clipboard->plain, QStringLiteral("春眠不觉晓"));
    EXPECT_TRUE(fakes().clipboard->rtfBytes.contains("\\b")) << fakes().clipboard->rtfBytes.toStdString();
    EXPECT_EQ(f->r2->editor()->textCursor().selectedText(), QStringLiteral("春眠不觉晓"));
}

TEST_F(DraftsTest, CutAndCopyOfADraftsMenuNeedASelection)
{
    f->r1->editor()->moveCursor(QTextCursor::End);
    f->suiPopupMenu1->onPopup();
    const auto items = f->suiPopupMenu1->items();
    auto byCaption = [&](const QString& caption) {
        for (ui::MenuItem* i : items)
            if (i->caption() == caption) return i;
        return static_cast<ui::MenuItem*>(nullptr);
    };
    EXPECT_FALSE(byCaption(QStringLiteral("剪切(&X)"))->enabled());
    EXPECT_FALSE(byCaption(QStringLiteral("复制(&C)"))->enabled());
    EXPECT_TRUE(byCaption(QStringLiteral("粘贴(&V)"))->enabled());
    f->r1->selectAll();
    f->suiPopupMenu1->onPopup();
    EXPECT_TRUE(byCaption(QStringLiteral("剪切(&X)"))->enabled());
    QStringList captions;
    for (ui::MenuItem* i : items) captions << i->caption();
    EXPECT_EQ(captions, QStringList({"撤销(&U)", "剪切(&X)", "复制(&C)", "粘贴(&V)", "发送到我的作品(&S)", "全部选择(&A)"}));
}

TEST_F(DraftsTest, ATabNameEditOfAnotherLengthIsRefused)
{
    ui::services().setModalResponder([](ui::Form& form) {
        auto& d = dynamic_cast<TForm15&>(form);
        d.flatmemo1->setText(QStringLiteral("春\n夏\n秋\n冬\n梅"));
        d.suiButton1->click();
        d.suiButton2->click();
    });
    f->s7->click();
    EXPECT_EQ(f->suiTabControl2->tabs().size(), 8);
    EXPECT_EQ(messages().texts().size(), 1);
}

TEST_F(DraftsTest, TheChosenAvatarIsStoredAtExitAndShownAtTheNextStart)
{
    ui::services().setModalResponder([](ui::Form& form) {
        auto& chooser = dynamic_cast<TForm20&>(form);
        chooser.suiRadioButton2->setChecked(true);
        chooser.pictures()[2]->onClick();
    });
    f->FlatButton3->click();
    const QList<ui::Image*> avatars = f->avatarImages();
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(avatars[k - 1]->visible(), k == 3) << k;
    ASSERT_TRUE(f->close());
    f.reset();
    IniFile ini(wf.file(QStringLiteral("Tcini.ini")));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(ini.readBool(QStringLiteral("temp"), QStringLiteral("im%1").arg(k), false), k == 3) << k;
    f = openMainWindow(wf);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(f->avatarImages()[k - 1]->visible(), k == 3) << k;
}

TEST_F(DraftsTest, ThePointerOverADraftShowsInTheStatusBar)
{
    QWidget* area = f->r4->editor()->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 40), area->mapToGlobal(QPointF(12, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    EXPECT_EQ(f->suiStatusBar1->panelText(1), "(12,40)");
}

} // namespace

namespace {

// The real font dialog, opened from the draft toolbar's 字体设置 on the shown window: its
// family list shows and is filled, and the family a person clicks reaches the draft.
TEST_F(DraftsTest, TheFontButtonOpensTheRealFontDialogAndThePickedFamilyReachesTheDraft)
{
    ui::services().setDialogs(nullptr);
    ui::services().setModalResponder(nullptr);
    f->show();
    f->suiTabControl2->setTabIndex(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f->widget()));
    bool listShown = false;
    int families = 0;
    QString picked;
    harness::whenModalShows([&](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(QStringLiteral("familyList"));
        ASSERT_NE(list, nullptr);
        listShown = list->isVisible() && list->visibleRegion().boundingRect().height() > 100;
        families = list->count();
        QListWidgetItem* other = list->item(list->currentRow() == 0 ? 1 : 0);
        list->scrollToItem(other);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(other).center());
        picked = other->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    f->ToolButton17->click();
    ui::services().reset();
    EXPECT_TRUE(listShown);
    EXPECT_GT(families, 3);
    ASSERT_FALSE(picked.isEmpty());
    EXPECT_EQ(f->r1->selFontName(), picked);
    EXPECT_NE(f->r2->selFontName(), picked); // only the draft shown
}

} // namespace
