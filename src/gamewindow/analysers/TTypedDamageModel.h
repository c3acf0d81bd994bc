#pragma once
// Damage by damage type as the analysers list it: one row per type with its amount and its share of the total.
// A new list is merged in row by row, so a list that changes several times a second never resets its view.

#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include <cstdint>

namespace quarn::gamewindow {

struct TTypedDamage {
    // The game's damage types: 0 physical, 1 fire, 2 earth, 3 energy, 4 ice, 5 holy, 6 death, 7 healing,
    // 8 drowning, 9 life leech, 10 mana drain, 11 agony.
    int32_t type = 0;
    uint32_t amount = 0;
    // Of the list's total, 0 to 1.
    double share = 0.0;

    bool operator==(const TTypedDamage& other) const
    {
        return type == other.type && amount == other.amount && share == other.share;
    }
};

inline int32_t rowIdentifier(const TTypedDamage& damage)
{
    return damage.type;
}

class TTypedDamageModel : public ::shared::TPartialUpdateVectorAbstractListModel<TTypedDamage> {
    Q_OBJECT

public:
    enum ERole {
        TypeNameRole = Qt::UserRole + 1,
        TypeImageRole,
        ValueRole,
        ValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TTypedDamage& element, int role) const override;
};

// A share as a percentage with one decimal, "12.5".
QString formatShareOfTotal(double share);

} // namespace quarn::gamewindow
