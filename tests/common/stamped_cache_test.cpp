#include "common/stamped_cache.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace {

// A time of change far enough back to be trusted.
constexpr qint64 kLongAgo = 1'000'000'000;

using Cache = StampedCache<QString, int, QByteArray>;

TEST(StampedCache, AValueIsHandedOutOnlyForTheVersionItWasReadAt)
{
    Cache cache;
    cache.keep("a", 1, kLongAgo, "first");
    EXPECT_EQ(cache.find("a", 1), QByteArray("first"));
    EXPECT_EQ(cache.find("a", 2), std::nullopt);
    EXPECT_EQ(cache.find("b", 1), std::nullopt);
    cache.keep("a", 2, kLongAgo, "second");
    EXPECT_EQ(cache.find("a", 1), std::nullopt);
    EXPECT_EQ(cache.find("a", 2), QByteArray("second"));
    cache.forget("a");
    EXPECT_EQ(cache.find("a", 2), std::nullopt);
}

TEST(StampedCache, WhatChangedAMomentAgoIsNotKeptAndDropsTheOldValue)
{
    Cache cache;
    cache.keep("a", 1, kLongAgo, "old");
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    cache.keep("a", 1, qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec, "new");
    EXPECT_EQ(cache.find("a", 1), std::nullopt);
}

TEST(StampedCache, LimitsDropTheValuesKeptLongestFirst)
{
    Cache byCount({2});
    byCount.keep("a", 1, kLongAgo, "a");
    byCount.keep("b", 1, kLongAgo, "b");
    byCount.keep("c", 1, kLongAgo, "c");
    EXPECT_EQ(byCount.find("a", 1), std::nullopt);
    EXPECT_EQ(byCount.find("b", 1), QByteArray("b"));
    EXPECT_EQ(byCount.find("c", 1), QByteArray("c"));

    Cache byWeight({0, 4, 6}, [](const QByteArray& v) { return v.size(); });
    byWeight.keep("large", 1, kLongAgo, "12345"); // over the largest
    EXPECT_EQ(byWeight.find("large", 1), std::nullopt);
    byWeight.keep("a", 1, kLongAgo, "123");
    byWeight.keep("b", 1, kLongAgo, "123");
    byWeight.keep("c", 1, kLongAgo, "12");
    EXPECT_EQ(byWeight.find("a", 1), std::nullopt);
    EXPECT_EQ(byWeight.find("b", 1), QByteArray("123"));
    EXPECT_EQ(byWeight.find("c", 1), QByteArray("12"));
    byWeight.keep("b", 1, kLongAgo, "1"); // kept again: its old weight no longer counts
    byWeight.keep("d", 1, kLongAgo, "123");
    EXPECT_EQ(byWeight.find("b", 1), QByteArray("1"));
    EXPECT_EQ(byWeight.find("c", 1), QByteArray("12"));
    EXPECT_EQ(byWeight.find("d", 1), QByteArray("123"));
}

} // namespace
