#pragma once
// Damage taken by source: one row per source (by its shown name) with its amount and its share of the total,
// merged in row by row.

#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TDamageWithSource {
    QString name;
    uint32_t amount = 0;
    double share = 0.0;

    bool operator==(const TDamageWithSource& other) const
    {
        return name == other.name && amount == other.amount && share == other.share;
    }
};

inline const QString& rowIdentifier(const TDamageWithSource& damage)
{
    return damage.name;
}

class TDamageSourceModel : public ::shared::TPartialUpdateVectorAbstractListModel<TDamageWithSource> {
    Q_OBJECT

public:
    enum ERole {
        SourceNameRole = Qt::UserRole + 1,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const TDamageWithSource& element, int role) const override;
};

} // namespace quarn::gamewindow
