/*
 * Describes the invented object types in a protobuf message, serializes it and has the appearances
 * manager load the bytes, so the tests get types that went through real parsing. The factory
 * returned at the end is built over that manager. What sets the types apart is the flags put on
 * them here.
 */
#include "ContainerTestAssets.h"

#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

namespace quarn::container::tests {

std::shared_ptr<appearances::TAppearanceInstanceFactory> makeContainerTestFactory()
{
    protobuf::appearances::Appearances asset;
    // Returns the flags still owned by asset, so a caller can add what makes the type special;
    // every type is takeable beforehand.
    const auto add = [&asset](uint16_t id) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        auto* flags = appearance->mutable_flags();
        flags->set_take(true);
        return flags;
    };
    add(travelPackId)->set_container(true);
    add(pebblesId)->set_cumulative(true);
    add(flaskId)->set_liquidcontainer(true);
    add(circletId)->mutable_upgradeclassification()->set_upgrade_classification(2);
    add(dimLanternId);
    add(litLanternId)->mutable_changedtoexpire()->set_former_object_typeid(dimLanternId);
    auto* corpse = add(mossyCorpseId);
    corpse->set_container(true);
    corpse->set_corpse(true);
    auto* ambergris = add(ambergrisId);
    ambergris->set_cumulative(true);
    ambergris->mutable_market()->set_trade_as_object_id(ambergrisId);
    ambergris->mutable_market()->set_show_as_object_id(ambergrisId);
    ambergris->mutable_cyclopediaitem()->set_cyclopedia_type(ambergrisId);
    add(mudPuddleId)->set_liquidpool(true);
    add(hoardCrateId)->set_container(true);
    add(buckleId);
    add(anvilId)->set_unmove(true);
    // Apart from its id, the crate is flagged just like the travel pack; this entry alone makes it
    // the supply stash.
    asset.mutable_special_meaning_appearance_ids()->set_supply_stash_id(hoardCrateId);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

} // namespace quarn::container::tests
