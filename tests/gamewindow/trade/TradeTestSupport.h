/*
 * Builds small appearance tables in memory and offers them, with real trade storages and handlers,
 * through two session classes that override getters of the sidebar test session. In both classes
 * the handler is constructed over the same storage that the session's getter returns, so a test
 * can work on either end of the pair. The fields are public and are initialised in declaration
 * order, and later ones are built from earlier ones, so that order must be kept.
 */
#pragma once
// The sessions of the trade widget and dialog tests: real NPC trade and character trade storages and handlers beside
// a sidebar test session, over small appearance tables of their own.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "game/TPlayerData.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/TFakeClockService.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include "../sidebarbase/SidebarTestSupport.h"

#include <memory>
#include <utility>

namespace quarn::gamewindow::tradetest {

constexpr uint16_t glimmerCoinId = 7201; // the gold coin
constexpr uint16_t reedArrowId = 7202; // stackable
constexpr uint16_t tinHelmId = 7203; // plain

// These two ids are in the auction table only, and the three above are in the trade table only, so
// a manager made for one session has no object for the other's ids.
constexpr uint16_t emberPlateId = 3031;
constexpr uint16_t reedBowId = 3350;

// Serializes the message and loads the resulting bytes, so a table goes through the manager's own
// parsing. The spritesheet metadata manager is new and gets nothing loaded into it, which limits
// these tables to tests of ids, names, descriptions and flags.
inline std::shared_ptr<appearances::TAppearancesManager> loadedAppearances(
    const protobuf::appearances::Appearances& asset)
{
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return manager;
}

// The NPC's goods and the gold coin, all of them taken in hand.
inline std::shared_ptr<appearances::TAppearancesManager> tradeAppearances()
{
    protobuf::appearances::Appearances asset;
    // The pointer from add_object stays owned by the asset and is not kept beyond the call. The
    // take flag is the same for every entry; only cumulative differs.
    const auto add = [&asset](uint16_t id, const char* name, bool cumulative) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        appearance->set_name(name);
        appearance->mutable_flags()->set_take(true);
        appearance->mutable_flags()->set_cumulative(cumulative);
    };
    add(glimmerCoinId, "glimmer coin", true);
    add(reedArrowId, "reed arrow", true);
    add(tinHelmId, "tin helm", false);
    // The special meaning refers to the coin by id alone, so the id has to be that of an object
    // added above.
    asset.mutable_special_meaning_appearance_ids()->set_gold_coin_id(glimmerCoinId);
    return loadedAppearances(asset);
}

// The getters hand out the public fields themselves, so what a test changes through a field is
// what code using the session sees. Assigning a new object to a field does not reach the storage
// or handler, which were constructed with the first one.
class TNPCTradeSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override { return storage; }
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override
    {
        return objectInfos;
    }

    std::shared_ptr<appearances::TAppearancesManager> appearances = tradeAppearances();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectInfos
        = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    // Needs playerData from above and sidebarOptions from the base class, which is complete before
    // the fields here are initialised.
    std::shared_ptr<trade::TNPCTradeStorage> storage
        = std::make_shared<trade::TNPCTradeStorage>(playerData, nullptr, sidebarOptions);
    // Comes last because it is built from the storage and the appearances. The fake clock is made
    // in place and kept in no field, so a test cannot reach it through the session.
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> handler
        = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(storage,
            std::make_shared<appearances::TAppearanceInstanceFactory>(appearances),
            std::make_shared<testsupport::TFakeClockService>());
};

// The objects a character may feature in its auction.
inline std::shared_ptr<appearances::TAppearancesManager> auctionAppearances()
{
    // No flags and no gold coin id are set for this table; an id, a name and a description are all
    // that its objects carry.
    protobuf::appearances::Appearances asset;
    for (const auto& [id, name] : { std::pair<uint16_t, const char*> { emberPlateId, "ember plate" },
             std::pair<uint16_t, const char*> { reedBowId, "reed bow" } }) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        appearance->set_name(name);
        appearance->set_description("worn");
    }
    return loadedAppearances(asset);
}

// Unlike the NPC session, the handler here takes the storage alone, so the appearances are reached
// only through the session's getter.
class TAuctionSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override { return storage; }
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }

    std::shared_ptr<appearances::TAppearancesManager> appearances = auctionAppearances();
    std::shared_ptr<trade::TCharacterTradeStorage> storage = std::make_shared<trade::TCharacterTradeStorage>();
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> handler
        = std::make_shared<trade::TCharacterTradeProtocolMessageHandler>(storage);
};

} // namespace quarn::gamewindow::tradetest
