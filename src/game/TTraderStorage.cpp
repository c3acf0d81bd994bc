/*
 * Turns the appearances' trade data around, from object type with traders to trader name with type
 * ids. Repeated calls add to the map, and a type listed twice for a trader is kept once.
 */
#include "game/TTraderStorage.h"

namespace quarn::game {

void TTraderStorage::addObjectTypes(const std::vector<appearances::TAppearanceType>& appearanceTypes)
{
    for (const appearances::TAppearanceType& appearanceType : appearanceTypes) {
        const auto tradeData = appearanceType.getNpcTradeData();
        if (!tradeData)
            continue;
        for (const appearances::TNpcTradeData& entry : *tradeData) {
            // A trader's entry is made only with its first type, so one that buys nothing gets
            // none.
            if (entry.buyPrice > 0)
                m_objectTypesByTrader[entry.npcName].insert(appearanceType.id);
        }
    }
}

std::set<uint16_t> TTraderStorage::getObjectTypesBoughtBy(const QString& traderName) const
{
    const auto trader = m_objectTypesByTrader.find(traderName);
    return trader == m_objectTypesByTrader.end() ? std::set<uint16_t>() : trader->second;
}

} // namespace quarn::game
