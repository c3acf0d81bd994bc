/*
 * Supplies the values QML shows for one astral source. Picture details are derived from the
 * appearance object, the text from the two counts, and all of these are fixed at construction.
 */
#include "imbuing/TQmlAstralSource.h"

#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "shared/TextFormatters.h"

namespace quarn::imbuing {

using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TQmlAstralSource::TQmlAstralSource(const QString& name, std::shared_ptr<appearances::TAppearanceInstance> object,
    uint32_t requiredCount, uint32_t ownedCount)
    : m_name(name)
    , m_object(std::move(object))
    , m_requiredCount(requiredCount)
    , m_ownedCount(ownedCount)
{
}

unsigned int TQmlAstralSource::objectID() const
{
    // Without an object, as in a default-constructed source, the id is 0.
    return m_object ? m_object->getAppearanceType().id : 0;
}

unsigned int TQmlAstralSource::objectCount() const
{
    return TInfo::getQmlCumulativeCount(m_object);
}

TInfo::ELiquidType TQmlAstralSource::liquidType() const
{
    return TInfo::getQmlLiquidType(m_object);
}

TInfo::EHookDirection TQmlAstralSource::hookDirection() const
{
    return TInfo::getQmlHookDirection(m_object);
}

QString TQmlAstralSource::resourceString() const
{
    if (m_requiredCount == 0)
        return {};
    // The owned count fills the lower-numbered place marker, the required count the next; only the
    // owned one is shortened.
    return qtTrId("imbuing_resource_count").arg(::shared::formatCompactCount(m_ownedCount)).arg(m_requiredCount);
}

} // namespace quarn::imbuing
