/*
 * Looks up and stores frame groups by key, and merges NPC trade offers so that one trader appears
 * once per currency.
 */
#include "appearances/TAppearanceType.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::appearances {

namespace {
// An absent currency is the default currency, which compares as object type 0.
trade::TNPCTradeCurrency comparableCurrency(const std::optional<trade::TNPCTradeCurrency>& currency)
{
    return currency.value_or(trade::TNPCTradeCurrency(trade::TObjectTypeCurrency { 0 }));
}
} // namespace

TAppearanceTypeSpritesInfo TAppearanceType::getFrameGroupSpriteInfo(EFrameGroup frameGroup) const
{
    auto group = frameGroups.find(frameGroup);
    // The result of this second lookup passes the same check below, so a type with neither group
    // still throws.
    if (group == frameGroups.end() && frameGroup == EFrameGroup::OBJECT_INITIAL)
        group = frameGroups.find(EFrameGroup::OUTFIT_IDLE);
    if (group == frameGroups.end())
        throw std::invalid_argument("invalid frame group requested");
    return group->second;
}

void TAppearanceType::insertFrameGroup(EFrameGroup frameGroup, const TAppearanceTypeSpritesInfo& spritesInfo)
{
    frameGroups[frameGroup] = spritesInfo;
}

void TAppearanceType::setUpgradeClassification(uint8_t value)
{
    upgradeClassification = value;
}

void TAppearanceType::addNpcTradeData(const TNpcTradeData& entry)
{
    // The list is made on the first offer, so a null pointer means no trade data. Copies of the
    // type made afterwards share the list and see later additions.
    if (!npcTradeData)
        npcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
    const auto sameTrader = std::find_if(npcTradeData->begin(), npcTradeData->end(), [&](const TNpcTradeData& known) {
        return known.npcName == entry.npcName && comparableCurrency(known.currency) == comparableCurrency(entry.currency);
    });
    if (sameTrader == npcTradeData->end()) {
        npcTradeData->push_back(entry);
        return;
    }
    for (const QString& location : entry.locations)
        if (std::find(sameTrader->locations.begin(), sameTrader->locations.end(), location)
            == sameTrader->locations.end())
            sameTrader->locations.push_back(location);
    // Locations are sorted only on a merge; a new entry keeps the order it came with.
    std::sort(sameTrader->locations.begin(), sameTrader->locations.end());
    sameTrader->buyPrice = std::max(sameTrader->buyPrice, entry.buyPrice);
    // A sale price of 0 counts as no offer and must not win the minimum. Merging sale prices 0, 50
    // and 40 in turn gives 0, 50 and then 40, while the buy price keeps the highest value.
    if (sameTrader->salePrice == 0)
        sameTrader->salePrice = entry.salePrice;
    else if (entry.salePrice != 0)
        sameTrader->salePrice = std::min(sameTrader->salePrice, entry.salePrice);
}

} // namespace quarn::appearances
