// The server's screenshot events become automatic-screenshot requests; unknown ones are dropped.
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarn {
namespace {

TEST(ScreenshotProtocolMessageHandlerTest, KnownEventsBecomeTheirKindAndUnknownOnesAreLoggedAndIgnored)
{
    screenshot::TScreenshotProtocolMessageHandler handler;
    std::vector<int> kinds;
    QObject::connect(&handler, &screenshot::TScreenshotProtocolMessageHandler::publishGameAction,
        [&](const std::shared_ptr<input::IGameAction>& action) {
            // The cast below is unchecked, so the type is tested first; a failed ASSERT returns
            // from this lambda and the wrong action is never cast.
            ASSERT_EQ(action->getType(), 267);
            kinds.push_back(static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*action).getEventId());
        });

    for (int value = 1; value <= 13; ++value) {
        protobuf::protocol::GameserverMessageScreenshotEvent message;
        message.set_event(static_cast<protobuf::protocol::EScreenshotEvent>(value));
        handler.handleScreenshotEventMessage(message);
    }
    std::vector<int> expected;
    for (int value = 1; value <= 13; ++value)
        expected.push_back(value);
    EXPECT_EQ(kinds, expected);

    // Values outside the enumeration arrive as an unset field; a missing field looks the same.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    // 0x08 introduces field 1 as a varint: 14 is one past the last known event, 13, and 0 lies
    // below the first. The explicit length 2 keeps the second string's zero byte, which would
    // otherwise end the literal.
    for (const std::string& bytes : { std::string("\x08\x0e", 2), std::string("\x08\x00", 2), std::string() }) {
        protobuf::protocol::GameserverMessageScreenshotEvent message;
        ASSERT_TRUE(message.ParseFromString(bytes));
        EXPECT_NO_THROW(handler.handleScreenshotEventMessage(message));
    }
    EXPECT_EQ(kinds.size(), 13u);
    // The collector starts after the thirteen known events, so its three warnings belong to these
    // three messages alone.
    EXPECT_EQ(warnings.messages().size(), 3);
}

} // namespace
} // namespace quarn
