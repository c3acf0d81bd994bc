/*
 * Turns one dropped loot record into values QML can show directly. The constructor copies the
 * monster's name, formats time and count as text and keeps the monster's outfit, from which the
 * getters derive id, colours and add-ons when asked.
 */
#include "gamewindow/analysers/TQmlDroppedLoot.h"

#include "appearances/TAppearanceInstance.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

using TOutfit = qmlcomponents::TOutfitAppearanceInstanceQmlType;

// The kill time is passed to the formatter as an unsigned count of seconds, and the texts are made
// once here rather than on each read.
TQmlDroppedLoot::TQmlDroppedLoot(const cyclopedia::TDroppedLoot& loot)
    : m_monsterName(loot.monsterName)
    , m_dropTimestamp(::shared::formatDateTime(static_cast<uint>(loot.killTime), true))
    , m_dropCountString(::shared::formatIntWithEnglishLocale(loot.count))
    , m_outfit(loot.monsterPicture)
{
}

TQmlDroppedLoot::~TQmlDroppedLoot() = default;

uint TQmlDroppedLoot::creatureOutfitId() const
{
    // The outfit may be null, and an id of 0 then stands for no outfit.
    return m_outfit ? m_outfit->getAppearanceType().id : 0;
}

QColor TQmlDroppedLoot::creatureHeadColor() const
{
    // This getter and those below leave the decoding to the outfit QML type's static helpers, so
    // the rules for colours and add-ons stay in one place.
    return TOutfit::getOutfitHeadColor(m_outfit);
}

QColor TQmlDroppedLoot::creatureTorsoColor() const
{
    return TOutfit::getOutfitTorsoColor(m_outfit);
}

QColor TQmlDroppedLoot::creatureLegsColor() const
{
    return TOutfit::getOutfitLegsColor(m_outfit);
}

QColor TQmlDroppedLoot::creatureDetailColor() const
{
    return TOutfit::getOutfitDetailColor(m_outfit);
}

bool TQmlDroppedLoot::creatureFirstAddOn() const
{
    return TOutfit::hasOutfitFirstAddOn(m_outfit);
}

bool TQmlDroppedLoot::creatureSecondAddOn() const
{
    return TOutfit::hasOutfitSecondAddOn(m_outfit);
}

} // namespace quarn::gamewindow
