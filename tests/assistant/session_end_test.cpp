// A logout or shutdown sends SIGTERM (and SIGHUP): Tonwick then ends as its close does, with
// nobody there to answer a message, and keeps its window only for text that would otherwise
// be lost. The signals are real ones, sent to this process.
#include "tests/assistant/support.h"
#include "tests/common/file_size_limit.h"

#include "ui/rtf/rtf.h"
#include "ui/session_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <csignal>

using namespace tonwick;
using assistant_test::TonwickTest;

namespace {

QString rtfText(const QByteArray& bytes)
{
    QTextDocument doc;
    rtf::read(bytes, doc);
    return doc.toPlainText().trimmed();
}

// Sends `signal` to this process and answers events until `done` or for two seconds.
void sendAndWait(int signal, const std::function<bool()>& done)
{
    ASSERT_EQ(::raise(signal), 0);
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The recovery folder goes to a folder of the test's own while alive.
class DataHome {
public:
    DataHome() : old_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit()); }
    ~DataHome()
    {
        if (old_.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", old_);
    }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};

} // namespace

TEST_F(TonwickTest, TheSessionsEndSavesAsACloseDoesAndAsksNoOne)
{
    struct Case {
        const char* name;
        int signal;
        bool changedOnDisk; // another program wrote the view file meanwhile: the text goes beside it
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGTERM, with the view file changed by another program", SIGTERM, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::WorkFolder folder(QStringLiteral("assistant"));
        harness::installFakes();
        auto form = std::make_unique<TForm1>(folder.path() + QStringLiteral("/shiwen.ini"));
        form->show();
        form->RichEdit4->setPlainText(QStringLiteral("仄仄平平仄，平平仄仄平"));
        form->CheckBox1->setChecked(true);
        if (c.changedOnDisk) folder.write(QStringLiteral("tem\\shiwen3.dat"), "{\\rtf1 theirs}");
        const ui::SessionEnd sessionEnd([&form] { form->close(); });
        sendAndWait(c.signal, [&] { return !form->visible(); });

        EXPECT_FALSE(form->visible()) << "the window closed";
        EXPECT_TRUE(messages().requests.empty()) << "no message waits for someone";
        EXPECT_EQ(IniFile(folder.path() + QStringLiteral("/shiwen.ini")).readString("效果", "check1", "none"), "1");
        if (!c.changedOnDisk) {
            EXPECT_EQ(rtfText(folder.read(QStringLiteral("tem\\shiwen3.dat"))), QStringLiteral("仄仄平平仄，平平仄仄平"));
        } else {
            EXPECT_EQ(folder.read(QStringLiteral("tem\\shiwen3.dat")), "{\\rtf1 theirs}");
            const QStringList beside = QDir(folder.file(QStringLiteral("tem"))).entryList({QStringLiteral("shiwen3 (recovered*")});
            ASSERT_EQ(beside.size(), 1);
            EXPECT_EQ(rtfText(folder.read(QStringLiteral("tem\\") + beside[0])), QStringLiteral("仄仄平平仄，平平仄仄平"));
        }
    }
}

// A full disk: the text can go nowhere, so the window stays and says so; the next request
// to end (or close) quits, as a second close does.
TEST_F(TonwickTest, TheSessionsEndKeepsTheWindowForTextThatCouldBeKeptNowhere)
{
    const DataHome dataHome;
    const QByteArray before = wf.read(QStringLiteral("tem\\shiwen.dat"));
    auto form = start();
    form->show();
    const QString typed = QStringLiteral("平平仄仄平").repeated(2000); // far more than the disk takes
    form->RichEdit1->setPlainText(typed);
    const ui::SessionEnd sessionEnd([&form] { form->close(); });
    {
        harness::FileSizeLimit disk(4096);
        sendAndWait(SIGTERM, [&] { return !messages().requests.empty(); });
    }
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(wf.read(QStringLiteral("tem\\shiwen.dat")), before);
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("联谱里的文字未能保存。")));
    EXPECT_TRUE(messages().texts()[0].endsWith(QStringLiteral("窗口没有关闭，可先把这些文字复制出来；再关闭一次即退出。")));

    sendAndWait(SIGTERM, [&] { return !form->visible(); }); // room again
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(rtfText(wf.read(QStringLiteral("tem\\shiwen.dat"))), typed);
    EXPECT_EQ(messages().texts().size(), 1);
}
