/*
 * Keeps a damage type and its percentage in const members and works out the name, text and icon
 * address on each read.
 */
#include "gamewindow/charinfo/TDamageReductionQmlData.h"

#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TDamageReductionQmlData::TDamageReductionQmlData(int32_t damageType, int32_t percent, QObject* parent)
    : QObject(parent)
    , m_damageType(damageType)
    , m_percent(percent)
{
}

QString TDamageReductionQmlData::damageTypeName() const
{
    return ::shared::getDamageTypeName(static_cast<uint>(m_damageType));
}

QString TDamageReductionQmlData::reductionPercentString() const
{
    // Negative numbers bring their own minus sign, so only the plus has to be added.
    return (m_percent >= 1 ? QStringLiteral("+%1%") : QStringLiteral("%1%")).arg(m_percent);
}

QUrl TDamageReductionQmlData::iconSource() const
{
    return QUrl(shared::getMonsterResistIconUrl(m_damageType));
}

} // namespace quarn::gamewindow
