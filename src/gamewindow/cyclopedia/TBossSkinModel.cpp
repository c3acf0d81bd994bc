/*
 * Turns each stored podium skin into the values a QML delegate reads by role name, with colours
 * looked up on every read, not stored.
 */
#include "gamewindow/cyclopedia/TBossSkinModel.h"

#include "appearances/ColorTables.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"

namespace quarn::gamewindow {

// QML reaches a value only through a name listed here, so a new role needs an entry both here and
// in dataForElement.
QHash<int, QByteArray> TBossSkinModel::roleNames() const
{
    return { { OutfitIdRole, "outfitID" }, { OutfitNameRole, "outfitName" }, { OutfitTypeRole, "outfitType" },
        { FirstAddOnRole, "firstAddOn" }, { SecondAddOnRole, "secondAddOn" }, { HeadColorRole, "headColor" },
        { TorsoColorRole, "torsoColor" }, { LegsColorRole, "legsColor" }, { DetailColorRole, "detailColor" },
        { IsObjectOutfitRole, "isObjectOutfit" }, { RaceRole, "race" } };
}

QVariant TBossSkinModel::dataForElement(const game::TConfigureBossPodiumBoss& skin, int role) const
{
    const game::TOutfitDescription& outfit = skin.outfit;
    switch (role) {
    case OutfitIdRole:
        return outfit.lookType;
    case OutfitNameRole:
        return skin.name;
    case OutfitTypeRole:
        // The same for each row: enum value 0, whatever the skin holds.
        return QVariant::fromValue(qmlcomponents::TQuarnEnumsQmlType::EOutfitType(0));
    case FirstAddOnRole:
        return outfit.firstAddOn;
    case SecondAddOnRole:
        return outfit.secondAddOn;
    case HeadColorRole:
        // The four colour roles hand out the result of the colour lookup, not the outfit's own
        // number.
        return appearances::getOutfitColor(outfit.head);
    case TorsoColorRole:
        return appearances::getOutfitColor(outfit.torso);
    case LegsColorRole:
        return appearances::getOutfitColor(outfit.legs);
    case DetailColorRole:
        return appearances::getOutfitColor(outfit.detail);
    case IsObjectOutfitRole:
        return outfit.isObject;
    case RaceRole:
        return skin.raceId;
    default:
        // Qt's built-in roles such as DisplayRole end here too and get an invalid value.
        return {};
    }
}

} // namespace quarn::gamewindow
