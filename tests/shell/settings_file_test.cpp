// The settings file across a run of the main window: start-up reads it once, exit writes it
// once, and a failure while writing it leaves the whole old file.
#include "form1_support.h"
#include "tests/common/file_size_limit.h"

#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// What happened to the files of one folder, as the kernel reports it.
class FolderEvents {
public:
    explicit FolderEvents(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CREATE | IN_MOVED_TO);
    }
    ~FolderEvents() { close(fd_); }

    // Counts the events of kind `mask` on the file `name` since the last count, then forgets all.
    int take(uint32_t mask, const QString& name)
    {
        int n = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t got;
        while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & mask) && e->len > 0 && QFile::decodeName(e->name) == name) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

private:
    int fd_;
};

class SettingsFileTest : public harness::UiTest {};

const QByteArray oldSettings = "[Font]\r\nsize1=12\r\n[guide]\r\nitem=3\r\nvisible=0\r\n[weizhi]\r\ntop=40\r\n";

TEST_F(SettingsFileTest, StartUpReadsItOnceAndExitReplacesItOnce)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    wf.write(QStringLiteral("Tcini.ini"), oldSettings);
    FolderEvents events(wf.path());

    auto f = openMainWindow(wf);
    EXPECT_EQ(events.take(IN_OPEN, QStringLiteral("Tcini.ini")), 1);

    ASSERT_TRUE(f->close());
    EXPECT_EQ(events.take(IN_CREATE | IN_MOVED_TO, QStringLiteral("Tcini.ini")), 1);
    // what other windows keep in the file stays, the window's own keys were written
    const QByteArray written = wf.read(QStringLiteral("Tcini.ini"));
    EXPECT_TRUE(written.startsWith("[Font]\r\nsize1=12\r\nfont1="));
    EXPECT_TRUE(written.contains("[guide]\r\nitem=3\r\nvisible=0\r\n[weizhi]\r\ntop=40\r\n"));
    EXPECT_TRUE(written.contains("read2=1\r\n"));
}

TEST_F(SettingsFileTest, AFailureWhileWritingItLeavesTheWholeOldFile)
{
    harness::WorkFolder wf(QStringLiteral("shell"));
    wf.write(QStringLiteral("Tcini.ini"), oldSettings);
    auto f = openMainWindow(wf);
    f->q2->setText(QStringLiteral("江南客"));
    {
        // room for the drafts and state files, not for the whole settings file
        harness::FileSizeLimit limit(1024);
        EXPECT_FALSE(f->close());
    }
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Unable to write to %1.\n\n其余内容都已保存。再次关闭即可退出。")
                                                  .arg(wf.file(QStringLiteral("Tcini.ini")))});
    EXPECT_EQ(wf.read(QStringLiteral("Tcini.ini")), oldSettings);
    EXPECT_EQ(QDir(wf.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tcini.ini")}); // no leftovers

    EXPECT_TRUE(f->close());
    EXPECT_TRUE(wf.read(QStringLiteral("Tcini.ini")).contains("ziliao2="));
}

} // namespace
