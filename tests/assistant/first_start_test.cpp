// Tonwick's first start on the shipped data tree: each tab's list highlights its first entry
// and its pane holds that entry's pattern document, the one picking the entry loads.
#include "tests/assistant/support.h"
#include "tests/harness/dist_files.h"

using namespace tonwick;

namespace {

TEST(TonwickFirstStart, EachHighlightedEntryShowsItsOwnPattern)
{
    harness::installFakes();
    harness::WorkFolder wf;
    harness::firstStartTree(wf);
    TForm1 form(wf.path() + QStringLiteral("/shiwen.ini"));
    EXPECT_TRUE(harness::fakes().messages->texts().isEmpty()) << harness::fakes().messages->texts().join('\n').toStdString();
    for (Book book : {Book::Couplets, Book::Verse, Book::Ci, Book::Qu}) {
        SCOPED_TRACE(tableText(bookTable(book).tab).toStdString());
        EXPECT_EQ(form.combo(book)->itemIndex(), 0);
        const QString atStart = form.pane(book)->plainText();
        EXPECT_FALSE(atStart.trimmed().isEmpty());
        form.combo(book)->pick(0);
        EXPECT_EQ(form.pane(book)->plainText(), atStart);
    }
    // 曲谱, the tab every start shows, names the highlighted 曲牌's pattern, not a hint to pick one.
    EXPECT_FALSE(form.RichEdit4->plainText().contains(QStringLiteral("在上方的列表中")));
}

} // namespace
