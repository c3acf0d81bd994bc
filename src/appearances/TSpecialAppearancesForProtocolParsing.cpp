/*
 * Checks that eight id sets do not overlap, then flattens them into one table indexed by type id.
 * The check has to come first: filling overwrites entries, so an id in two sets would silently
 * take the kind of the later one. Without a non-empty set no table is made, and kindOf answers
 * Plain.
 */
#include "appearances/TSpecialAppearancesForProtocolParsing.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarn::appearances {

namespace {
void checkDisjoint(const std::vector<std::pair<std::string, const TSpecialAppearancesForProtocolParsing::TIdSet*>>& sets)
{
    // Sorted twice over: the map fixes the order in which pairs are tried, and std::set gives
    // std::set_intersection the sorted ranges it needs, which TIdSet does not.
    std::map<std::string, std::set<uint16_t>> byName;
    for (const auto& [name, ids] : sets)
        byName.emplace(name, std::set<uint16_t>(ids->begin(), ids->end()));
    for (auto first = byName.begin(); first != byName.end(); ++first) {
        for (auto second = byName.begin(); second != byName.end(); ++second) {
            if (first == second)
                continue;
            std::vector<uint16_t> common;
            std::set_intersection(first->second.begin(), first->second.end(), second->second.begin(),
                second->second.end(), std::back_inserter(common));
            if (!common.empty())
                throw std::invalid_argument(
                    "A " + first->first + " can't be at the same time a " + second->first + " and vice versa");
        }
    }
}
} // namespace

TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(TIdSet cumulative, TIdSet liquid,
    TIdSet container, TIdSet showOffSocket, TIdSet upgradeable, TIdSet wearOut, TIdSet expire, TIdSet expireStop)
{
    // The names are map keys as well as message text, so they must differ: emplace would drop a
    // second set of the same name unchecked.
    checkDisjoint({
        { "cumulative appearance", &cumulative },
        { "liquid appearance", &liquid },
        { "container appearances", &container },
        { "showoffplattform appearances", &showOffSocket },
        { "upgradeable appearances", &upgradeable },
        { "wearout appearances", &wearOut },
        { "expire appearances", &expire },
        { "expirestop appearances", &expireStop },
    });
    const std::pair<const TIdSet*, EKind> kinds[] = { { &cumulative, EKind::Cumulative }, { &liquid, EKind::Liquid },
        { &container, EKind::Container }, { &showOffSocket, EKind::ShowOffSocket },
        { &upgradeable, EKind::Upgradeable }, { &wearOut, EKind::WearOut }, { &expire, EKind::Expire },
        { &expireStop, EKind::ExpireStop } };
    for (const auto& [ids, kind] : kinds) {
        if (ids->empty())
            continue;
        // Sized once, by the first non-empty set, to 65,536 entries, so indexing with a uint16_t
        // cannot run past the end.
        if (m_kinds.empty())
            m_kinds.assign(size_t { 1 } << 16, EKind::Plain);
        for (const uint16_t id : *ids)
            m_kinds[id] = kind;
    }
}

} // namespace quarn::appearances
