#include "metre/tables/imperial_book.h"

#include <QByteArray>

namespace metre {
namespace {

// Search rows that differ from the entry tables. The keys 凄凉犯 and 浣溪沙慢 and the
// files they load are spelt differently from the list; the list's own title is still
// tested right after the key. Every other row loads what a click on the same row loads.
constexpr ImperialSearchOverride kOverrides[] = {
    {ImperialList::First, 14, "三台", 1, "三　台"}, // with an ideographic space
    {ImperialList::First, 49, "法驾导引", 2, "法驾导引"},
    {ImperialList::First, 71, "风光好", 2, "风光好"},
    {ImperialList::First, 72, "误桃源", 2, "误桃源"},
    {ImperialList::First, 73, "望梅花", 2, "望梅花"},
    {ImperialList::Second, 45, "凄凉犯 ", 23, "凄凉犯 "}, // with a blank at the end
    {ImperialList::Second, 46, "浣溪沙慢", 23, "浣溪沙慢"},
    {ImperialList::Second, 67, "扫地游", 23, "扫地游"},
};

const ImperialSearchOverride* overrideFor(ImperialList list, int row)
{
    for (const ImperialSearchOverride& o : kOverrides)
        if (o.list == list && o.row == row) return &o;
    return nullptr;
}

// The rows of `list` whose volume lies in [firstVolume, lastVolume], in row order.
std::optional<ImperialHit> search(const QByteArray& typed, ImperialList list, int firstVolume, int lastVolume)
{
    if (typed.isEmpty()) return std::nullopt;
    const auto entries = imperialEntries(list);
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        const ImperialEntry& e = entries[row];
        if (e.volume < firstVolume || e.volume > lastVolume || *e.title == '\0') continue;
        if (const ImperialSearchOverride* o = overrideFor(list, row)) {
            if (typed == o->key || typed == e.title) return ImperialHit{list, row, o->volume, tableText(o->stem)};
        } else if (typed == e.title) {
            return ImperialHit{list, row, e.volume, tableText(e.stem)};
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const ImperialSearchOverride> imperialSearchOverrides() { return kOverrides; }

std::optional<ImperialHit> findImperialInLateVolumes(const QString& typed)
{
    return search(typed.toUtf8(), ImperialList::Second, 26, 30);
}

std::optional<ImperialHit> findImperialInEarlyVolumes(const QString& typed)
{
    const QByteArray text = typed.toUtf8();
    if (auto hit = search(text, ImperialList::First, 1, 20)) return hit;
    return search(text, ImperialList::Second, 21, 25);
}

std::optional<ImperialHit> findImperialTune(const QString& typed)
{
    if (auto hit = findImperialInLateVolumes(typed)) return hit;
    return findImperialInEarlyVolumes(typed);
}

} // namespace metre
