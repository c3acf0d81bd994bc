#pragma once
// The goods of the NPC trade widget for the current direction, one row per tradable object type, taking each new
// list as a partial update so that the rows that stay keep their delegates and the selection.

#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TTradableGood {
    QString name;
    // The buy price while buying, the sell price while selling.
    uint32_t tradePrice = 0;
    // Hundredths of an ounce.
    uint32_t weight = 0;
    uint16_t maximumTradeAmount = 0;
    uint16_t appearanceId = 0;
    uint8_t liquidType = 0;
    int32_t hookDirection = 0;

    bool operator==(const TTradableGood& other) const;
    bool operator!=(const TTradableGood& other) const { return !(*this == other); }
};

inline uint16_t rowIdentifier(const TTradableGood& good)
{
    return good.appearanceId;
}

class TTraderInventoryModel : public ::shared::TPartialUpdateVectorAbstractListModel<TTradableGood> {
    Q_OBJECT

public:
    enum ERole {
        AppearanceIdRole = Qt::UserRole + 1,
        LiquidTypeRole,
        HookDirectionRole,
        CanBeTradedRole,
        MaximumTradeAmountRole,
        NameRole,
        PriceAndWeightRole,
        TradePriceRole,
        WeightRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTradableGood& good, int role) const override;
};

} // namespace quarn::gamewindow
