// The notepad: where it opens, what its close keeps, and what a failed save leaves.
#include "common/files.h"
#include "common/inifile.h"
#include "common/recovery.h"
#include "tests/harness/fakes.h"
#include "shell/notepad.h"
#include "ui/stdctrls.h"

#include <QRegularExpression>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <functional>
#include <optional>
#include <QScreen>

using harness::fakes;

namespace {

class Notepad : public harness::UiTest {
protected:
    harness::WorkFolder wf;
    QString settingsPath() const { return wf.file("Tcini.ini"); }
    int weizhi(const QString& key) const { return IniFile(settingsPath()).readInteger("weizhi", key, -99999); }
    static QRect bounds(const TForm18& n) { return {n.widget()->pos(), n.widget()->size()}; }
};

TEST_F(Notepad, OpensWhereTheSettingsSayAndStaysOnTop)
{
    struct Case {
        const char* settings; // null: no settings file
        QRect expected;
    };
    // Without a stored place, the lower right corner of the screen's free area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto corner = [&area](int width, int height) {
        return QRect(area.right() + 1 - width, area.bottom() + 1 - height, width, height);
    };
    const Case cases[] = {
        {nullptr, corner(355, 308)},
        {"[weizhi]\r\ntop=40\r\nleft=30\r\nheigh=250\r\nwidth=300\r\n", {30, 40, 300, 250}},
        // the height is kept under "heigh"; a key "height" is not the notepad's
        {"[weizhi]\r\nheight=100\r\n", corner(355, 308)},
        {"[WEIZHI]\r\nHEIGH=200\r\n", corner(355, 200)},
        // one stored coordinate is a stored place; the other takes its default
        {"[weizhi]\r\ntop=40\r\n", {10, 40, 355, 308}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings ? c.settings : "no settings file");
        wf.remove("Tcini.ini");
        if (c.settings) wf.write("Tcini.ini", c.settings);
        wf.write("Tem\\00.dat", "");
        TForm18 notepad(settingsPath());
        EXPECT_EQ(bounds(notepad), c.expected);
        EXPECT_TRUE(notepad.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(notepad.caption(), "简易纪事本");
    }
}

TEST_F(Notepad, APositionOffEveryScreenIsMovedOntoTheScreen)
{
    wf.write("Tcini.ini", "[weizhi]\r\ntop=5000\r\nleft=-7000\r\n");
    wf.write("Tem\\00.dat", "");
    TForm18 notepad(settingsPath());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(notepad.widget()->pos())) << notepad.widget()->x() << "," << notepad.widget()->y();
    EXPECT_EQ(notepad.widget()->size(), QSize(355, 308));
}

TEST_F(Notepad, CloseKeepsTextAndPositionUnderTheKeyHeigh)
{
    wf.write("Tem\\00.dat", "\xd2\xbb\xd0\xd0\r\nsecond\r\n"); // 一行 in code page 936
    QRect outer;
    {
        TForm18 notepad(settingsPath());
        EXPECT_EQ(notepad.Memo1->lines(), (QStringList{"一行", "second"}));
        notepad.show();
        notepad.moveTo(120, 90);
        notepad.setClientSize(400, 260);
        notepad.Memo1->setText("春眠\nthird");
        outer = notepad.widget()->frameGeometry();
        EXPECT_TRUE(notepad.close());
        EXPECT_FALSE(notepad.visible());
    }
    EXPECT_EQ(wf.read("Tem\\00.dat"), QByteArray("\xb4\xba\xc3\xdf\r\nthird"));
    // the window's outer place and size, the height under "heigh"
    EXPECT_EQ(weizhi("top"), 90);
    EXPECT_EQ(weizhi("left"), 120);
    EXPECT_EQ(weizhi("heigh"), outer.height());
    EXPECT_EQ(weizhi("width"), outer.width());
    EXPECT_FALSE(wf.read("Tcini.ini").contains("height"));

    // the next start opens it with the same outer size, not larger by its frame
    TForm18 again(settingsPath());
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.widget()->frameGeometry(), outer);
}

TEST_F(Notepad, AMissingTextFileIsReportedAndTheNotepadStillOpensInPlace)
{
    wf.write("Tcini.ini", "[weizhi]\r\ntop=33\r\nleft=44\r\n");
    TForm18 notepad(settingsPath());
    EXPECT_EQ(fakes().messages->texts(), QStringList{"Cannot open file Tem\\00.dat."});
    EXPECT_EQ(notepad.widget()->pos(), QPoint(44, 33));
    EXPECT_EQ(notepad.Memo1->text(), "");
}

// A close that cannot save the text never keeps the notepad (or the program) from closing:
// the failure is named, the typed text goes to a new file beside its own (or to the
// recovery folder when its folder takes no file), and the place is still kept.
TEST_F(Notepad, ACloseThatCannotSaveTheTextClosesAndSavesTheTextBeside)
{
    struct Case {
        const char* name;
        std::function<void(harness::WorkFolder&)> setUp;
        QString failure;
        bool besideItsFile; // else in the recovery folder
    };
    const Case cases[] = {
        {"no_tem_folder", [](harness::WorkFolder&) {}, "Cannot create file tem\\00.dat.", false},
        {"read_only_text_file",
         [](harness::WorkFolder& w) {
             w.write("tem/00.dat", "old");
             QFile::setPermissions(w.file("tem/00.dat"), QFileDevice::ReadOwner);
         },
         "Cannot create file tem\\00.dat.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::WorkFolder folder;
        c.setUp(folder);
        TForm18 notepad(folder.file("Tcini.ini"));
        fakes().messages->requests.clear();
        notepad.show();
        notepad.moveTo(70, 80);
        notepad.Memo1->setText(QStringLiteral("春眠不觉晓"));
        EXPECT_TRUE(notepad.close());
        EXPECT_FALSE(notepad.visible());

        const QStringList texts = fakes().messages->texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].startsWith(c.failure)) << texts[0].toStdString();
        const QString where = texts[0].section(QStringLiteral("纪事本里的文字已另存为 "), 1);
        ASSERT_FALSE(where.isEmpty()) << texts[0].toStdString();
        if (c.besideItsFile) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^tem\\\\00 \\(recovered \\d{4}-\\d\\d-\\d\\d \\d{4}\\)\\.dat$")).match(where).hasMatch())
                << where.toStdString();
            EXPECT_EQ(folder.read(where), files::crlfText(QStringLiteral("春眠不觉晓")));
            EXPECT_EQ(folder.read("tem/00.dat"), QByteArray("old"));
        } else {
            EXPECT_TRUE(where.startsWith(recovery::folder())) << where.toStdString();
            QFile copy(where);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), files::crlfText(QStringLiteral("春眠不觉晓")));
            copy.remove();
        }
        EXPECT_EQ(IniFile(folder.file("Tcini.ini")).readInteger("weizhi", "left", -1), 70);
        // closing again asks nothing more: the text is kept
        fakes().messages->requests.clear();
        notepad.show();
        EXPECT_TRUE(notepad.close());
        EXPECT_EQ(fakes().messages->texts(), QStringList());
    }
}

// The text file rewritten by another program while the notepad was open keeps what that
// program wrote; the typed text goes beside it, and a second close writes it there again
// rather than over the other program's file.
TEST_F(Notepad, ATextFileChangedOnDiskMeanwhileKeepsItsBytes)
{
    wf.write("tem\\00.dat", "old");
    TForm18 notepad(settingsPath());
    notepad.show();
    wf.write("tem\\00.dat", "theirs");
    notepad.Memo1->setText(QStringLiteral("春眠不觉晓"));
    EXPECT_TRUE(notepad.close());
    EXPECT_EQ(wf.read("tem\\00.dat"), QByteArray("theirs"));
    const QStringList texts = fakes().messages->texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("tem\\00.dat 在 Velmora 运行期间被别的程序改过，没有覆盖它。\n")))
        << texts[0].toStdString();
    const QString where = texts[0].section(QStringLiteral("纪事本里的文字已另存为 "), 1);
    EXPECT_EQ(wf.read(where), files::crlfText(QStringLiteral("春眠不觉晓")));
}

TEST_F(Notepad, AnUnchangedTextIsNotWrittenAgain)
{
    wf.write("Tem\\00.dat", "kept\nas\rit was"); // line ends the memo would write otherwise
    TForm18 notepad(settingsPath());
    notepad.show();
    const int left = notepad.widget()->frameGeometry().left();
    EXPECT_TRUE(notepad.close());
    EXPECT_EQ(wf.read("Tem\\00.dat"), QByteArray("kept\nas\rit was"));
    EXPECT_EQ(weizhi("left"), left); // the place is kept all the same
}

// Whatever the settings hold, the notepad opens with its whole title bar on the screen and a
// size between a usable minimum and the screen's free area.
TEST_F(Notepad, AStoredPlaceIsBroughtOntoTheScreenWithAUsableSize)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        const char* weizhi;
        std::optional<QRect> exactly;
    };
    const Case cases[] = {
        {"as_stored", "top=40\r\nleft=30\r\nheigh=250\r\nwidth=300", QRect(30, 40, 300, 250)},
        {"title_bar_above_the_screen", "top=-25\r\nleft=30", std::nullopt},
        {"negative_width_and_no_height", "width=-30\r\nheigh=0",
         QRect(area.right() + 1 - 160, area.bottom() + 1 - 120, 160, 120)},
        {"larger_than_the_screen", "width=100000\r\nheigh=100000", std::nullopt},
        {"far_off_to_the_right", "left=2147483647\r\ntop=2147483647", std::nullopt},
        {"far_off_to_the_left", "left=-2147483648\r\ntop=-2147483648\r\nwidth=2147483647", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wf.write("Tcini.ini", QByteArray("[weizhi]\r\n") + c.weizhi + "\r\n");
        wf.write("Tem\\00.dat", "");
        TForm18 notepad(settingsPath());
        const QRect b = bounds(notepad);
        if (c.exactly) EXPECT_EQ(b, *c.exactly);
        EXPECT_TRUE(area.contains(QRect(b.topLeft(), QSize(b.width(), 30)))) << b.x() << "," << b.y() << " " << b.width();
        EXPECT_GE(b.width(), 160);
        EXPECT_GE(b.height(), 120);
        EXPECT_LE(b.width(), area.width());
        EXPECT_LE(b.height(), area.height());
    }
}

TEST_F(Notepad, ProgramExitKeepsTheTextOnlyWhileTheNotepadIsShown)
{
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        wf.write("Tem\\00.dat", "old");
        wf.remove("Tcini.ini");
        TForm18 notepad(settingsPath());
        if (shown) notepad.show();
        notepad.Memo1->setText("typed");
        notepad.saveOnExit();
        EXPECT_EQ(wf.read("Tem\\00.dat"), shown ? QByteArray("typed") : QByteArray("old"));
        EXPECT_EQ(weizhi("left"), shown ? notepad.widget()->frameGeometry().left() : -99999);
    }
}

} // namespace

namespace {

TEST_F(Notepad, ToolBarButtonsActOnTheMemo)
{
    wf.write("Tem\\00.dat", "abc");
    TForm18 notepad(settingsPath());
    notepad.Memo1->selectAll();
    notepad.ToolButton5->click(); // delete
    EXPECT_EQ(notepad.Memo1->text(), "");
    notepad.ToolButton4->click(); // undo
    EXPECT_EQ(notepad.Memo1->text(), "abc");
}

} // namespace
