/*
 * Holds one slot's record and turns each difference into the signal of the property it affects.
 * setSlotData replaces the whole record, while updateTime and setShowAlsoWhenUnused rewrite just
 * the text inside it, so the next setSlotData compares its text with the rewritten one. The
 * appearance getters ask the held object anew on each call and must cope with an empty slot.
 */
#include "container/TContainerSlotQmlInformation.h"

#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"

namespace quarn::container {

using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QObject* parent)
    : QObject(parent)
{
}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

void TContainerSlotQmlInformation::setSlotData(const TContainerSlotData& data)
{
    // The old record is kept aside and the new one stored before the first signal, so a QML
    // binding that reads a second property in response already gets the new slot's value.
    const TContainerSlotData previous = m_data;
    m_data = data;
    if (previous.text != data.text)
        emit textChanged();
    if (previous.slotId != data.slotId)
        emit slotIDChanged();
    // Compares pointers: an object altered in place does not count as a change here.
    if (previous.object != data.object)
        emit appearanceChanged();
    if (previous.acceptsDrop != data.acceptsDrop)
        emit acceptsDropChanged();
    if (previous.isUpdatable != data.isUpdatable)
        emit isUpdatableChanged();
    if (previous.tutorialMarkerId != data.tutorialMarkerId)
        emit tutorialMarkerIDChanged();
    if (previous.lootContainerTooltip != data.lootContainerTooltip)
        emit lootContainerTooltipChanged();
}

void TContainerSlotQmlInformation::updateTime(int64_t now)
{
    // The order matters: advance runs before the flag is tested, so the object's time moves on
    // even while no remaining time is shown.
    if (!m_data.object || !m_data.object->advance(now) || !m_showRemainingTime)
        return;
    const auto* expiring = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(m_data.object.get());
    if (!expiring)
        return;
    m_data.text = appearances::getDurationOverlayTexts(*expiring, m_showAlsoWhenUnused);
    emit textChanged();
}

void TContainerSlotQmlInformation::setShowAlsoWhenUnused(bool show)
{
    if (m_showAlsoWhenUnused == show)
        return;
    m_showAlsoWhenUnused = show;
    // Charges take precedence over duration. An empty slot fails both casts and, like any other
    // kind of object, keeps its text, though textChanged is still emitted.
    if (const auto* wearing = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(m_data.object.get()))
        m_data.text = appearances::getWearoutChargesTexts(*wearing, show);
    else if (const auto* expiring
             = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(m_data.object.get()))
        m_data.text = appearances::getDurationOverlayTexts(*expiring, show);
    emit textChanged();
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString& image)
{
    if (m_backgroundImage == image)
        return;
    m_backgroundImage = image;
    emit backgroundImageChanged();
}

int TContainerSlotQmlInformation::objectID() const
{
    // An empty slot reports 0.
    return m_data.object ? m_data.object->getAppearanceType().id : 0;
}

int TContainerSlotQmlInformation::objectCount() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_data.object);
}

int TContainerSlotQmlInformation::upgradeTier() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(m_data.object);
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TContainerSlotQmlInformation::liquidType() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_data.object);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TContainerSlotQmlInformation::hookDirection() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_data.object);
}

} // namespace quarn::container
