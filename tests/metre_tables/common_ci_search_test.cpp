/*
 * Checks findCommonTune against the common ci pattern book. Typed text maps to a row index, or to
 * -1 when nothing matches. The tests cover full names, other names and listed short forms. They
 * also check that every list name finds its own row, and that text which is not exactly a key
 * misses.
 */
#include "metre/tables/common_ci_search.h"
#include "metre/tables/pattern_books.h"

#include <gtest/gtest.h>

using namespace metre;

TEST(CommonTuneSearch, FindsByNameOtherNameAndShortForm)
{
    struct Case {
        QString typed;
        int row;
    };
    const Case cases[] = {
        {"十六", 0},       {"十六字令", 0},   {"望江南", 1},     {"沙", 12},         {"暗", 65},
        {"香", 65},        {"蝶", 94},        {"亭", 21},        {"浦", 44},         {"小阑干", 109}, // 少年游 is tested before 眼儿媚
        {"秋波媚", 30},    {"眼儿媚", 30},    {"锁窗寒", 61},    {"琐窗寒", 61},     {"定风波", 89},
        {"点绛唇", 9},     {"二郎神", 108},   {"安公子", 107},   {"河传", 106},      {"金缕曲", 43},
        {"金风玉露相逢曲", 98}, {"卷珠帘", 94}, {"卖花声", 103},
    };
    for (const Case& c : cases) EXPECT_EQ(findCommonTune(c.typed), c.row) << c.typed.toStdString();
}

TEST(CommonTuneSearch, ComparesTheWholeTextExactly)
{
    // Leading or trailing ASCII and full-width spaces, partial names, swapped characters and
    // romanized text all miss, so 十六 above is found as a listed key rather than by prefix
    // matching.
    const QString misses[] = {"", " 忆江南", "忆江南 ", "忆江南　", "忆江", "江南忆", "琐寒窗", "浣溪纱", "Shaonianyou"};
    for (const QString& typed : misses) EXPECT_EQ(findCommonTune(typed), -1) << typed.toStdString();
}

TEST(CommonTuneSearch, EveryTuneIsFoundByItsListName)
{
    const PatternBook& book = patternBook(PatternBookId::CommonCi);
    for (int row = 0; row < static_cast<int>(book.entries.size()); ++row)
        EXPECT_EQ(findCommonTune(tableText(book.entries[row].name)), row) << book.entries[row].name;
}

TEST(CommonTuneSearch, KeepsEveryKeyAndAddsTheMissingListName)
{
    // The key table holds the 331 keys plus one list name that is otherwise absent, so any dropped
    // or added key changes this count.
    EXPECT_EQ(commonTuneKeyCount(), 331 + 1);
}
