/*
 * Turns a trader's goods into values for QML by role, some stored and some derived, such as
 * whether a good can be traded.
 */
#include "gamewindow/trade/TTraderInventoryModel.h"

namespace quarn::gamewindow {

bool TTradableGood::operator==(const TTradableGood& other) const
{
    // The fields are listed by hand; one added to the struct has to be added here too, or goods
    // that differ only in it compare as equal.
    return name == other.name && tradePrice == other.tradePrice && weight == other.weight
        && maximumTradeAmount == other.maximumTradeAmount && appearanceId == other.appearanceId
        && liquidType == other.liquidType && hookDirection == other.hookDirection;
}

QHash<int, QByteArray> TTraderInventoryModel::roleNames() const
{
    return { { AppearanceIdRole, "appearanceID" }, { LiquidTypeRole, "liquidType" },
        { HookDirectionRole, "hookDirection" }, { CanBeTradedRole, "canBeTraded" },
        { MaximumTradeAmountRole, "maximumTradeAmount" }, { NameRole, "name" },
        { PriceAndWeightRole, "priceAndWeight" }, { TradePriceRole, "tradePrice" }, { WeightRole, "weight" } };
}

QVariant TTraderInventoryModel::dataForElement(const TTradableGood& good, int role) const
{
    switch (role) {
    case AppearanceIdRole:
        return good.appearanceId;
    case LiquidTypeRole:
        return good.liquidType;
    case HookDirectionRole:
        return good.hookDirection;
    case CanBeTradedRole:
        // Derived from the maximum amount, so the two roles cannot disagree.
        return good.maximumTradeAmount != 0;
    case MaximumTradeAmountRole:
        return good.maximumTradeAmount;
    case NameRole:
        return good.name;
    case PriceAndWeightRole:
        // A good with weight 0 gets the text without a weight.
        if (good.weight == 0)
            return qtTrId("npc_trade_item_price").arg(good.tradePrice);
        // The weight is stored in hundredths, so 1250 is shown as 12.50. Dividing by 100.0 keeps
        // the fraction that an integer division would drop. The first arg() fills the
        // lowest-numbered placeholder, so price comes before weight.
        return qtTrId("npc_trade_item_price_and_weight")
            .arg(good.tradePrice)
            .arg(QString::number(good.weight / 100.0, 'f', 2));
    case TradePriceRole:
        return good.tradePrice;
    case WeightRole:
        return good.weight;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
