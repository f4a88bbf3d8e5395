/*
 * Checks findImperialTune and its early-volume and late-volume variants. Typed text must equal a
 * searchable name exactly, and a hit carries the list, the row, the volume and the two document
 * paths. Most names find the row of their list title. An override table of eight rows instead
 * sends some names to files other than the ones the entry table names. For some tunes, both the
 * list spelling and the file spelling are accepted. A name that stands in both lists makes the
 * full search return the second list's row.
 */
#include "metre/tables/imperial_book.h"

#include <gtest/gtest.h>

using namespace metre;

namespace {

struct Expect {
    ImperialList list;
    int row;
    QString patternDocument;
    QString sourceDocument;
};

// The ASSERT returns from this helper only, so an empty hit is reported without being
// dereferenced, and the calling loop goes on to the next case.
void expectHit(const std::optional<ImperialHit>& hit, const Expect& e)
{
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->list, e.list);
    EXPECT_EQ(hit->row, e.row);
    const auto paths = hit->documentPaths();
    EXPECT_EQ(paths[0], e.patternDocument);
    EXPECT_EQ(paths[1], e.sourceDocument);
}

// The same backslash-separated, lowercase data root that the entry table's paths use.
const QString b = "data\\钦定词谱\\";

} // namespace

TEST(ImperialSearch, ButtonAndEnterFindTheseTunes)
{
    struct Case {
        QString typed;
        Expect expect;
    };
    const Case cases[] = {
        {"竹枝", {ImperialList::First, 0, b + "卷一\\格律和例句\\竹枝.rtf", b + "卷一\\出处\\竹枝.rtf"}},
        {"秋夜月", {ImperialList::Second, 0, b + "卷二十一\\格律和例句\\秋夜月.rtf", b + "卷二十一\\出处\\秋夜月.rtf"}},
        {"留客住", {ImperialList::Second, 114, b + "卷二十六\\格律和例句\\留客住.rtf", b + "卷二十六\\出处\\留客住.rtf"}},
        {"定风波", {ImperialList::Second, 162, b + "卷二十八\\格律和例句\\定风波.rtf", b + "卷二十八\\出处\\定风波.rtf"}},
        {"倒犯", {ImperialList::Second, 216, b + "卷三十\\格律和例句\\倒犯.rtf", b + "卷三十\\出处\\倒犯.rtf"}},
        // The search rows that load other files than a click on the same row does.
        {"三台", {ImperialList::First, 14, b + "卷一\\格律和例句\\三　台.rtf", b + "卷一\\出处\\三　台.rtf"}},
        {"法驾导引", {ImperialList::First, 49, b + "卷二\\格律和例句\\法驾导引.rtf", b + "卷二\\出处\\法驾导引.rtf"}},
        {"风光好", {ImperialList::First, 71, b + "卷二\\格律和例句\\风光好.rtf", b + "卷二\\出处\\风光好.rtf"}},
        {"误桃源", {ImperialList::First, 72, b + "卷二\\格律和例句\\误桃源.rtf", b + "卷二\\出处\\误桃源.rtf"}},
        {"望梅花", {ImperialList::First, 73, b + "卷二\\格律和例句\\望梅花.rtf", b + "卷二\\出处\\望梅花.rtf"}},
        {"凄凉犯 ", {ImperialList::Second, 45, b + "卷二十三\\格律和例句\\凄凉犯 .rtf", b + "卷二十三\\出处\\凄凉犯 .rtf"}},
        {"浣溪沙慢", {ImperialList::Second, 46, b + "卷二十三\\格律和例句\\浣溪沙慢.rtf", b + "卷二十三\\出处\\浣溪沙慢.rtf"}},
        {"扫地游", {ImperialList::Second, 67, b + "卷二十三\\格律和例句\\扫地游.rtf", b + "卷二十三\\出处\\扫地游.rtf"}},
        // The names as the list shows them are found too.
        {"凄凉犯", {ImperialList::Second, 45, b + "卷二十三\\格律和例句\\凄凉犯 .rtf", b + "卷二十三\\出处\\凄凉犯 .rtf"}},
        {"浣溪纱慢", {ImperialList::Second, 46, b + "卷二十三\\格律和例句\\浣溪沙慢.rtf", b + "卷二十三\\出处\\浣溪沙慢.rtf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        expectHit(findImperialTune(c.typed), c.expect);
    }
}

TEST(ImperialSearch, EachTableCoversItsVolumes)
{
    // The split is by volume, not by list: 秋夜月, a second-list row in volume 21, is not found by
    // the late search, and 留客住 in volume 26 is not found by the early one.
    EXPECT_FALSE(findImperialInEarlyVolumes("留客住").has_value());
    EXPECT_TRUE(findImperialInLateVolumes("留客住").has_value());
    EXPECT_FALSE(findImperialInLateVolumes("秋夜月").has_value());
    EXPECT_FALSE(findImperialInLateVolumes("竹枝").has_value());
    // 定风波 stands in both tables: the volumes 1 to 25 alone find the first list's row.
    const auto early = findImperialInEarlyVolumes("定风波");
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->list, ImperialList::First);
    EXPECT_EQ(early->row, 325);
    EXPECT_EQ(early->volume, 14);
}

TEST(ImperialSearch, ComparesTheWholeTextExactly)
{
    const QString misses[] = {"", " 竹枝", "竹枝 ", "竹", "三　台", "法驾道引", "琐窗寒", "凄凉犯  ", "卷三十一", ".rtf"};
    for (const QString& typed : misses) EXPECT_FALSE(findImperialTune(typed).has_value()) << typed.toStdString();
}

TEST(ImperialSearch, EveryListTitleIsFound)
{
    for (const ImperialList list : {ImperialList::First, ImperialList::Second}) {
        const auto entries = imperialEntries(list);
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            const QString title = tableText(entries[row].title);
            if (title.isEmpty()) continue; // volume 31: no tune, no search row
            SCOPED_TRACE(title.toStdString());
            const auto hit = findImperialTune(title);
            ASSERT_TRUE(hit.has_value());
            // 定风波 is in both lists, and the full search resolves it to the second list's row 162,
            // while the early-volume search alone gives row 325.
            if (title == "定风波") {
                EXPECT_EQ(hit->list, ImperialList::Second);
                EXPECT_EQ(hit->row, 162);
                continue;
            }
            EXPECT_EQ(hit->list, list);
            EXPECT_EQ(hit->row, row);
        }
    }
}

TEST(ImperialSearch, OverrideTableHasEightRows)
{
    const auto overrides = imperialSearchOverrides();
    // The eight overrides match the eight cases listed after the comment in the first search test.
    ASSERT_EQ(overrides.size(), 8u);
    for (const ImperialSearchOverride& o : overrides) {
        const ImperialEntry* e = imperialEntry(o.list, o.row);
        ASSERT_NE(e, nullptr);
        // Each names other files than the entry table does for the same row.
        EXPECT_NE(imperialDocumentPaths(o.volume, tableText(o.stem)), imperialDocumentPaths(*e)) << o.key;
    }
}
