/*
 * Builds an in-memory set of object types and a session object that hands shared storages to the
 * code under test. The session creates the appearances first and passes them to the price storage,
 * the tracking storage and the protocol handler, so a type added later through the public map is
 * seen by the holders that look it up there. The configuration manager receives the same price,
 * tracking and quick-loot objects that tests reach directly. Because these members depend on one
 * another, their declaration order is part of the design.
 */
#pragma once
// What the cyclopedia's tests share: a few object types the cyclopedia knows and a session with the
// character's real price, tracking and quick-loot storages.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TFakeClockService.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

namespace quarn::cyclopediatest {

using appearances::EObjectCategory;

// The ids double as keys of an ordered map, so their numeric order is the order in which the types
// are handed out. It differs from the order of the names, which lets a test tell sorting by name
// from mere insertion order: 3301 is Thorn Axe and 3302 is Ember Club.
constexpr uint16_t lanternId = 3120;
constexpr uint16_t thornAxeId = 3301;
constexpr uint16_t emberClubId = 3302;
constexpr uint16_t quillId = 3400;
constexpr uint16_t mossCoinId = 3500;

// Replaces the lookups of the real manager with a plain map. The appearance kind is ignored in
// both lookups, so an id counts as known whatever kind is asked for.
class TCyclopediaAppearances : public appearances::TAppearancesManager {
public:
    TCyclopediaAppearances()
    {
        add(lanternId, "Brass Lantern", EObjectCategory::CATEGORY_TOOLS);
        // The axe is the one type here given a classification, set through the reference that add
        // returns. The club is left without one, so classification filters have something to
        // separate.
        add(thornAxeId, "Thorn Axe", EObjectCategory::CATEGORY_AXES).upgradeClassification = 2;
        add(emberClubId, "Ember Club", EObjectCategory::CATEGORY_CLUBS);
        add(quillId, "Heron Quill", EObjectCategory::CATEGORY_CREATURE_PRODUCTS);
        add(mossCoinId, "Moss Coin", EObjectCategory::CATEGORY_OTHERS);
    }

    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        const auto found = types.find(id);
        // An unknown id throws instead of yielding a default type, so a caller that is not sure
        // has to ask hasAppearanceType first.
        if (found == types.end())
            throw std::invalid_argument("unknown type");
        return found->second;
    }
    bool hasAppearanceType(appearances::EAppearanceKind, uint16_t id) const override { return types.count(id) > 0; }
    // Returns copies in ascending id order. Changing an entry of this list does not reach the map,
    // and a list taken earlier does not show types added afterwards.
    std::vector<appearances::TAppearanceType> getCyclopediaAppearanceTypes() const override
    {
        std::vector<appearances::TAppearanceType> list;
        for (const auto& [id, type] : types)
            list.push_back(type);
        return list;
    }

    // Creates the type, or overwrites these fields if the id exists, and returns a reference into
    // the map. The reference stays valid while further types are added, since std::map does not
    // move its nodes.
    appearances::TAppearanceType& add(uint16_t id, const QString& name, EObjectCategory category)
    {
        appearances::TAppearanceType& type = types[id];
        type.id = id;
        type.name = name;
        type.cyclopediaTypeId = id;
        type.marketCategory = category;
        type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
        // Name and category are written both to the type and to its market properties. Keep the
        // two in step when a test changes one of them, since code may read either.
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->name = name;
        market->category = category;
        type.marketProperties = market;
        return type;
    }

    // Public so that a test can change a type in place, such as giving the quill NPC trade data.
    // Indexing with a new id would create a type without name or market properties; add fills them
    // in.
    std::map<uint16_t, appearances::TAppearanceType> types;
};

// Every getter returns a member created with the session, so repeated calls yield the same object
// and a test can connect to or change what the code under test uses.
class TCyclopediaTestSession : public game::IGameSession {
public:
    // The members passed here already exist because members are initialised in declaration order,
    // whatever the initialiser list says. Moving configuration above prices, tracking or lists
    // would hand it unconstructed pointers.
    TCyclopediaTestSession()
        : configuration(std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            prices, tracking, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, lists, nullptr, nullptr, nullptr,
            nullptr, nullptr))
    {
        // The party tests compare this id with the party leader's, so the number here and the one
        // in their case table must stay equal.
        player->setId(0x10000001);
    }

    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return prices; }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return protocolHandler;
    }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return cyclopediaHandler;
    }
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override { return partyHunt; }
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override { return races; }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override { return map; }
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override
    {
        return bonusEffects;
    }
    // Callers get a weak pointer, so the session stays the owner and a caller must lock the
    // pointer before use.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    // Declared first and therefore destroyed last: the folder is removed with its contents after
    // the configuration manager that was given its path is released by the session.
    QTemporaryDir directory;
    // Within this class the bare name means this member, while the same name before a double colon
    // still means the namespace, because that lookup skips data members. Both uses appear in the
    // initialisers below.
    std::shared_ptr<TCyclopediaAppearances> appearances = std::make_shared<TCyclopediaAppearances>();
    // This storage has a fake clock of its own, so advancing a clock held by a test does not move
    // the premium time.
    std::shared_ptr<game::TPremiumTimeStorage> premium
        = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TFakeClockService>());
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices
        = std::make_shared<cyclopedia::TItemPriceStorage>(appearances, premium);
    std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking = std::make_shared<cyclopedia::TItemTrackingStorage>(
        std::make_shared<appearances::TAppearanceInstanceFactory>(appearances), nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lists
        = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> configuration;
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<game::TGameProtocolMessageHandler> protocolHandler
        = std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<cyclopedia::TPartyHuntStorage> partyHunt = std::make_shared<cyclopedia::TPartyHuntStorage>();
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> races = std::make_shared<cyclopedia::TMonsterRaceStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> map = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> bonusEffects
        = std::make_shared<cyclopedia::TMonsterBonusEffectStorage>();
    // Shares prices, partyHunt and appearances with the session and must stay below them. The
    // remaining collaborators are null, so a test may only drive paths that do without them.
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> cyclopediaHandler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, prices, nullptr,
            nullptr, nullptr, nullptr, nullptr, partyHunt, nullptr, nullptr, nullptr, nullptr, nullptr, appearances);
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
};

} // namespace quarn::cyclopediatest
