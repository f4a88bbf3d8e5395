// The desktop services themselves, each driven on a shown window as a person meets it: the
// font dialog, the colour dialog, message boxes, the clipboard, printing and page setup.
#include "tests/harness/fakes.h"
#include "ui/dialogs.h"
#include "ui/fontdialog.h"
#include "ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using harness::whenModalShows;

// Each test drives the real desktop services against one owner form that is already on screen and
// active, so the dialogs under test have a window to open over and centre on.
class RealServices : public harness::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ui::services().reset(); // the desktop's own services, real modal loops
        owner.setCaption(QStringLiteral("Velmora"));
        owner.setClientSize(640, 420);
        owner.moveTo(60, 40);
        owner.show();
        // SetUp stops with a fatal failure if the owner never becomes active, and gtest then skips
        // the test body instead of opening dialogs over an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.widget()));
    }
    void TearDown() override
    {
        // Resetting again after every test means the next test, in this file or another, starts
        // from the same services whatever this one left open or remembered.
        ui::services().reset();
        UiTest::TearDown();
    }
    // Whether `dialog` belongs to the owner window and opened centred on it.
    void expectOwnedAndCentred(QWidget* dialog) const
    {
        // window() climbs from the direct parent to its top-level window, so a dialog parented to
        // any child of the owner still counts; a dialog with no parent compares nullptr with the
        // owner and fails.
        EXPECT_EQ(dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr, owner.widget());
        const QPoint offCentre = dialog->frameGeometry().center() - owner.widget()->frameGeometry().center();
        // A tolerance of 4 in Manhattan length allows for frame rounding: an offset of (3, 1)
        // passes, (3, 2) does not.
        EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << "," << offCentre.y();
    }
    ui::Form owner{QStringLiteral("Form1")};
};

// 宋体 of 14 pixels in black: the font the programs' font dialog starts from.
ui::FontChoice songTi14()
{
    ui::FontChoice c{QFont(QStringLiteral("宋体")), Qt::black};
    // The size is set in pixels, so the dialog has to convert it; at 96 dots per inch, 14 pixels ×
    // 72 / 96 gives the 10.5 points the first font test expects in the size box.
    c.font.setPixelSize(14);
    return c;
}

// Gathers the captions a person reads, from labels, any QAbstractButton (push buttons, check
// boxes, radio buttons) and group box titles, in the order given; every other widget is skipped.
QStringList texts(const QList<QWidget*>& widgets)
{
    QStringList out;
    for (QWidget* w : widgets) {
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
    }
    return out;
}

// The dialog is gone by the time chooseFont returns, so what it showed on opening is copied into
// this record inside the callback and checked afterwards.
struct FontSeen {
    bool familiesVisible = false;
    int families = 0;
    QString startFamily, startSize, startStyle;
    QStringList captions;
    QString title;
};

TEST_F(RealServices, FontDialogShowsFamiliesStylesSizesEffectsColourAndSampleInChinese)
{
    FontSeen seen;
    QString picked;
    // The callback runs while chooseFont's modal loop is open, and everything it reads from the
    // dialog is copied into locals before the Return key closes it.
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<ui::FontDialog*>(w);
        // A fatal assertion inside the lambda leaves only the lambda, not the test.
        ASSERT_NE(dialog, nullptr);
        expectOwnedAndCentred(w);
        auto* families = w->findChild<QListWidget*>(QStringLiteral("familyList"));
        // A height over 100 pixels requires a real list with several rows visible, not a one-line
        // drop-down.
        seen.familiesVisible = families->isVisible() && families->height() > 100;
        seen.families = families->count();
        seen.startFamily = families->currentItem() ? families->currentItem()->text() : QString();
        seen.startSize = w->findChild<QLineEdit*>(QStringLiteral("sizeBox"))->text();
        seen.startStyle = w->findChild<QListWidget*>(QStringLiteral("styleList"))->currentItem()->text();
        seen.captions = texts(w->findChildren<QWidget*>());
        seen.title = w->windowTitle();
        // A person clicks another family and a size in the lists, ticks 下划线, picks 红色.
        const int row = seen.families > 1 && families->currentRow() == 0 ? 1 : 0;
        QListWidgetItem* item = families->item(row);
        // Scrolling first puts the item inside the viewport, so the centre of its visual rectangle
        // is a point the mouse click can actually hit.
        families->scrollToItem(item);
        QTest::mouseClick(families->viewport(), Qt::LeftButton, {}, families->visualItemRect(item).center());
        picked = families->currentItem()->text();
        auto* sizes = w->findChild<QListWidget*>(QStringLiteral("sizeList"));
        QListWidgetItem* twenty = sizes->findItems(QStringLiteral("20"), Qt::MatchExactly).first();
        sizes->scrollToItem(twenty);
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {}, sizes->visualItemRect(twenty).center());
        // The second check box beside the first one found; the checks after the dialog closes
        // expect this click to turn on underline and leave strike-out off.
        w->findChild<QCheckBox*>()->parentWidget()->findChildren<QCheckBox*>().at(1)->click();
        auto* colours = w->findChild<QComboBox*>(QStringLiteral("colourBox"));
        colours->setCurrentIndex(colours->findText(QStringLiteral("红色")));
        // Return in the dialog is the same as pressing its OK button, so chooseFont returns true.
        QTest::keyClick(w, Qt::Key_Return);
    });
    ui::FontChoice choice = songTi14();
    // chooseFont writes the accepted font and colour back into choice and returns whether the
    // dialog was accepted.
    ASSERT_TRUE(ui::services().dialogs().chooseFont(choice));
    EXPECT_TRUE(seen.familiesVisible);
    EXPECT_GT(seen.families, 3);
    EXPECT_EQ(seen.startFamily, QStringLiteral("宋体"));
    EXPECT_EQ(seen.startSize, QStringLiteral("10.5")); // 14 pixels
    EXPECT_EQ(seen.startStyle, QStringLiteral("常规"));
    EXPECT_EQ(seen.title, QStringLiteral("字体"));
    for (const char* caption : {"字体(&F):", "字形(&Y):", "大小(&S):", "效果", "删除线(&K)", "下划线(&U)", "颜色(&C):", "示例", "确定", "取消"})
        EXPECT_TRUE(seen.captions.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_EQ(choice.font.family(), picked);
    // The size list holds point sizes, so clicking 20 shows up as pointSize() 20 rather than a
    // pixel size.
    EXPECT_EQ(choice.font.pointSize(), 20);
    EXPECT_TRUE(choice.font.underline());
    EXPECT_FALSE(choice.font.strikeOut());
    EXPECT_EQ(choice.color, QColor(Qt::red));
}

TEST_F(RealServices, FontDialogClosedWithEscChangesNothingAndTheNextOpensWithTheLastChoice)
{
    whenModalShows([](QWidget* w) {
        auto* families = w->findChild<QListWidget*>(QStringLiteral("familyList"));
        // The selection is moved first so that Esc has an unsaved change to throw away.
        families->setCurrentRow(families->currentRow() == 0 ? 1 : 0);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ui::FontChoice choice = songTi14();
    EXPECT_FALSE(ui::services().dialogs().chooseFont(choice));
    // A cancelled dialog leaves the choice passed in exactly as it was.
    EXPECT_EQ(choice.font.family(), QStringLiteral("宋体"));

    whenModalShows([](QWidget* w) {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("familyBox"));
        box->setFocus();
        // Selecting everything first makes the typed name replace the family box's text instead of
        // adding to it.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("Noto Serif"));
        QTest::keyClick(box, Qt::Key_Return); // Enter in the box is 确定
    });
    ASSERT_TRUE(ui::services().dialogs().chooseFont(choice));
    // Only the start of the family name is compared, and the full name is printed if it differs.
    EXPECT_TRUE(choice.font.family().startsWith(QStringLiteral("Noto Serif"))) << choice.font.family().toStdString();

    QString shownFamily;
    whenModalShows([&](QWidget* w) {
        shownFamily = w->findChild<QListWidget*>(QStringLiteral("familyList"))->currentItem()->text();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // This call passes the starting font again, yet the list should show the family accepted in
    // the previous call, so the dialog service remembers the last choice across calls.
    ui::FontChoice another = songTi14();
    ui::services().dialogs().chooseFont(another);
    EXPECT_EQ(shownFamily, choice.font.family()); // the last font chosen, whoever opens it
}

TEST_F(RealServices, ColourDialogIsTheWindowsOwnSpeaksChineseAndGivesThePickedColour)
{
    QStringList captions;
    whenModalShows([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        expectOwnedAndCentred(w);
        captions = texts(w->findChildren<QWidget*>());
        // The colour is set on the dialog directly, and Return accepts it.
        dialog->setCurrentColor(QColor(0, 64, 128));
        QTest::keyClick(w, Qt::Key_Return);
    });
    QColor colour = Qt::black;
    ASSERT_TRUE(ui::services().dialogs().chooseColor(colour));
    EXPECT_EQ(colour, QColor(0, 64, 128));
    EXPECT_TRUE(captions.contains(QStringLiteral("网页颜色(&H):"))) << captions.join(' ').toStdString();
    // Every caption is checked, so no English HTML label may remain anywhere in the dialog.
    for (const QString& c : captions) EXPECT_FALSE(c.contains(QStringLiteral("HTML"))) << c.toStdString();
    whenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QColor kept = Qt::black;
    // Esc returns false and leaves the colour passed in unchanged.
    EXPECT_FALSE(ui::services().dialogs().chooseColor(kept));
    EXPECT_EQ(kept, QColor(Qt::black));
}

// The caption shows whole in the title bar beside the window's icon and three buttons, also
// for a one-word message under a short caption.
TEST_F(RealServices, MessageBoxIsWideEnoughForItsCaptionAndCentredOnItsWindow)
{
    int width = 0;
    whenModalShows([&](QWidget* w) {
        expectOwnedAndCentred(w);
        width = w->frameGeometry().width();
        QTest::keyClick(w, Qt::Key_Return);
    });
    ui::setApplicationTitle(QStringLiteral("Velmora"));
    // The box is closed with Return, and showMessage reports 0 for that answer.
    EXPECT_EQ(ui::showMessage(QStringLiteral("好")), 0);
    QFont title = QApplication::font();
    title.setBold(true);
    // The title uses the application font in bold, plus 28 pixels for each of the icon and the
    // three title-bar buttons; a caption 60 pixels wide asks for at least 60 + 112 = 172.
    EXPECT_GE(width, QFontMetrics(title).horizontalAdvance(QStringLiteral("Velmora")) + 4 * 28);
}

// Every box the programs show without buttons of their own answers with 确定.
TEST_F(RealServices, ErrorAndMessageBoxesHaveAChineseOkButton)
{
    // Four different entry points that show a box without naming any buttons; each must fall back
    // to a single OK button.
    const struct {
        const char* name;
        std::function<void()> show;
    } boxes[] = {
        {"the exception box", [] { ui::showException(QStringLiteral("Cannot open file Tem\\05.dat")); }},
        {"a failure list", [] { ui::showFailures({QStringLiteral("Unable to write to tem\\00.dat.")}, true); }},
        {"a message", [] { ui::showMessage(QStringLiteral("请选择分类！")); }},
        {"a request without buttons", [] {
             // A request with only a caption and a text, no buttons set.
             ui::MessageRequest r;
             r.caption = QStringLiteral("Velmora");
             r.text = QStringLiteral("好");
             ui::services().messages().show(r);
         }},
    };
    for (const auto& box : boxes) {
        // Each failure is labelled with the entry point that produced it.
        SCOPED_TRACE(box.name);
        QStringList buttons;
        bool onTop = false;
        whenModalShows([&](QWidget* w) {
            // Button texts are read before Esc closes the box, since the box is gone once show()
            // returns.
            for (QAbstractButton* b : qobject_cast<QMessageBox*>(w)->buttons()) buttons << b->text();
            onTop = w->windowFlags() & Qt::WindowStaysOnTopHint;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // show() blocks in the box's modal loop until the callback closes it.
        box.show();
        EXPECT_EQ(buttons, QStringList{QStringLiteral("确定")});
        EXPECT_TRUE(onTop) << "above the notepad and Tonwick";
    }
}

TEST_F(RealServices, ClipboardCarriesRtfBesidePlainText)
{
    const QByteArray rtf = "{\\rtf1\\ansi \\b bold\\b0}";
    // One call places both formats on the system clipboard together, the RTF bytes and the plain
    // text.
    ui::services().clipboard().set(rtf, QStringLiteral("bold"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The RTF sits under the text/rtf MIME type, readable by other programs, and the service reads
    // the same bytes back.
    EXPECT_EQ(data->data(QStringLiteral("text/rtf")), rtf);
    EXPECT_EQ(data->text(), QStringLiteral("bold"));
    EXPECT_EQ(ui::services().clipboard().rtf(), rtf);
    EXPECT_EQ(ui::services().clipboard().text(), QStringLiteral("bold"));
    // Plain text another program put there: no RTF, the text as it is.
    QGuiApplication::clipboard()->setText(QStringLiteral("床前明月光"));
    EXPECT_TRUE(ui::services().clipboard().rtf().isEmpty());
    EXPECT_EQ(ui::services().clipboard().text(), QStringLiteral("床前明月光"));
}

TEST_F(RealServices, PrintAndPageSetupOpenOverTheWindowAndCancelWithEsc)
{
    QString kind;
    whenModalShows([&](QWidget* w) {
        // Any other dialog type leaves kind empty, so the check after the call fails and names the
        // wrong dialog.
        kind = qobject_cast<QPrintDialog*>(w) ? QStringLiteral("print") : QString();
        EXPECT_EQ(w->parentWidget() ? w->parentWidget()->window() : nullptr, owner.widget());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Printing cancelled with Esc returns false.
    EXPECT_FALSE(ui::services().dialogs().print(QStringLiteral("作品一"), QStringLiteral("床前明月光")));
    EXPECT_EQ(kind, QStringLiteral("print"));
    // Page setup opens too, on a system printer or on the PDF file printer.
    whenModalShows([&](QWidget* w) {
        kind = qobject_cast<QPageSetupDialog*>(w) ? QStringLiteral("page setup") : QString();
        EXPECT_EQ(w->parentWidget() ? w->parentWidget()->window() : nullptr, owner.widget());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Page setup cancelled with Esc returns false too.
    EXPECT_FALSE(ui::services().dialogs().printerSetup());
    EXPECT_EQ(kind, QStringLiteral("page setup"));
}

// Page setup works on the printer the print dialog offers, also when that is the PDF file
// printer alone, and what it sets is what the next print starts from.
TEST_F(RealServices, PageSetupChoicesApplyToTheNextPrint)
{
    QString seen;
    whenModalShows([&](QWidget* w) {
        auto* setup = qobject_cast<QPageSetupDialog*>(w);
        ASSERT_NE(setup, nullptr);
        // Printer name and output format are joined into one string, so the print dialog's printer
        // can be compared with this one in a single check.
        seen = setup->printer()->printerName() + "|" + QString::number(setup->printer()->outputFormat());
        auto* landscape = w->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(landscape, nullptr);
        landscape->click();
        // accept() closes the dialog as if OK had been pressed, keeping the landscape choice.
        setup->accept();
    });
    // printerSetup returns true only when the page setup dialog is accepted.
    EXPECT_TRUE(ui::services().dialogs().printerSetup());
    QString printing;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    whenModalShows([&](QWidget* w) {
        auto* print = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(print, nullptr);
        printing = print->printer()->printerName() + "|" + QString::number(print->printer()->outputFormat());
        orientation = print->printer()->pageLayout().orientation();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui::services().dialogs().print(QStringLiteral("作品一"), QStringLiteral("床前明月光")));
    // The print dialog must open on the same printer that page setup changed.
    EXPECT_EQ(printing, seen) << "the same printer";
    // The orientation set in page setup carries over to the next print job.
    EXPECT_EQ(orientation, QPageLayout::Landscape);
}

// The desktop's shell service as it is, with a stand-in for the desktop's opener on PATH that
// notes what it was handed: a web address or a mail link goes as it is, a file as its full
// path, and an opener that finds no program (exit code 3) is reported back.
TEST_F(RealServices, TheShellHandsAddressesAsTheyAreAndFilesByTheirFullPathAndHearsAFailure)
{
    // The temporary folder and the script in it are deleted when bin goes out of scope at the end
    // of the test.
    QTemporaryDir bin;
    const QString noted = bin.filePath(QStringLiteral("handed"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script appends its first argument as one line to the noted file, then exits with 3 for
    // any target ending in .none and 0 for everything else.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + noted.toUtf8() +
                 "'\ncase \"$1\" in *.none) exit 3;; esac\nexit 0\n");
    opener.close();
    // Only the owner gets execute permission, enough for the service to run the script.
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front of the existing PATH, so a program named xdg-open is found here
    // before any installed one.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    struct Case {
        const char* name;
        QString target;
        QString handed;
        bool fails;
    };
    // Each case pairs what the service is given with what the opener must receive; a bare file
    // name must arrive joined to the current folder.
    const Case cases[] = {
        {"a web address", QStringLiteral("https://example.org/诗?a=1"), QStringLiteral("https://example.org/诗?a=1"), false},
        {"a mail link", QStringLiteral("mailto:poet@example.org"), QStringLiteral("mailto:poet@example.org"), false},
        {"a file by its folder-relative name", QStringLiteral("平水韵部.txt"), QDir::current().filePath(QStringLiteral("平水韵部.txt")),
         false},
        {"a file no program opens", QStringLiteral("/tmp/韵书.none"), QStringLiteral("/tmp/韵书.none"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the noted file first means the wait below sees only this case's call.
        QFile::remove(noted);
        bool failed = false;
        // The callback is what the service calls on failure; it only sets a flag that the wait
        // below can see.
        ui::services().shell().open(c.target, [&failed] { failed = true; });
        // Waits up to ten seconds for the script to have run and written its argument.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(noted); }, 10000));
        // the opener's end reaches the window thread
        if (c.fails) EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed; }, 10000));
        else QTest::qWait(500);
        EXPECT_EQ(failed, c.fails);
        QFile f(noted);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file holds exactly one line, since it was removed before this call; trimming drops
        // the newline printf added.
        EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), c.handed);
    }
    qputenv("PATH", path);
}

} // namespace
