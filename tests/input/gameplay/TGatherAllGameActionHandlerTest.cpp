// Gather all: one request with the object and its place.
#include "input/gameplay/TGatherAllGameActionHandler.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionSimple.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"
#include "protocol/TGameActionContextHelper.h"

#include <gtest/gtest.h>

using namespace quarn::input;

TEST(GatherAllHandler, OneRequestWithBothFields)
{
    // The request passes through two objects: the action handler hands the contexts on, and the
    // protocol handler builds the message and emits it.
    auto protocolHandler = std::make_shared<TGatherAllProtocolMessageHandler>(
        std::make_shared<quarn::protocol::TGameActionContextHelper>());
    TGatherAllGameActionHandler handler(protocolHandler);
    std::vector<quarn::protobuf::protocol::GameclientMessageGatherAll> sent;
    QObject::connect(protocolHandler.get(), &TGatherAllProtocolMessageHandler::sendGatherAll,
        [&sent](const quarn::protobuf::protocol::GameclientMessageGatherAll& message) { sent.push_back(message); });

    // Actions of another class are ignored, here with two different codes, and so is a null
    // action.
    handler.handleGameAction(std::make_shared<TGameActionSimple>(304));
    handler.handleGameAction(std::make_shared<TGameActionSimple>(303));
    handler.handleGameAction(nullptr);
    EXPECT_TRUE(sent.empty());

    handler.handleGameAction(
        std::make_shared<TGameActionGatherAll>(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                                                   quarn::worldmap::TWorldMapCoordinate { 32010, 31990, 8 }, 1),
            std::make_shared<TObjectApperanceTypeGameActionContext>(19250)));
    // Stops the test when no request came, since sent[0] below would otherwise read past the end.
    ASSERT_EQ(sent.size(), 1u);
    // An unset protobuf submessage reads as its defaults, so presence is tested apart from the
    // values.
    ASSERT_TRUE(sent[0].has_object_identifier());
    ASSERT_TRUE(sent[0].has_object_position());
    EXPECT_EQ(sent[0].object_identifier().type_id(), 19250u);
    // The place travels as a world map position, with the coordinate nested inside it and the
    // stack position beside the coordinate.
    const auto& field = sent[0].object_position().worldmap();
    EXPECT_EQ(field.coordinate().x(), 32010u);
    EXPECT_EQ(field.coordinate().y(), 31990u);
    EXPECT_EQ(field.coordinate().z(), 8u);
    EXPECT_EQ(field.stack_position(), 1u);
}
