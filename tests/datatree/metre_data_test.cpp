// The shipped working folder against the entry tables: catalogue line p names row p, and
// every document a row loads is there.
#include "common/codec.h"
#include "common/files.h"
#include "common/paths.h"
#include "tests/harness/dist_files.h"
#include "metre/tables/imperial_book.h"
#include "metre/tables/pattern_books.h"

#include <QFile>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace metre;

namespace {

using harness::distBytes;

QStringList distCatalogue(const QString& programPath)
{
    return files::splitLines(cp936::decode(distBytes(programPath)));
}

// Empty when the document is there and is RTF, else what is wrong with it.
QString documentFault(const QString& programPath)
{
    const QString real = harness::distPath(programPath);
    if (!QFile::exists(real)) return "missing: " + programPath;
    if (!distBytes(programPath).startsWith("{\\rtf")) return "not RTF: " + programPath;
    return QString();
}

} // namespace

TEST(ShippedMetreData, PatternCataloguesMatchTheEntryTables)
{
    for (const PatternBook& book : patternBooks()) {
        SCOPED_TRACE(book.name);
        const QByteArray bytes = distBytes(tableText(book.catalogue));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "a line end without CR";
        const QStringList lines = distCatalogue(tableText(book.catalogue));
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(book.entries.size() + book.catalogueExtra.size()));
        for (int p = 0; p < static_cast<int>(book.entries.size()); ++p)
            EXPECT_EQ(lines[p], tableText(book.entries[p].name)) << "line " << p;
    }
    EXPECT_EQ(distCatalogue("Data\\常用词谱\\list.txt").size(), 110);
    EXPECT_EQ(distCatalogue("Data\\常用曲谱\\list.txt").size(), 106);
}

TEST(ShippedMetreData, EveryPatternDocumentExists)
{
    QStringList faults;
    int documents = 0;
    for (const PatternBook& book : patternBooks()) {
        for (const PatternEntry& entry : book.entries)
            for (const QString& path : patternDocumentPaths(book, entry)) {
                ++documents;
                if (const QString f = documentFault(path); !f.isEmpty()) faults << f;
            }
        for (const PatternEntry& entry : book.catalogueExtra)
            if (const QString f = documentFault(patternDocumentPath(book, entry, kMetreKind)); !f.isEmpty()) faults << f;
    }
    EXPECT_EQ(documents, 2128);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
}

TEST(ShippedMetreData, ImperialCataloguesMatchTheEntryTables)
{
    for (const ImperialList list : {ImperialList::First, ImperialList::Second}) {
        const QStringList lines = distCatalogue(imperialCatalogue(list));
        const auto entries = imperialEntries(list);
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(entries.size()));
        for (int k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], tableText(entries[k].title)) << "line " << k;
    }
    // Names outside GB2312 are written in code page 936, not as "?".
    EXPECT_TRUE(distBytes("Data\\钦定词谱\\list.txt").contains(cp936::encode("啰唝曲\r\n")));
}

TEST(ShippedMetreData, EveryImperialDocumentExistsUnderEveryName)
{
    QStringList faults;
    for (const ImperialList list : {ImperialList::First, ImperialList::Second})
        for (const ImperialEntry& entry : imperialEntries(list))
            for (const QString& path : imperialDocumentPaths(entry))
                if (const QString f = documentFault(path); !f.isEmpty()) faults << f;
    for (const ImperialSearchOverride& o : imperialSearchOverrides())
        for (const QString& path : imperialDocumentPaths(o.volume, tableText(o.stem)))
            if (const QString f = documentFault(path); !f.isEmpty()) faults << f;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, first: " << faults.value(0).toStdString();
    EXPECT_TRUE(documentFault("data\\钦定词谱\\卷一\\格律和例句\\三　台.rtf").isEmpty());
    EXPECT_TRUE(documentFault("data\\钦定词谱\\卷三十一\\出处\\.rtf").isEmpty());
}

// Every open data set the texts come from has its licence text, with its copyright line, in
// the tree beside the programs, and the notice that names the sources is there too.
TEST(ShippedLicences, EveryDataSetsLicenceTravelsWithTheData)
{
    struct Case {
        const char* path;
        const char* copyright;
    } const cases[] = {
        {"licences\\chinese-poetry\\LICENSE.txt", "Copyright (c) 2016 JackeyGao"},
        {"licences\\chinese_word_rhyme\\LICENSE.txt", "Copyright (c) 2023"},
        {"licences\\tshet-uinh\\LICENSE.txt", "Copyright (c) 2024 Project NK2028"},
    };
    for (const Case& c : cases) {
        const QByteArray text = distBytes(QString::fromUtf8(c.path));
        EXPECT_TRUE(text.contains("MIT License") || text.contains("MIT license")) << c.path;
        EXPECT_TRUE(text.contains(c.copyright)) << c.path;
        EXPECT_TRUE(text.contains("The above copyright notice and this permission notice shall be included")) << c.path;
    }
    const QString notice = QString::fromUtf8(distBytes(QStringLiteral("licences\\NOTICE.txt")));
    for (const char* name : {"chinese-poetry", "chinese_word_rhyme", "tshet-uinh"})
        EXPECT_TRUE(notice.contains(QString::fromUtf8(name))) << name;
}

namespace {

// What the catalogue files hold, as the books' descriptions give it: the number of lines and
// some of them by position (0 is the first line).
struct CatalogueCase {
    const char* name;
    const char* path;
    int lines;
    std::vector<std::pair<int, const char*>> known;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class ShippedCatalogue : public testing::TestWithParam<CatalogueCase> {};

TEST_P(ShippedCatalogue, HoldsTheBooksLinesInTheirPlaces)
{
    const CatalogueCase& c = GetParam();
    const QStringList lines = distCatalogue(QString::fromUtf8(c.path));
    ASSERT_EQ(lines.size(), c.lines);
    for (const auto& [line, text] : c.known) EXPECT_EQ(lines.value(line), QString::fromUtf8(text)) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Books, ShippedCatalogue,
    testing::Values(
        CatalogueCase{"couplet_patterns", "data\\联律图谱\\list.txt", 35,
                      {{0, "四言"}, {9, "七/四言又一体"}, {34, "七/四/六/四/六/四/五/七言"}}},
        CatalogueCase{"regulated_verse_patterns", "data\\律诗绝句\\list.txt", 16,
                      {{0, "七律-首句平起仄收"}, {15, "五绝-首句平起平收"}}},
        CatalogueCase{"common_ci_tunes", "data\\常用词谱\\list.txt", 110,
                      {{0, "十六字令"}, {9, "点绛唇"}, {61, "琐窗寒"}, {109, "少年游"}}},
        CatalogueCase{"common_qu_tunes_with_one_line_more", "data\\常用曲谱\\list.txt", 106,
                      {{0, "［黄钟］节节高"}, {9, "［正宫］双鸳鸯"}, {104, "［双调］水仙子带过折桂令"}}},
        CatalogueCase{"imperial_volumes_1_to_20", "data\\钦定词谱\\list.txt", 449,
                      {{0, "竹枝"}, {41, "天净沙"}, {42, "甘州曲"}, {448, "踏歌"}}},
        CatalogueCase{"imperial_volumes_21_to_31", "data\\钦定词谱\\list2.txt", 221,
                      {{0, "秋夜月"}, {113, "玉簟凉"}, {114, "留客住"}, {216, "倒犯"}, {217, ""}, {220, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
