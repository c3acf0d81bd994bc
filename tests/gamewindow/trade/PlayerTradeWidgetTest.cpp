// The player trade widget on its real document: the two sides as the storage holds them, looks within each side's
// list only, and a reject that closes the widget with or without a session.
#include "gamewindow/trade/TPlayerTradeController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "gamewindow/trade/TPlayerTradeObject.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include "../sidebar/BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using namespace quarn::protobuf::protocol;

namespace {

// Sends both sides of a trade as protocol messages through the real handler into the storage, then
// reads them back through the widget and records the looks it sends. One stackable object type,
// registered in a small set of appearances built here, serves for every traded object. The fixture
// leaves the widget without a session, so a test decides whether it runs with one. Nothing waits
// on the event loop: an offer must show as soon as its message is handled.
constexpr uint16_t flintId = 7301; // stackable

// Holds a single object type with the cumulative flag, the kind whose objects carry a count. The
// data is serialised and loaded again because the manager takes its appearances as bytes; the
// sprite metadata stays empty.
std::shared_ptr<appearances::TAppearanceInstanceFactory> tradeFactory()
{
    protobuf::appearances::Appearances asset;
    auto* appearance = asset.add_object();
    appearance->set_id(flintId);
    appearance->mutable_flags()->set_cumulative(true);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// Extends the sidebar session with the player trade's storage and handler, handing out the same
// two objects on every call.
class TPlayerTradeSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override { return storage; }
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override
    {
        return handler;
    }

    // Has to stay above the handler: members are initialised in declaration order, and the handler
    // is built with this pointer. Sharing one storage is what lets the widget see the offers the
    // handler receives.
    std::shared_ptr<trade::TPlayerTradeStorage> storage = std::make_shared<trade::TPlayerTradeStorage>();
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> handler
        = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
            storage, tradeFactory(), std::make_shared<testsupport::TFakeClockService>());
};

class PlayerTradeWidget : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // Adds one object per count, in the order given; that position is the slot the widget later
    // reports and looks at.
    void ownOffer(std::initializer_list<uint32_t> counts)
    {
        GameserverMessageOwnOffer message;
        message.set_character_name("Tamsin");
        for (const uint32_t count : counts) {
            auto* object = message.add_objects();
            object->set_type_id(flintId);
            object->MutableExtension(cumulative_object)->set_count(count);
        }
        session->handler->handleOwnOfferMessage(message);
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TPlayerTradeSession> session = std::make_shared<TPlayerTradeSession>();
    TPlayerTradeController widget { window.contentItem(), &engine };
};

TEST_F(PlayerTradeWidget, WithoutASessionNamesAreUnknownAndRejectStillCloses)
{
    ASSERT_NE(widget.widgetQuickItem(), nullptr);
    // Only the beginning is compared, which leaves open what the text adds after it.
    EXPECT_TRUE(widget.ownName().startsWith("dummy_unknown"));
    EXPECT_TRUE(widget.tradePartnerName().startsWith("dummy_unknown"));
    EXPECT_TRUE(widget.ownOffer().isEmpty());
    // The close must be announced even though there is no handler to pass the reject on to.
    QSignalSpy closed(&widget, &TSidebarWidgetControllerBase::widgetClosed);
    widget.rejectTrade();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PlayerTradeWidget, ShowsBothSidesAndLooksOnlyWithinThem)
{
    widget.setGameSession(session);
    ownOffer({ 5, 1, 9 });
    GameserverMessageCounterOffer counter;
    counter.set_character_name("Brannoc");
    counter.add_objects()->set_type_id(flintId);
    session->handler->handleCounterOfferMessage(counter);
    ASSERT_EQ(widget.ownOffer().size(), 3);
    // Index 2 is the last of the counts 5, 1 and 9, so slot 2 with count 9 shows that the order
    // was kept.
    const auto* third = qobject_cast<trade::TPlayerTradeObject*>(widget.ownOffer()[2]);
    EXPECT_EQ(third->slotID(), 2u);
    EXPECT_EQ(third->appearanceID(), flintId);
    EXPECT_EQ(third->objectCount(), 9u);
    EXPECT_EQ(widget.tradePartnerName(), "Brannoc");
    EXPECT_EQ(widget.counterOffer().size(), 1);

    std::vector<GameclientMessageLookTrade> looks;
    session->handler->connect(session->handler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade,
        [&](const GameclientMessageLookTrade& message) { looks.push_back(message); });
    // Each index is just outside its list: 3 of three own objects, 1 of a single counter object,
    // and -1. Index 1 would be valid on the own side, so each side is checked against its own
    // length.
    widget.lookOwnTradeSide(3);
    widget.lookCounterOfferTradeSide(1);
    widget.lookOwnTradeSide(-1);
    EXPECT_TRUE(looks.empty());
    // The last valid index on each side; it goes into the message unchanged, counted from 0.
    widget.lookOwnTradeSide(2);
    widget.lookCounterOfferTradeSide(0);
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].side(), TRADE_SIDE_OWN_OFFER);
    EXPECT_EQ(looks[0].index(), 2u);
    EXPECT_EQ(looks[1].side(), TRADE_SIDE_COUNTER_OFFER);

    // A new own offer starts a new trade: the counter offer is empty until the partner offers again.
    ownOffer({ 2 });
    // One object, not four: a new own offer replaces the old list instead of adding to it.
    EXPECT_EQ(widget.ownOffer().size(), 1);
    EXPECT_TRUE(widget.counterOffer().isEmpty());
}

} // namespace
