#pragma once
// The outfits, mounts and summon skins of a character, as its character information tells them.

#include "protobuf/records_character.pb.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TCharacterInfoPlayerOutfitData {
    uint16_t outfitID = 0;
    QString name;
    uint32_t storeOfferID = 0;
    // Bit 0 the first addon, bit 1 the second.
    uint8_t addons = 0;
    // 0 standard, 1 quest, 2 store.
    int32_t source = 0;
};

struct TCharacterInfoMountData {
    uint16_t id = 0;
    QString name;
    uint32_t storeOfferID = 0;
    int32_t source = 0;
};

struct TCharacterInfoSummonSkinData {
    uint16_t id = 0;
    QString name;
    uint32_t storeOfferID = 0;
    int32_t source = 0;
};

struct TOutfitColorIndexes {
    uint8_t head = 0;
    uint8_t torso = 0;
    uint8_t legs = 0;
    uint8_t detail = 0;
};

class TOutfitsMountsSummonSkinsStorage {
public:
    // A source outside standard, quest and store throws std::runtime_error "unhandled enum value".
    explicit TOutfitsMountsSummonSkinsStorage(const protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& record);

    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    TOutfitColorIndexes outfitColors;
    std::vector<TCharacterInfoMountData> mounts;
    TOutfitColorIndexes mountColors;
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

} // namespace quarn::cyclopedia
