/*
 * Presents a variant of three record types as uniform rows. commonFields unpacks whichever type is
 * held into one struct, sourceOf maps its raw source to the model's enum, and dataForElement
 * combines them per role. Roles that fit only outfits answer false for the other kinds, so a
 * caller can read each role on any row.
 */
#include "gamewindow/charinfo/TOutfitsMountsSummonSkinsModel.h"

namespace quarn::gamewindow {

namespace {

// The fields the three kinds of row share.
struct TCommonFields {
    uint16_t id;
    QString name;
    uint32_t offerID;
    int32_t source;
};

TCommonFields commonFields(const cyclopedia::TOutfitMountOrSummonSkin& element)
{
    // The pointer form of boost::get returns null when another type is held, which lets the types
    // be tried in turn. The last one uses the reference form, which throws on a mismatch, so a
    // fourth type in the variant needs its own branch before it.
    if (const auto* outfit = boost::get<cyclopedia::TCharacterInfoPlayerOutfitData>(&element))
        return { outfit->outfitID, outfit->name, outfit->storeOfferID, outfit->source };
    if (const auto* mount = boost::get<cyclopedia::TCharacterInfoMountData>(&element))
        return { mount->id, mount->name, mount->storeOfferID, mount->source };
    const auto& skin = boost::get<cyclopedia::TCharacterInfoSummonSkinData>(element);
    return { skin.id, skin.name, skin.storeOfferID, skin.source };
}

TOutfitsMountsSummonSkinsModel::EOutfitMountSummonSkinSource sourceOf(int32_t raw)
{
    switch (raw) {
    case 1:
        return TOutfitsMountsSummonSkinsModel::Quest;
    case 2:
        return TOutfitsMountsSummonSkinsModel::Store;
    // Covers 0 as well as values outside the known range, so a raw 7 also reads as Standard.
    default:
        return TOutfitsMountsSummonSkinsModel::Standard;
    }
}

} // namespace

TOutfitsMountsSummonSkinsModel::TOutfitsMountsSummonSkinsModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TOutfitsMountsSummonSkinsModel::roleNames() const
{
    return { { OutfitIDRole, "outfitID" }, { NameRole, "name" }, { SourceRole, "source" }, { OfferIDRole, "offerID" },
        { HasFirstAddonRole, "hasFirstAddon" }, { HasSecondAddonRole, "hasSecondAddon" }, { IsOutfitRole, "isOutfit" },
        { IsMountRole, "isMount" }, { IsSummonSkinRole, "isSummonSkin" } };
}

QVariant TOutfitsMountsSummonSkinsModel::dataForElement(
    const cyclopedia::TOutfitMountOrSummonSkin& element, int role) const
{
    // Null for mounts and summon skins; the addon roles test it before they dereference it.
    const auto* outfit = boost::get<cyclopedia::TCharacterInfoPlayerOutfitData>(&element);
    switch (role) {
    case OutfitIDRole:
        return commonFields(element).id;
    case NameRole:
        return commonFields(element).name;
    case SourceRole:
        return sourceOf(commonFields(element).source);
    case OfferIDRole:
        return commonFields(element).offerID;
    case HasFirstAddonRole:
        // Addons are bits: 1 is the first, 2 the second and 3 both.
        return outfit && (outfit->addons & 1) != 0;
    case HasSecondAddonRole:
        return outfit && (outfit->addons & 2) != 0;
    case IsOutfitRole:
        // which() is the position of the held type in the variant's type list, so these three
        // numbers must follow the order in which TOutfitMountOrSummonSkin declares its types.
        return element.which() == 0;
    case IsMountRole:
        return element.which() == 1;
    case IsSummonSkinRole:
        return element.which() == 2;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
