#pragma once
// What the golden and the token outfit cost in their three stages and which characters own
// each stage, as the outfit memorial dialog shows it.

#include "protobuf/server_outfits.pb.h"

#include <QMetaType>
#include <QStringList>

#include <cstdint>
#include <string>

namespace quarn::game {

struct TOutfitMemorialData {
    int32_t baseGoldenOutfitCost = 0;
    int32_t oneAddonGoldenOutfitCost = 0;
    int32_t fullGoldenOutfitCost = 0;
    QStringList baseGoldenOutfitOwners;
    QStringList oneAddonGoldenOutfitOwners;
    QStringList fullGoldenOutfitOwners;
    int32_t baseTokenOutfitSilverToken = 0;
    int32_t baseTokenOutfitGoldToken = 0;
    int32_t oneAddonTokenOutfitSilverToken = 0;
    int32_t oneAddonTokenOutfitGoldToken = 0;
    int32_t fullTokenOutfitSilverToken = 0;
    int32_t fullTokenOutfitGoldToken = 0;
    QStringList baseTokenOutfitOwners;
    QStringList oneAddonTokenOutfitOwners;
    QStringList fullTokenOutfitOwners;
};

// The whole message, numbers unchanged as 32-bit values, owner lists in the message's order.
TOutfitMemorialData makeOutfitMemorialData(const protobuf::protocol::GameserverMessageOutfitMemorial& message);
// Appends every text, decoded from UTF-8, keeping duplicates and empty ones.
void appendUtf8TextsToStringList(const google::protobuf::RepeatedPtrField<std::string>& texts, QStringList& list);

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::TOutfitMemorialData)
