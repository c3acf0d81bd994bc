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
    : m_cumulative(std::move(cumulative))
    , m_liquid(std::move(liquid))
    , m_container(std::move(container))
    , m_showOffSocket(std::move(showOffSocket))
    , m_upgradeable(std::move(upgradeable))
    , m_wearOut(std::move(wearOut))
    , m_expire(std::move(expire))
    , m_expireStop(std::move(expireStop))
{
    checkDisjoint({
        { "cumulative appearance", &m_cumulative },
        { "liquid appearance", &m_liquid },
        { "container appearances", &m_container },
        { "showoffplattform appearances", &m_showOffSocket },
        { "upgradeable appearances", &m_upgradeable },
        { "wearout appearances", &m_wearOut },
        { "expire appearances", &m_expire },
        { "expirestop appearances", &m_expireStop },
    });
}

} // namespace quarn::appearances
