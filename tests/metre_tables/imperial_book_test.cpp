/*
 * Checks the two row tables of the imperial pattern book. It covers their sizes and bounds, how
 * rows group into ascending volumes, and the Chinese-numeral volume folders. It also checks the
 * pattern and source document paths each row resolves to, and the plain-text catalogues that list
 * the titles. Out-of-range rows give nullptr instead of failing. The last rows of the second list
 * have empty titles, yet they still resolve to paths under volume 31.
 */
#include "metre/tables/imperial_book.h"

#include <gtest/gtest.h>

using namespace metre;

namespace {

// One expected row, with its title and the two paths imperialDocumentPaths returns for it, pattern
// document first and source document second.
struct RowCase {
    ImperialList list;
    int row;
    QString title;
    QString patternDocument;
    QString sourceDocument;
};

} // namespace

TEST(ImperialBook, TablesHaveTheirRowsAndVolumes)
{
    EXPECT_EQ(imperialEntries(ImperialList::First).size(), 449u);
    EXPECT_EQ(imperialEntries(ImperialList::Second).size(), 221u);
    // A row equal to the table size, or a negative row, yields nullptr, so valid rows run from 0
    // to size minus one.
    EXPECT_EQ(imperialEntry(ImperialList::First, 449), nullptr);
    EXPECT_EQ(imperialEntry(ImperialList::Second, 221), nullptr);
    EXPECT_EQ(imperialEntry(ImperialList::First, -1), nullptr);

    // Each volume is one run of rows, in ascending order.
    int previous = 0;
    // previous carries over from the first list into the second, so volumes run contiguously up to
    // 20 in the first list and continue without a gap to 31 in the second.
    for (const ImperialEntry& e : imperialEntries(ImperialList::First)) {
        EXPECT_TRUE(e.volume == previous || e.volume == previous + 1);
        previous = e.volume;
    }
    EXPECT_EQ(previous, 20);
    for (const ImperialEntry& e : imperialEntries(ImperialList::Second)) {
        EXPECT_TRUE(e.volume == previous || e.volume == previous + 1);
        previous = e.volume;
    }
    EXPECT_EQ(previous, 31);
}

TEST(ImperialBook, VolumeFoldersUseChineseNumerals)
{
    // Covers the 十 forms: 10 is plain 卷十, the teens start with 十, and multiples of ten drop the
    // units digit.
    const std::pair<int, QString> cases[] = {{1, "卷一"},       {9, "卷九"},       {10, "卷十"},       {11, "卷十一"},
                                             {19, "卷十九"},    {20, "卷二十"},    {21, "卷二十一"},   {29, "卷二十九"},
                                             {30, "卷三十"},    {31, "卷三十一"}};
    for (const auto& [volume, folder] : cases) EXPECT_EQ(imperialVolumeFolder(volume), folder);
}

TEST(ImperialBook, RowsLoadTheirTwoDocuments)
{
    // The document paths use backslashes and a lowercase data root, unlike the catalogue paths
    // checked below, which start with Data.
    const QString b = "data\\钦定词谱\\";
    // Row 49, titled 法驾导引, loads files named 法驾道引. Rows 41/42, 113/114 and 45/46 sit near volume
    // boundaries, and 定风波 appears in both lists. Rows 217 and 220 have empty titles, so their file
    // name is just .rtf.
    const RowCase cases[] = {
        {ImperialList::First, 0, "竹枝", b + "卷一\\格律和例句\\竹枝.rtf", b + "卷一\\出处\\竹枝.rtf"},
        {ImperialList::First, 7, "啰唝曲", b + "卷一\\格律和例句\\啰唝曲.rtf", b + "卷一\\出处\\啰唝曲.rtf"},
        {ImperialList::First, 14, "三台", b + "卷一\\格律和例句\\三台.rtf", b + "卷一\\出处\\三台.rtf"},
        {ImperialList::First, 41, "天净沙", b + "卷一\\格律和例句\\天净沙.rtf", b + "卷一\\出处\\天净沙.rtf"},
        {ImperialList::First, 42, "甘州曲", b + "卷二\\格律和例句\\甘州曲.rtf", b + "卷二\\出处\\甘州曲.rtf"},
        {ImperialList::First, 49, "法驾导引", b + "卷二\\格律和例句\\法驾道引.rtf", b + "卷二\\出处\\法驾道引.rtf"},
        {ImperialList::First, 325, "定风波", b + "卷十四\\格律和例句\\定风波.rtf", b + "卷十四\\出处\\定风波.rtf"},
        {ImperialList::First, 448, "踏歌", b + "卷二十\\格律和例句\\踏歌.rtf", b + "卷二十\\出处\\踏歌.rtf"},
        {ImperialList::Second, 0, "秋夜月", b + "卷二十一\\格律和例句\\秋夜月.rtf", b + "卷二十一\\出处\\秋夜月.rtf"},
        {ImperialList::Second, 45, "凄凉犯", b + "卷二十三\\格律和例句\\凄凉犯.rtf", b + "卷二十三\\出处\\凄凉犯.rtf"},
        {ImperialList::Second, 46, "浣溪纱慢", b + "卷二十三\\格律和例句\\浣溪纱慢.rtf", b + "卷二十三\\出处\\浣溪纱慢.rtf"},
        {ImperialList::Second, 113, "玉簟凉", b + "卷二十五\\格律和例句\\玉簟凉.rtf", b + "卷二十五\\出处\\玉簟凉.rtf"},
        {ImperialList::Second, 114, "留客住", b + "卷二十六\\格律和例句\\留客住.rtf", b + "卷二十六\\出处\\留客住.rtf"},
        {ImperialList::Second, 146, "琐寒窗", b + "卷二十七\\格律和例句\\琐寒窗.rtf", b + "卷二十七\\出处\\琐寒窗.rtf"},
        {ImperialList::Second, 162, "定风波", b + "卷二十八\\格律和例句\\定风波.rtf", b + "卷二十八\\出处\\定风波.rtf"},
        {ImperialList::Second, 216, "倒犯", b + "卷三十\\格律和例句\\倒犯.rtf", b + "卷三十\\出处\\倒犯.rtf"},
        {ImperialList::Second, 217, "", b + "卷三十一\\格律和例句\\.rtf", b + "卷三十一\\出处\\.rtf"},
        {ImperialList::Second, 220, "", b + "卷三十一\\格律和例句\\.rtf", b + "卷三十一\\出处\\.rtf"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.title.toStdString());
        const ImperialEntry* e = imperialEntry(c.list, c.row);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(tableText(e->title), c.title);
        // paths[0] is the document under 格律和例句 and paths[1] the one under 出处.
        const auto paths = imperialDocumentPaths(*e);
        EXPECT_EQ(paths[0], c.patternDocument);
        EXPECT_EQ(paths[1], c.sourceDocument);
    }
}

TEST(ImperialBook, TitleIsTheFileStemButInRow49)
{
    for (const ImperialList list : {ImperialList::First, ImperialList::Second}) {
        const auto entries = imperialEntries(list);
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            // Row 49 of the first list is skipped because its title differs from its stem, as the
            // 法驾道引 paths above show.
            if (list == ImperialList::First && row == 49) continue;
            EXPECT_STREQ(entries[row].title, entries[row].stem) << row;
            // A title is empty exactly for the second-list rows from 217 on, and for no other row.
            EXPECT_EQ(*entries[row].title == '\0', list == ImperialList::Second && row >= 217) << row;
        }
    }
}

TEST(ImperialBook, CataloguesListTheTitlesInRowOrder)
{
    EXPECT_EQ(imperialCatalogue(ImperialList::First), "Data\\钦定词谱\\list.txt");
    EXPECT_EQ(imperialCatalogue(ImperialList::Second), "Data\\钦定词谱\\list2.txt");
    const QStringList first = imperialCatalogueLines(ImperialList::First);
    const QStringList second = imperialCatalogueLines(ImperialList::Second);
    ASSERT_EQ(first.size(), 449);
    ASSERT_EQ(second.size(), 221);
    EXPECT_EQ(first[49], "法驾导引");
    EXPECT_EQ(first[448], "踏歌");
    EXPECT_EQ(second[216], "倒犯");
    // The catalogue keeps one line per row, so the untitled last row of the second list appears as
    // an empty line.
    EXPECT_EQ(second[220], "");
}
