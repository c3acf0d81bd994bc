/*
 * Presents a charm from a copy of its data, a shared picture of its race and two affordability
 * flags worked out once in the constructor. Whether the charm is unlocked decides which cost is
 * worded and which of the flags counts.
 */
#include "gamewindow/cyclopedia/TQmlMonsterBonusEffect.h"

#include "appearances/TAppearanceInstance.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

namespace {

using TOutfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;

}

// The flags read m_effect, not the moved-from parameter, which works because m_effect is declared,
// and so initialised, first. Owning exactly the cost is enough: 100 points against a cost of 100
// do not count as lacking.
TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(cyclopedia::TMonsterBonusEffect effect,
    std::shared_ptr<appearances::TAppearanceInstance> assignedRace, int bonusPoints, uint64_t totalGold)
    : m_effect(std::move(effect))
    , m_assignedRace(std::move(assignedRace))
    , m_lacksBonusPoints(bonusPoints < m_effect.unlockCost)
    , m_lacksGold(totalGold < m_effect.clearCost)
{
}

QString TQmlMonsterBonusEffect::imageSource() const
{
    return shared::getMonsterBonusEffectIconUrl(m_effect.id);
}

QString TQmlMonsterBonusEffect::resourceCostString() const
{
    return ::shared::getAbbreviatedUIntStrings(m_effect.unlocked ? m_effect.clearCost : m_effect.unlockCost);
}

uint TQmlMonsterBonusEffect::creatureOutfitId() const
{
    // An id of 0 stands for no picture.
    return m_assignedRace ? m_assignedRace->getAppearanceType().id : 0;
}

bool TQmlMonsterBonusEffect::creatureOutfitIsObject() const
{
    return m_assignedRace && m_assignedRace->getAppearanceType().kind == appearances::EAppearanceKind::OBJECT;
}

QColor TQmlMonsterBonusEffect::creatureHeadColor() const
{
    // The pointer is passed on unchecked, here and in the getters below, so the helper receives
    // null when there is no picture.
    return TOutfit::getOutfitHeadColor(m_assignedRace);
}

QColor TQmlMonsterBonusEffect::creatureTorsoColor() const
{
    return TOutfit::getOutfitTorsoColor(m_assignedRace);
}

QColor TQmlMonsterBonusEffect::creatureLegsColor() const
{
    return TOutfit::getOutfitLegsColor(m_assignedRace);
}

QColor TQmlMonsterBonusEffect::creatureDetailColor() const
{
    return TOutfit::getOutfitDetailColor(m_assignedRace);
}

bool TQmlMonsterBonusEffect::creatureFirstAddOn() const
{
    return TOutfit::hasOutfitFirstAddOn(m_assignedRace);
}

bool TQmlMonsterBonusEffect::creatureSecondAddOn() const
{
    return TOutfit::hasOutfitSecondAddOn(m_assignedRace);
}

} // namespace quarn::gamewindow
