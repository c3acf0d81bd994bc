/*
 * Turns one row of typed damage into the values a QML delegate reads. The amount and the type are
 * given both raw and as text: the raw ones let TSortedTypedDamageModel sort by number, the texts
 * are for display.
 */
#include "gamewindow/analysers/TTypedDamageModel.h"

#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

// Takes a share from 0 to 1 and adds no percent sign. One third gives 33.3 and a full share 100.0,
// with a point as the decimal mark in any locale.
QString formatShareOfTotal(double share)
{
    return QString::number(share * 100, 'f', 1);
}

QHash<int, QByteArray> TTypedDamageModel::roleNames() const
{
    return { { TypeNameRole, "typeName" }, { TypeImageRole, "typeImage" }, { ValueRole, "value" },
        { ValueStringRole, "valueString" }, { PercentageFromTotalStringRole, "percentageFromTotalString" },
        { TypeIdentifierRole, "typeIdentifier" } };
}

QVariant TTypedDamageModel::dataForElement(const TTypedDamage& element, int role) const
{
    switch (role) {
    case TypeNameRole:
        return ::shared::getDamageTypeName(static_cast<uint>(element.type));
    case TypeImageRole:
        return shared::getMonsterResistIconUrl(element.type);
    // Must stay a number: the sorting proxy reads it with toUInt, and a text with group separators
    // would not convert.
    case ValueRole:
        return static_cast<uint>(element.amount);
    case ValueStringRole:
        return ::shared::formatUIntWithEnglishLocale(element.amount);
    case PercentageFromTotalStringRole:
        return formatShareOfTotal(element.share);
    case TypeIdentifierRole:
        return static_cast<int>(element.type);
    default:
        return QVariant();
    }
}

} // namespace quarn::gamewindow
