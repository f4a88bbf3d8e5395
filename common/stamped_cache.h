#pragma once
#include "common/file_stamp.h"

#include <QHash>
#include <QMutex>

#include <optional>

// What this process made of a file or folder on disk (its bytes, its entries, its parsed
// settings), kept while the file or folder is still the one it was read from: each value is
// kept with the version (stamp) it was read at, and handed out only while the version asked
// with is the same. A value read from what changed too lately to tell it from a later change
// within the same clock tick (see filestamp::tooRecentToTrust) is not kept, so the next
// asking reads again. When a limit is reached the values kept longest go first. Safe to use
// from several threads.
template <class Key, class Version, class Value>
class StampedCache {
public:
    struct Limits {
        qsizetype entries = 0; // how many values at most (0: no limit)
        qsizetype largest = 0; // the largest value kept, by its weight (0: no limit)
        qsizetype total = 0;   // all values together, by their weights (0: no limit)
    };
    using Weight = qsizetype (*)(const Value&);

    explicit StampedCache(Limits limits = {}, Weight weight = nullptr) : limits_(limits), weight_(weight) {}
    StampedCache(const StampedCache&) = delete;
    StampedCache& operator=(const StampedCache&) = delete;

    std::optional<Value> find(const Key& key, const Version& now) const
    {
        QMutexLocker lock(&mutex_);
        const auto it = kept_.constFind(key);
        if (it == kept_.constEnd() || !(it->version == now)) return std::nullopt;
        return it->value;
    }

    // `value` as read at `version`, whose bytes last changed at `modifiedNs`, in place of
    // what was kept for `key`.
    void keep(const Key& key, const Version& version, qint64 modifiedNs, const Value& value)
    {
        const qsizetype weight = weight_ ? weight_(value) : 0;
        QMutexLocker lock(&mutex_);
        drop(key);
        if (filestamp::tooRecentToTrust(modifiedNs) || (limits_.largest > 0 && weight > limits_.largest)) return;
        while (!kept_.isEmpty() && ((limits_.entries > 0 && kept_.size() >= limits_.entries) ||
                                    (limits_.total > 0 && total_ + weight > limits_.total)))
            dropOldest();
        kept_.insert(key, Kept{version, value, weight, ++age_});
        total_ += weight;
    }

    void forget(const Key& key)
    {
        QMutexLocker lock(&mutex_);
        drop(key);
    }

private:
    struct Kept {
        Version version;
        Value value;
        qsizetype weight;
        quint64 age; // when it was kept
    };

    void drop(const Key& key)
    {
        const auto it = kept_.find(key);
        if (it == kept_.end()) return;
        total_ -= it->weight;
        kept_.erase(it);
    }

    void dropOldest()
    {
        auto oldest = kept_.begin();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->age < oldest->age) oldest = it;
        total_ -= oldest->weight;
        kept_.erase(oldest);
    }

    const Limits limits_;
    const Weight weight_;
    mutable QMutex mutex_;
    QHash<Key, Kept> kept_;
    qsizetype total_ = 0;
    quint64 age_ = 0;
};
