/*
 * Runs player trading through its two handlers, without a server. Trade messages are fed to the
 * protocol handler and checked by what they leave in the shared storage and by the signals they
 * raise. Trade actions are fed to the game action handler, which either sends the trade message at
 * once or keeps the object pending until a target is picked. The fixtures record what comes out,
 * so each test reads as input first, then the recorded signals, then the remaining state.
 */
#include "TradeTestAssets.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::trade::tests {
namespace {

using namespace protobuf::protocol;

// Works for the own and the counter offer message alike, as both have a character name and a list
// of objects. Each type id becomes one object with no other field set, so { tinHelmId, reedArrowId
// } gives an offer of size 2.
template <typename Message> Message offer(const char* name, std::initializer_list<uint16_t> types)
{
    Message message;
    message.set_character_name(name);
    for (uint16_t type : types)
        message.add_objects()->set_type_id(type);
    return message;
}

class PlayerTrade : public ::testing::Test {
protected:
    // Declared before the handler, which is built from it: members are initialised in the order of
    // declaration. The tests read this same storage to see what a message changed.
    std::shared_ptr<TPlayerTradeStorage> storage = std::make_shared<TPlayerTradeStorage>();
    TPlayerTradeProtocolMessageHandler handler { storage, makeTradeTestFactory(),
        std::make_shared<testsupport::TFakeClockService>() };
};

TEST_F(PlayerTrade, AnOwnOfferEmptiesTheCounterOfferAndACounterOfferKeepsTheOwnOne)
{
    // Watches both messages below, so the count of 1 means that the own and the counter offer
    // together ask for the widget once.
    QSignalSpy open(&handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    handler.handleOwnOfferMessage(offer<GameserverMessageOwnOffer>("Ysolde", { tinHelmId, reedArrowId }));
    handler.handleCounterOfferMessage(offer<GameserverMessageCounterOffer>("Brannoc", { clayJugId }));
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(storage->getOwnOffer().size(), 2u);
    EXPECT_EQ(storage->getCounterOffer().size(), 1u);
    EXPECT_EQ(storage->getTradePartnerName(), "Brannoc");
    // These spies start after the first two messages, so they count the effect of the third one
    // alone.
    QSignalSpy own(storage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(storage.get(), &TPlayerTradeStorage::counterOfferChanged);
    handler.handleOwnOfferMessage(offer<GameserverMessageOwnOffer>("Ysolde", { tinHelmId }));
    EXPECT_EQ(own.count(), 1);
    // The message holds own objects only, yet the counter side signals too, because a new own
    // offer throws away the one counter object and the partner's name.
    EXPECT_EQ(counter.count(), 1);
    EXPECT_TRUE(storage->getCounterOffer().empty());
    EXPECT_TRUE(storage->getTradePartnerName().isEmpty());
    EXPECT_EQ(storage->getOwnOffer()[0]->getAppearanceType().id, tinHelmId);
}

TEST_F(PlayerTrade, RejectAndCloseEmptyTheStorageSilently)
{
    handler.handleOwnOfferMessage(offer<GameserverMessageOwnOffer>("Ysolde", { tinHelmId }));
    // Created after the first offer, so that its signals stay out of the counts at the end of the
    // test.
    QSignalSpy own(storage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(storage.get(), &TPlayerTradeStorage::counterOfferChanged);
    QSignalSpy rejected(&handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade);
    handler.rejectTrade();
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_TRUE(storage->getOwnOffer().empty());
    EXPECT_TRUE(storage->getOwnName().isEmpty());
    // Fills the storage again, as closing an already empty trade would prove nothing. This is the
    // one step in the test that may raise the two offer signals.
    handler.handleOwnOfferMessage(offer<GameserverMessageOwnOffer>("Ysolde", { tinHelmId }));
    QSignalSpy close(&handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    handler.handleCloseTradeMessage({});
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(storage->getOwnOffer().empty());
    // The second own offer accounts for the single signal on each side. If rejecting or closing
    // also raised one, the count would be 2 or more.
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(counter.count(), 1);
}

TEST_F(PlayerTrade, LookAndInspectNameSideAndIndex)
{
    std::vector<GameclientMessageLookTrade> looks;
    std::vector<GameclientMessageInspectObject> inspections;
    // The lambdas hold references to the local vectors, so the handler must not emit these signals
    // after the test body has ended.
    handler.connect(&handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade,
        [&](const GameclientMessageLookTrade& message) { looks.push_back(message); });
    handler.connect(&handler, &TPlayerTradeProtocolMessageHandler::sendInspectObject,
        [&](const GameclientMessageInspectObject& message) { inspections.push_back(message); });
    // The index comes first and the side second: (2, 1) is index 2 of the counter offer, and (0,
    // 0) below is index 0 of the own offer.
    handler.lookAtTradeObject(2, 1);
    handler.inspectTradeObject(0, 0);
    // Sides other than 0 and 1 throw, above and below the range. The sizes checked next show that
    // nothing was sent before the throw.
    EXPECT_THROW(handler.lookAtTradeObject(0, 2), std::runtime_error);
    EXPECT_THROW(handler.inspectTradeObject(0, -1), std::runtime_error);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks[0].side(), TRADE_SIDE_COUNTER_OFFER);
    EXPECT_EQ(looks[0].index(), 2u);
    ASSERT_EQ(inspections.size(), 1u);
    EXPECT_EQ(inspections[0].location(), LOCATION_IDENTIFIER_SAFE_TRADE);
    EXPECT_EQ(inspections[0].trade_side(), TRADE_SIDE_OWN_OFFER);
    // Index 0 equals the field's default value, so reading it could not tell a set index from a
    // missing one. The presence check can.
    EXPECT_TRUE(inspections[0].has_trade_index());
}

class PlayerTradeStart : public ::testing::Test {
protected:
    // All members exist before this body runs, so the creatures can be stored and the signals
    // connected here although the members are declared further down.
    PlayerTradeStart()
    {
        // Each creature with the type the server names; only the own character is marked as the player's.
        const auto add = [this](uint32_t id, uint8_t type) { creatures->createCreature(id)->setCreatureType(type); };
        creatures->setPlayerId(ownId);
        add(ownId, creatures::TCreature::CreatureTypePlayer);
        add(partnerId, creatures::TCreature::CreatureTypePlayer);
        add(monsterId, creatures::TCreature::CreatureTypeMonster);
        add(npcId, creatures::TCreature::CreatureTypeNpc);
        // The connection is direct, so a returned action is handled while the handler is still
        // inside the call that published it. Without this loop a valid pick would end at the
        // published action and no trade message would be recorded.
        handler.connect(&handler, &TPlayerTradeGameActionHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                published.push_back(action);
                // A trade action with a partner comes back to the handler, as through the session's router.
                if (action->getType() == 144)
                    handler.handleGameAction(action);
            });
        handler.connect(&handler, &TPlayerTradeGameActionHandler::sendTradeObject,
            [this](const GameclientMessageTradeObject& message) { sent.push_back(message); });
    }

    // Creature id 0 stands for no partner yet, which makes the handler wait for a pick. The
    // location is the same for each action, so the tests tell objects apart by type id.
    std::shared_ptr<input::TGameActionPlayerTradeItem> tradeAction(uint16_t typeId, uint32_t creatureId = 0)
    {
        return std::make_shared<input::TGameActionPlayerTradeItem>(
            std::make_shared<input::TLocationContainerWithSlotGameActionContext>(3, 3, 0, 0),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId), creatureId);
    }

    // A null target stands for a selection that ended with nothing chosen.
    void pick(std::shared_ptr<input::IGameActionContext> target)
    {
        handler.handleGameAction(std::make_shared<input::TGameActionTargetSelected>(nullptr, std::move(target)));
    }

    static constexpr uint32_t ownId = 0x10000001;
    static constexpr uint32_t partnerId = 0x10000002;
    static constexpr uint32_t monsterId = 0x40000003;
    static constexpr uint32_t npcId = 0x80000004;
    testsupport::TIdTranslator translator;
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    // Must stay below the creature storage, which is passed to it on construction.
    TPlayerTradeGameActionHandler handler { creatures, std::make_shared<protocol::TGameActionContextHelper>() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<GameclientMessageTradeObject> sent;
};

TEST_F(PlayerTradeStart, ANamedPlayerIsAskedAtOnce)
{
    handler.handleGameAction(tradeAction(tinHelmId, partnerId));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].creature_id(), partnerId);
    EXPECT_EQ(sent[0].object().type_id(), tinHelmId);
    EXPECT_TRUE(sent[0].has_position());
    // With the partner already named there is no target to ask for, so no action is published on
    // the way.
    EXPECT_TRUE(published.empty());
}

TEST_F(PlayerTradeStart, OnlyAnotherPlayerIsAValidPick)
{
    struct TCase {
        const char* name;
        std::shared_ptr<input::IGameActionContext> target;
        bool sends;
    };
    // The unknown id looks like the two player ids but was not added to the storage, so it shows
    // that a pick needs a stored creature. The object on a field is no creature at all.
    const TCase cases[] {
        { "self", std::make_shared<input::TObjectCreatureGameActionContext>(ownId), false },
        { "monster", std::make_shared<input::TObjectCreatureGameActionContext>(monsterId), false },
        { "NPC", std::make_shared<input::TObjectCreatureGameActionContext>(npcId), false },
        { "unknown creature", std::make_shared<input::TObjectCreatureGameActionContext>(0x10000009), false },
        { "an object on a field", std::make_shared<input::TObjectApperanceTypeGameActionContext>(tinHelmId), false },
        { "nothing", nullptr, false },
        { "another player", std::make_shared<input::TObjectCreatureGameActionContext>(partnerId), true },
    };
    for (const TCase& test : cases) {
        published.clear();
        sent.clear();
        handler.handleGameAction(tradeAction(reedArrowId));
        // An offer without a partner publishes one action and leaves the object pending. The
        // assertion also guards the index access on the next line.
        ASSERT_EQ(published.size(), 1u) << test.name;
        EXPECT_EQ(published[0]->getType(), 77) << test.name;
        pick(test.target);
        EXPECT_EQ(sent.size(), test.sends ? 1u : 0u) << test.name;
        if (!test.sends) {
            ASSERT_EQ(published.size(), 2u) << test.name;
            // The second action is the answer to the bad pick. Its text is checked by the message
            // id it starts with, so the wording does not matter.
            const auto* status = dynamic_cast<const input::TGameActionSetStatusLine*>(published[1].get());
            ASSERT_TRUE(status) << test.name;
            EXPECT_TRUE(status->getText().startsWith("player_trade_select_player_to_trade")) << test.name;
        }
        // The pending object is forgotten in every case.
        sent.clear();
        // A valid partner is picked with no new offer before it. If a refused or completed pick
        // had left the object pending, this would send it.
        pick(std::make_shared<input::TObjectCreatureGameActionContext>(partnerId));
        EXPECT_TRUE(sent.empty()) << test.name;
    }
}

TEST_F(PlayerTradeStart, ASecondOfferReplacesThePendingObject)
{
    handler.handleGameAction(tradeAction(reedArrowId));
    handler.handleGameAction(tradeAction(clayJugId));
    // One pick after two offers sends one message with the clay jug. A queue would have sent the
    // reed arrow first or both.
    pick(std::make_shared<input::TObjectCreatureGameActionContext>(partnerId));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].object().type_id(), clayJugId);
}

} // namespace
} // namespace quarn::trade::tests
