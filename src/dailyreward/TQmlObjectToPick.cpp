/*
 * Holds weights as whole hundredths and makes text from them when read, so the total is multiplied
 * as an integer before the division.
 */
#include "dailyreward/TQmlObjectToPick.h"

namespace quarn::dailyreward {

TQmlObjectToPick::TQmlObjectToPick(const QString& name, uint32_t singleWeight, uint16_t objectId)
    : m_name(name)
    , m_singleWeight(singleWeight)
    , m_objectId(objectId)
{
}

QString TQmlObjectToPick::formatWeight(uint64_t hundredths)
{
    return QString::number(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

QString TQmlObjectToPick::singleWeight() const
{
    return formatWeight(m_singleWeight);
}

QString TQmlObjectToPick::totalWeight() const
{
    // Widened first, as 255 times a large weight exceeds 32 bits; an amount of 3 at 1250 gives
    // 3750, shown as 37.50.
    return formatWeight(uint64_t(m_amount) * m_singleWeight);
}

void TQmlObjectToPick::setAmount(uint Amount)
{
    if (Amount == m_amount)
        return;
    m_amount = static_cast<uint8_t>(Amount);
    emit amountChanged();
}

} // namespace quarn::dailyreward
