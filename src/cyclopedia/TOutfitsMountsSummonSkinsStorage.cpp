/*
 * Copies the protobuf record into plain Qt and integer fields once, in the constructor, so the
 * result does not depend on the record's lifetime. Mounts and summon skins share one template,
 * while outfits have their own loop because they also carry addons.
 */
#include "cyclopedia/TOutfitsMountsSummonSkinsStorage.h"

#include "protocol/ProtocolEnumConversion.h"

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

TOutfitColorIndexes colorIndexes(const pp::OutfitColor& colors)
{
    // Protobuf has no 8-bit integers, so the indexes are narrowed: 0 to 255 pass unchanged, 256
    // would become 0.
    return { static_cast<uint8_t>(colors.head()), static_cast<uint8_t>(colors.torso()),
        static_cast<uint8_t>(colors.legs()), static_cast<uint8_t>(colors.detail()) };
}

int32_t source(const pp::AvailableOutfitData& entry)
{
    // An unhandled source throws from here through the constructor, so no partly filled object
    // results.
    return protocol::convertProtocolValue(protocol::EProtocolEnumMap::CharacterInfoOutfitEntry, entry.source());
}

// Mounts and summon skins: the same fields, no addons.
template <class TEntry>
std::vector<TEntry> entries(const google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>& list)
{
    std::vector<TEntry> result;
    result.reserve(static_cast<size_t>(list.size()));
    // The braces fill TEntry by position, so its fields must stay in the order id, name, store
    // offer, source.
    for (const pp::AvailableOutfitData& entry : list)
        result.push_back({ static_cast<uint16_t>(entry.outfit_id()), QString::fromStdString(entry.name()),
            entry.store_offer_id(), source(entry) });
    return result;
}

} // namespace

TOutfitsMountsSummonSkinsStorage::TOutfitsMountsSummonSkinsStorage(
    const pp::CharacterInfoOutfitsMountsSummonSkins& record)
{
    outfits.reserve(static_cast<size_t>(record.outfits_size()));
    for (const pp::AvailableOutfitData& entry : record.outfits())
        outfits.push_back({ static_cast<uint16_t>(entry.outfit_id()), QString::fromStdString(entry.name()),
            entry.store_offer_id(), static_cast<uint8_t>(entry.addons()), source(entry) });
    outfitColors = colorIndexes(record.outfit_colors());
    mounts = entries<TCharacterInfoMountData>(record.mounts());
    mountColors = colorIndexes(record.mount_colors());
    summonSkins = entries<TCharacterInfoSummonSkinData>(record.summon_skins());
}

} // namespace quarn::cyclopedia
