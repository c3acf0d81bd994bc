/*
 * Holds the outfit that QML displays and emits outfitChanged from its setters. Edits made directly
 * on the embedded colour set emit only that object's colorChanged; replacing the colours through
 * setColors emits both signals.
 */
#include "qmlcomponents/TOutfitQmlModel.h"

namespace quarn::gamewindow {

// The embedded colour set names the model as its parent although it is a member. This works
// because members are destroyed before the QObject base, so it has left the child list by the time
// the base deletes its children.
TOutfitQmlModel::TOutfitQmlModel(QObject* parent)
    : QObject(parent)
    , m_colors(this)
{
}

void TOutfitQmlModel::setOutfitID(uint id)
{
    if (id == m_outfitID)
        return;
    m_outfitID = static_cast<uint16_t>(id);
    emit outfitChanged();
}

void TOutfitQmlModel::setColors(qmlcomponents::TOutfitColorQmlType* colors)
{
    if (!colors)
        return;
    // Compared here because copyFrom signals even when nothing differs.
    if (colors->getHeadColorIndex() == m_colors.getHeadColorIndex()
        && colors->getTorsoColorIndex() == m_colors.getTorsoColorIndex()
        && colors->getLegsColorIndex() == m_colors.getLegsColorIndex()
        && colors->getDetailColorIndex() == m_colors.getDetailColorIndex())
        return;
    // copyFrom announces the colours once.
    m_colors.copyFrom(colors);
    emit outfitChanged();
}

void TOutfitQmlModel::write(bool& member, bool value)
{
    if (member == value)
        return;
    member = value;
    emit outfitChanged();
}

void TOutfitQmlModel::setFirstAddOn(bool addOn)
{
    write(m_firstAddOn, addOn);
}

void TOutfitQmlModel::setSecondAddOn(bool addOn)
{
    write(m_secondAddOn, addOn);
}

void TOutfitQmlModel::setIsObjectOutfit(bool objectOutfit)
{
    write(m_isObjectOutfit, objectOutfit);
}

void TOutfitQmlModel::assign(const TOutfitQmlModel& other)
{
    // Goes through the setters, so equal parts stay silent, but up to five outfitChanged signals
    // can follow, the early ones while later parts are still old.
    setOutfitID(other.m_outfitID);
    // Reading the other colours only; copyFrom takes them by pointer.
    setColors(const_cast<qmlcomponents::TOutfitColorQmlType*>(&other.m_colors));
    setFirstAddOn(other.m_firstAddOn);
    setSecondAddOn(other.m_secondAddOn);
    setIsObjectOutfit(other.m_isObjectOutfit);
}

} // namespace quarn::gamewindow
