/*
 * Drives the skill wheel's protocol handler and game action handler together and judges them by
 * the signals they emit and by the shared storage. Server messages enter the protocol handler,
 * which publishes game actions or stores a balance. Game actions enter the action handler, which
 * publishes an answer itself or makes the protocol handler send a client message. The tests build
 * a new set of handlers for each scenario, so records and player data do not carry over.
 */
#include "config/TSkillWheelStorage.h"
#include "creatures/TCreature.h"
#include "game/TPlayerData.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionSaveSkillWheel.h"
#include "input/TGameActionSimple.h"
#include "skillwheel/TSkillWheelGameActionHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <numeric>
#include <stdexcept>

namespace quarn::skillwheel {

namespace pp = protobuf::protocol;

namespace {

// Given to the player creature and to every grid built by skillGrid, so an action that carries
// this id concerns the player's own wheel.
constexpr uint32_t playerId = 0x10000021;

// Both handlers with their collaborators and a record of what they emit. The connected lambdas
// capture this, so the object must stay where it was constructed; after a move they would still
// write into the old one.
struct TSkillWheelHandlers {
    std::shared_ptr<TSkillWheelStorage> storage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<TSkillWheelProtocolMessageHandler> protocol
        = std::make_shared<TSkillWheelProtocolMessageHandler>(storage);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // Stays null until the constructor body, which builds it once the player has its id.
    std::unique_ptr<TSkillWheelGameActionHandler> actions;
    // Action types from both handlers in one sequence; publishedActions holds the same actions at
    // the same indexes.
    std::vector<int32_t> published;
    // Creature ids of the grid requests the protocol handler sends, including those the action
    // handler caused.
    std::vector<uint32_t> requested;
    std::vector<std::shared_ptr<input::IGameAction>> publishedActions;

    TSkillWheelHandlers()
    {
        player->setId(playerId);
        actions = std::make_unique<TSkillWheelGameActionHandler>(protocol, playerData, player);
        auto record = [this](std::shared_ptr<input::IGameAction> action) {
            published.push_back(action->getType());
            publishedActions.push_back(action);
        };
        // Connections to a lambda without a context object run directly during the emit, so a test
        // can check the records as soon as the handler returns.
        QObject::connect(protocol.get(), &TSkillWheelProtocolMessageHandler::publishGameAction, record);
        QObject::connect(actions.get(), &TSkillWheelGameActionHandler::publishGameAction, record);
        QObject::connect(protocol.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillGrid,
            [this](
                const pp::GameclientMessageRequestSkillGrid& message) { requested.push_back(message.creature_id()); });
    }
};

// Tile n carries 2n points, which makes a shifted or reordered tile visible. Vocation and open
// mode are plain ints so that a test can also send numbers the handler has to reject.
pp::GameserverMessageSkillGrid skillGrid(int tiles, int vocation = 1, int openMode = 1)
{
    pp::GameserverMessageSkillGrid message;
    message.set_player_id(playerId);
    message.set_open_mode(static_cast<pp::ESkillGirdOpenMode>(openMode));
    message.set_vocation(static_cast<pp::EVocation>(vocation));
    message.set_total_skill_points(480);
    for (int tile = 0; tile < tiles; ++tile)
        message.add_tile_points(static_cast<uint32_t>(tile * 2));
    return message;
}

} // namespace

TEST(SkillWheelProtocolHandler, AGridOfThirtySixTilesOpensTheWheelAnyOtherCountReportsNone)
{
    TSkillWheelHandlers handlers;
    // One tile too few and one too many: each publishes type 306 in place of an action that
    // carries a wheel.
    handlers.protocol->handleSkillGridMessage(skillGrid(35));
    handlers.protocol->handleSkillGridMessage(skillGrid(37));
    EXPECT_EQ(handlers.published, (std::vector<int32_t> { 306, 306 }));

    handlers.protocol->handleSkillGridMessage(skillGrid(36, 3, 2));
    ASSERT_EQ(handlers.published.size(), 3u);
    const auto wheel
        = std::dynamic_pointer_cast<input::TGameActionOpenOrUpdateSkillWheelDialog>(handlers.publishedActions.back());
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->getType(), 305);
    EXPECT_EQ(wheel->getOpenMode(), 2);
    EXPECT_EQ(wheel->getVocation(), 3);
    EXPECT_EQ(wheel->getCreatureId(), playerId);
    EXPECT_EQ(wheel->getTotalPoints(), 480u);
    // The first and last tile, 0 * 2 and 35 * 2, show that the whole range arrived in order.
    EXPECT_EQ(wheel->getTilePoints()[0], 0u);
    EXPECT_EQ(wheel->getTilePoints()[35], 70u);
}

TEST(SkillWheelProtocolHandler, AVocationOrOpenModeWithoutAClientValueThrows)
{
    TSkillWheelHandlers handlers;
    // The tile count is right in both grids, so the exception comes from vocation 5 in the first
    // and open mode 3 in the second.
    EXPECT_THROW(handlers.protocol->handleSkillGridMessage(skillGrid(36, 5, 1)), std::runtime_error);
    EXPECT_THROW(handlers.protocol->handleSkillGridMessage(skillGrid(36, 1, 3)), std::runtime_error);
    // The throw has to come before anything is published.
    EXPECT_TRUE(handlers.published.empty());
}

TEST(SkillWheelProtocolHandler, OnlyTheUnspentSkillPointsBalanceIsStored)
{
    TSkillWheelHandlers handlers;
    QSignalSpy changed(handlers.storage.get(), &TSkillWheelStorage::unspentSkillPointsChanged);
    pp::GameserverMessageResourceBalance balance;
    balance.set_resource_type(pp::RESOURCE_UNSPENT_SKILL_POINTS);
    balance.set_signed_amount(37);
    handlers.protocol->handleResourceBalanceMessage(balance);
    // Repeating the same balance must not signal a change again, hence the single count for two
    // messages.
    handlers.protocol->handleResourceBalanceMessage(balance);
    EXPECT_EQ(handlers.storage->unspentSkillPoints(), 37);
    EXPECT_EQ(changed.count(), 1);

    // Both amount fields are set to 5, so the stored 37 would be lost whichever of them the
    // handler took for a foreign resource.
    balance.set_resource_type(static_cast<pp::EResource>(70));
    balance.set_signed_amount(5);
    balance.set_amount(5);
    handlers.protocol->handleResourceBalanceMessage(balance);
    EXPECT_EQ(handlers.storage->unspentSkillPoints(), 37);
}

TEST(SkillWheelProtocolHandler, TheCyclopediaRequestAsksForTheSkillWheelData)
{
    TSkillWheelHandlers handlers;
    std::vector<pp::GameclientMessageOpenCyclopediaCharacterInfo> sent;
    QObject::connect(handlers.protocol.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillGridViaCyclopedia,
        [&](const pp::GameclientMessageOpenCyclopediaCharacterInfo& message) { sent.push_back(message); });
    handlers.protocol->requestSkillGridViaCyclopedia(77);
    ASSERT_EQ(sent.size(), 1u);
    const auto& message = sent[0];
    EXPECT_EQ(message.character_id(), 77u);
    EXPECT_EQ(message.data_type(), pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL);
}

TEST(SkillWheelGameActionHandler, TheOwnWheelNeedsLevelFiftyOneAndAPromotion)
{
    // Level 50 is refused despite the promotion and level 51 without one. The second row fails on
    // level and vocation alike yet expects 306, so the vocation is looked at before the level.
    const struct {
        uint16_t level;
        bool promoted;
        uint8_t vocation;
        std::vector<int32_t> published;
        std::vector<uint32_t> requested;
    } cases[] {
        { 50, true, 1, { 307 }, {} },
        { 50, true, 0, { 306 }, {} },
        { 51, false, 2, { 307 }, {} },
        { 51, true, 2, {}, { playerId } },
    };
    for (const auto& c : cases) {
        TSkillWheelHandlers handlers;
        handlers.playerData->setLevel(c.level);
        handlers.playerData->setBasicDataFlag6(c.promoted);
        handlers.playerData->setVocation(c.vocation);
        handlers.actions->handleGameAction(std::make_shared<input::TGameActionSimple>(309));
        EXPECT_EQ(handlers.published, c.published) << c.level << " " << c.promoted;
        EXPECT_EQ(handlers.requested, c.requested) << c.level << " " << c.promoted;
        // The own creature through the inspection's action behaves alike.
        handlers.published.clear();
        handlers.requested.clear();
        handlers.actions->handleGameAction(std::make_shared<input::TGameActionCreature>(308, playerId));
        EXPECT_EQ(handlers.published, c.published);
        EXPECT_EQ(handlers.requested, c.requested);
    }
}

TEST(SkillWheelGameActionHandler, AnotherPlayersWheelIsRequestedAtOnceAndNothingBeforeThePlayerIsKnown)
{
    TSkillWheelHandlers handlers;
    // Level and promotion have not been set, yet the request goes out: those conditions apply to
    // the player's own wheel.
    handlers.actions->handleGameAction(std::make_shared<input::TGameActionCreature>(308, 0x10000099));
    EXPECT_EQ(handlers.requested, (std::vector<uint32_t> { 0x10000099 }));

    handlers.playerData->setLevel(80);
    handlers.playerData->setBasicDataFlag6(true);
    // An empty pointer leaves the handler without a player. Level 80 and the promotion would meet
    // both conditions, but the action now neither requests nor publishes, and the one request
    // counted below is the earlier one.
    handlers.actions->onPlayerCreatureAddedToCreatureStorage({});
    handlers.actions->handleGameAction(std::make_shared<input::TGameActionSimple>(309));
    EXPECT_EQ(handlers.requested.size(), 1u);
    EXPECT_TRUE(handlers.published.empty());
    // A null action must be ignored; returning without a crash is the whole check.
    handlers.actions->handleGameAction({});
}

TEST(SkillWheelGameActionHandler, SavingSendsTheThirtySixPointsInTileOrder)
{
    TSkillWheelHandlers handlers;
    std::vector<pp::GameclientMessageApplySkillGrid> sent;
    QObject::connect(handlers.protocol.get(), &TSkillWheelProtocolMessageHandler::sendApplySkillGrid,
        [&](const pp::GameclientMessageApplySkillGrid& message) { sent.push_back(message); });
    std::array<uint32_t, 36> points {};
    // The values 100 to 135 are all different, so the comparison below catches a swapped tile as
    // well as a missing one.
    std::iota(points.begin(), points.end(), 100u);
    handlers.actions->handleGameAction(std::make_shared<input::TGameActionSaveSkillWheel>(points));
    ASSERT_EQ(sent.size(), 1u);
    const auto& message = sent[0];
    EXPECT_EQ(std::vector<uint32_t>(message.tile_points().begin(), message.tile_points().end()),
        std::vector<uint32_t>(points.begin(), points.end()));
}

} // namespace quarn::skillwheel
