// The notepad: where it opens, what its close keeps, and what a failed save leaves.
#include "common/inifile.h"
#include "tests/harness/fakes.h"
#include "shell/notepad.h"
#include "ui/stdctrls.h"

#include <QGuiApplication>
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
    const Case cases[] = {
        {nullptr, {10, 20, 355, 308}},
        {"[weizhi]\r\ntop=40\r\nleft=30\r\nheigh=250\r\nwidth=300\r\n", {30, 40, 300, 250}},
        // the height is kept under "heigh"; a key "height" is not the notepad's
        {"[weizhi]\r\nheight=100\r\n", {10, 20, 355, 308}},
        {"[WEIZHI]\r\nHEIGH=200\r\n", {10, 20, 355, 200}},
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
    TForm18 notepad(settingsPath());
    EXPECT_EQ(notepad.Memo1->lines(), (QStringList{"一行", "second"}));
    notepad.show();
    notepad.moveTo(120, 90);
    notepad.setClientSize(400, 260);
    notepad.Memo1->setText("春眠\nthird");
    EXPECT_TRUE(notepad.close());
    EXPECT_FALSE(notepad.visible());
    EXPECT_EQ(wf.read("Tem\\00.dat"), QByteArray("\xb4\xba\xc3\xdf\r\nthird"));
    EXPECT_EQ(weizhi("top"), 90);
    EXPECT_EQ(weizhi("left"), 120);
    EXPECT_EQ(weizhi("heigh"), 260);
    EXPECT_EQ(weizhi("width"), 400);
    EXPECT_FALSE(wf.read("Tcini.ini").contains("height"));
}

TEST_F(Notepad, AMissingTextFileIsReportedAndTheNotepadStillOpensInPlace)
{
    wf.write("Tcini.ini", "[weizhi]\r\ntop=33\r\nleft=44\r\n");
    TForm18 notepad(settingsPath());
    EXPECT_EQ(fakes().messages->texts(), QStringList{"Cannot open file Tem\\00.dat."});
    EXPECT_EQ(notepad.widget()->pos(), QPoint(44, 33));
    EXPECT_EQ(notepad.Memo1->text(), "");
}

TEST_F(Notepad, AFailedTextSaveKeepsTheNotepadOpenAndWritesNoPosition)
{
    TForm18 notepad(settingsPath()); // no Tem folder: the text cannot be saved
    fakes().messages->requests.clear();
    notepad.show();
    notepad.Memo1->setText("kept");
    EXPECT_FALSE(notepad.close());
    EXPECT_TRUE(notepad.visible());
    EXPECT_EQ(fakes().messages->texts(), QStringList{"Cannot create file tem\\00.dat."});
    EXPECT_EQ(weizhi("top"), -99999);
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
        EXPECT_EQ(weizhi("left"), shown ? 10 : -99999);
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
