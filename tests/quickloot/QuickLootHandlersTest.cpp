/*
 * Joins a protocol message handler and a game action handler through shared storages and checks
 * the messages that come out of them. The fixture records the protocol handler's three send
 * signals in vectors, so a test feeds in a server report or a player action and then reads the
 * vectors or the storage. The black and white lists are one object held by both the configuration
 * manager and the action handler, so loading a character and toggling an id change the same data.
 */
#include "quickloot/TQuickLootGameActionHandler.h"
#include "quickloot/TQuickLootProtocolMessageHandler.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::quickloot {
namespace {

namespace pp = protobuf::protocol;
using appearances::EObjectCategory;

class QuickLootHandlers : public ::testing::Test {
protected:
    QuickLootHandlers()
    {
        // A signal spy in the last test keeps published actions as QVariants and reads them back
        // by type, which needs the type to be known to Qt's meta-object system first.
        input::registerGameActionMetaType();
        // These connections name no receiver object, so the lambdas run inside the emitting call,
        // and a message is in its vector as soon as the triggering call returns.
        QObject::connect(handler.get(), &TQuickLootProtocolMessageHandler::sendQuickLoot,
            [this](const pp::GameclientMessageQuickLoot& message) { loots.push_back(message); });
        QObject::connect(handler.get(), &TQuickLootProtocolMessageHandler::sendLootContainer,
            [this](const pp::GameclientMessageLootContainer& message) { containers.push_back(message); });
        QObject::connect(handler.get(), &TQuickLootProtocolMessageHandler::sendQuickLootBlackWhitelist,
            [this](const pp::GameclientMessageQuickLootBlackWhitelist& message) { lists.push_back(message); });
    }

    // Members are built in declaration order, and later ones take earlier ones: the manager needs
    // this directory and the lists, the handler needs the storage and the manager, and the actions
    // need the handler. Moving one above what it takes would pass on an object not yet built.
    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> blackWhitelist
        = std::make_shared<TQuickLootBlackWhitelistStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> manager
        = std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, blackWhitelist, nullptr, nullptr,
            nullptr, nullptr, nullptr);
    std::shared_ptr<TQuickLootStorage> storage = std::make_shared<TQuickLootStorage>();
    std::shared_ptr<TQuickLootProtocolMessageHandler> handler = std::make_shared<TQuickLootProtocolMessageHandler>(
        storage, manager, std::make_shared<protocol::TGameActionContextHelper>());
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    TQuickLootGameActionHandler actions { handler, blackWhitelist, options };
    std::vector<pp::GameclientMessageQuickLoot> loots;
    std::vector<pp::GameclientMessageLootContainer> containers;
    std::vector<pp::GameclientMessageQuickLootBlackWhitelist> lists;
};

TEST_F(QuickLootHandlers, TheServersReportFillsTheStorageAndAnUnknownCategoryChangesNothing)
{
    pp::GameserverMessageUpdateLootContainers report;
    report.set_use_main_backpack_as_fallback(false);
    auto* gold = report.add_loot_containers();
    gold->set_category(pp::CATEGORY_GOLD);
    // 65536 + 2854 is 68390, which does not fit 16 bits; its low 16 bits, 2854, are what the
    // storage is expected to hold.
    gold->set_container_type_id(65536 + 2854);
    QSignalSpy updated(storage.get(), &TQuickLootStorage::lootContainersUpdated);
    QSignalSpy fallback(storage.get(), &TQuickLootStorage::useMainBackpackAsFallbackChanged);
    handler->handleUpdateLootContainersMessage(report);
    handler->handleUpdateLootContainersMessage(report);
    EXPECT_EQ(
        storage->lootContainers(), (TQuickLootStorage::TLootContainers { { EObjectCategory::CATEGORY_GOLD, 2854 } }));
    EXPECT_FALSE(storage->useMainBackpackAsFallback());
    EXPECT_EQ(updated.count(), 1) << "an identical report is silent";
    EXPECT_EQ(fallback.count(), 2) << "the fallback always announces";
}

TEST_F(QuickLootHandlers, AllCorpsesOfAFieldOnlyOnTheMap)
{
    options->setBoolOption(config::EClientOption::QuickLootAllCorpsesOnCoordinateEnabled, true);
    const auto corpse = std::make_shared<input::TObjectApperanceTypeGameActionContext>(4100);
    actions.handleGameAction(std::make_shared<input::TGameActionQuickLoot>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            worldmap::TWorldMapCoordinate { 1000, 1001, 7 }, 2),
        corpse));
    actions.handleGameAction(std::make_shared<input::TGameActionQuickLoot>(
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(3, 4, 0, 0), corpse));
    ASSERT_EQ(loots.size(), 2u);
    EXPECT_TRUE(loots[0].all_corpses_on_field());
    EXPECT_EQ(loots[0].object().type_id(), 4100u);
    // The has_ call tells a flag set to false from one left out, so the message carries the flag
    // in both cases.
    EXPECT_TRUE(loots[1].has_all_corpses_on_field());
    EXPECT_FALSE(loots[1].all_corpses_on_field()) << "a corpse in a container";
}

TEST_F(QuickLootHandlers, LootContainerActionsBecomeTheirRequests)
{
    // The first number picks the request, 256 for clear and 257 for open, and the second is sent
    // as the category, where 30 comes out as CATEGORY_GOLD.
    actions.handleGameAction(std::make_shared<input::TGameActionLootContainer>(256, 30));
    actions.handleGameAction(std::make_shared<input::TGameActionLootContainer>(257, 31));
    actions.handleGameAction(std::make_shared<input::TGameActionSetLootContainerFallback>(true));
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(256)); // not the loot-container class
    // Four actions give three requests, because the plain action adds none although it carries the
    // same number 256.
    ASSERT_EQ(containers.size(), 3u);
    EXPECT_EQ(containers[0].action(), pp::LOOT_CONTAINER_CLEAR);
    EXPECT_EQ(containers[0].category(), pp::CATEGORY_GOLD);
    EXPECT_EQ(containers[1].action(), pp::LOOT_CONTAINER_OPEN);
    EXPECT_EQ(containers[2].action(), pp::LOOT_CONTAINER_FALLBACK);
    EXPECT_TRUE(containers[2].use_main_backpack_as_fallback());
}

TEST_F(QuickLootHandlers, TheListIsSentWhenLoadedAndChangedAndAFullListRefusesWithAStatusLine)
{
    manager->loadCharacterConfiguration(12);
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().list_type(), pp::LOOT_LIST_TYPE_BLACKLIST);
    lists.clear();
    actions.handleGameAction(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(259, 3031));
    ASSERT_EQ(lists.size(), 1u);
    // A message carries the whole list in use and not the change: one id after the add, none after
    // the removal by action 260.
    EXPECT_EQ(std::vector<uint32_t>(lists[0].object_types().begin(), lists[0].object_types().end()),
        (std::vector<uint32_t> { 3031 }));
    actions.handleGameAction(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(260, 3031));
    EXPECT_EQ(lists.back().object_types_size(), 0);

    // Ids from 1 upwards stay clear of 3031 with a limit of 500, so the later toggle is refused
    // because the list is full and not because the id is known.
    for (uint16_t id = 1; id <= TQuickLootBlackWhitelistStorage::maximumListSize; ++id)
        ASSERT_TRUE(blackWhitelist->addObjectTypeToLootList(id));
    lists.clear();
    QSignalSpy published(&actions, &TQuickLootGameActionHandler::publishGameAction);
    actions.handleGameAction(std::make_shared<input::TGameActionToggleBlackWhitelistStatus>(259, 3031));
    EXPECT_TRUE(lists.empty());
    EXPECT_FALSE(blackWhitelist->isObjectTypeInLootList(3031));
    ASSERT_EQ(published.count(), 1);
    // The first index is the emission and the second its argument; the cast gives null for an
    // action of another class, which the check below catches.
    const auto line = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getText(), qtTrId("iteminfo_maximum_number_of_blacklisted_items"));
}

} // namespace
} // namespace quarn::quickloot
