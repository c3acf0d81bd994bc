/*
 * Builds a small appearances asset in memory, serialises it and loads it through the appearances
 * manager, so that the trade tests get a real instance factory without asset files.
 */
#include "TradeTestAssets.h"

#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

namespace quarn::trade::tests {

std::shared_ptr<appearances::TAppearanceInstanceFactory> makeTradeTestFactory()
{
    protobuf::appearances::Appearances asset;
    // Makes each type takeable and returns its flags, so that a caller can add or override one in
    // the same statement. The flags belong to the asset, so the pointer is good only while the
    // asset lives.
    const auto add = [&asset](uint16_t id, const char* name) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        appearance->set_name(name);
        auto* flags = appearance->mutable_flags();
        flags->set_take(true);
        return flags;
    };
    add(glimmerCoinId, "glimmer coin")->set_cumulative(true);
    add(reedArrowId, "reed arrow")->set_cumulative(true);
    add(clayJugId, "clay jug")->set_liquidcontainer(true);
    add(tinHelmId, "tin helm");
    add(mossTokenId, "moss token")->set_cumulative(true);
    // Overrides the take flag that the helper has just set.
    add(stoneAltarId, "stone altar")->set_take(false);
    // Must be set before the asset is serialised below, or the loaded data would lack the gold
    // coin.
    asset.mutable_special_meaning_appearance_ids()->set_gold_coin_id(glimmerCoinId);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

} // namespace quarn::trade::tests
