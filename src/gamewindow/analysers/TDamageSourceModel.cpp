/*
 * Answers the view's role lookups for one damage source row: the raw amount goes out as a number,
 * while the amount's text and the share of the total come from formatters.
 */
#include "gamewindow/analysers/TDamageSourceModel.h"

#include "gamewindow/analysers/TTypedDamageModel.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TDamageSourceModel::roleNames() const
{
    return { { SourceNameRole, "sourceName" }, { DamageValueRole, "damageValue" },
        { DamageValueStringRole, "damageValueString" }, { PercentageFromTotalStringRole, "percentageFromTotalString" },
        { TypeIdentifierRole, "typeIdentifier" } };
}

QVariant TDamageSourceModel::dataForElement(const TDamageWithSource& element, int role) const
{
    switch (role) {
    // The name doubles as the identifier, matching rowIdentifier, which names a row by the same
    // field.
    case SourceNameRole:
    case TypeIdentifierRole:
        return element.name;
    case DamageValueRole:
        return static_cast<uint>(element.amount);
    case DamageValueStringRole:
        return ::shared::formatUIntWithEnglishLocale(element.amount);
    case PercentageFromTotalStringRole:
        return formatShareOfTotal(element.share);
    default:
        return QVariant();
    }
}

} // namespace quarn::gamewindow
