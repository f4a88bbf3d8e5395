#include "common/codec.h"
#include "common/paths.h"
#include "shell/addresses.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The shipped working folder as the current folder, for the length of one test.
class InShippedFolder : public testing::Test {
protected:
    void SetUp() override { QDir::setCurrent(QStringLiteral(VELMORA_DIST)); }
    void TearDown() override { QDir::setCurrent(previous_); }

    static QString text(const QString& programPath)
    {
        QFile f(paths::resolve(programPath));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString previous_ = QDir::currentPath();
};

// A first start without a network: every page the program opens by itself is a file of
// the shipped folder, so it shows a finished page instead of a browser error.
TEST_F(InShippedFolder, EveryPageOpenedByDefaultIsAShippedPage)
{
    const std::pair<const char*, QString> pages[] = {
        {"news page", addresses::newsPage()},
        {"home page", addresses::homePage()},
        {"link page and novel page", addresses::linkPage()},
    };
    for (const auto& [what, address] : pages) {
        const QUrl url(address);
        EXPECT_TRUE(url.isLocalFile()) << what << ": " << address.toStdString();
        EXPECT_TRUE(QFile::exists(url.toLocalFile())) << what << ": " << address.toStdString();
    }
}

TEST_F(InShippedFolder, NewsPageShowsTheVersionHistoryAndWhatTheProgramDoes)
{
    const QString news = text(addresses::newsPageFile);
    ASSERT_FALSE(news.isEmpty());
    EXPECT_TRUE(news.contains(QStringLiteral("程序能做什么")));
    QFile version(paths::resolve(QStringLiteral("version.txt")));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    for (const QString& line : cp936::decode(version.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_TRUE(news.contains(line.trimmed().toHtmlEscaped())) << line.toStdString();
}

TEST_F(InShippedFolder, LinkPageLinksOnlyToPublicCollectionsOnTheWeb)
{
    const QString links = text(addresses::linkPageFile);
    int count = 0;
    for (qsizetype at = links.indexOf(QStringLiteral("href=\"")); at >= 0; at = links.indexOf(QStringLiteral("href=\""), at + 1)) {
        const QString href = links.mid(at + 6, links.indexOf('"', at + 6) - at - 6);
        EXPECT_TRUE(href.startsWith(QStringLiteral("https://"))) << href.toStdString();
        EXPECT_FALSE(href.contains(QStringLiteral("example"))) << href.toStdString();
        ++count;
    }
    EXPECT_GE(count, 3);
}

} // namespace
