/*
 * Feeds tutorial hint messages to the protocol handler and compares the action it publishes, if
 * there is one, with the hint id expected for each type.
 */
#include "input/TGameActionShowTutorialHint.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarn::tutorial::tests {
namespace {

TEST(TutorialHintMessages, HintTypesOneToSixShowHintsZeroToFiveAndOthersNothing)
{
    struct THintMessageCase {
        uint32_t hintType;
        // Empty when the message must publish nothing.
        std::optional<int32_t> shown;
    };
    // The ids shift down by one, so type 6 shows hint 5. 0 and 7 lie just outside the range;
    // 0xFFFFFFFF would be -1 as a signed number.
    const std::vector<THintMessageCase> cases { { 0, std::nullopt }, { 1, 0 }, { 2, 1 }, { 6, 5 }, { 7, std::nullopt },
        { 0xFFFFFFFFu, std::nullopt } };
    TTutorialProtocolMessageHandler handler;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&handler, &TTutorialProtocolMessageHandler::publishGameAction,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });

    for (const THintMessageCase& message : cases) {
        SCOPED_TRACE(message.hintType);
        // Handler and list are shared by the cases, so each one starts empty.
        published.clear();
        protobuf::protocol::GameserverMessageTutorialHint hint;
        hint.set_hint_id(message.hintType);

        handler.handleTutorialHintMessage(hint);

        if (!message.shown) {
            EXPECT_TRUE(published.empty());
            continue;
        }
        ASSERT_EQ(published.size(), 1u);
        const auto shown = std::dynamic_pointer_cast<input::TGameActionShowTutorialHint>(published.front());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getType(), 197);
        EXPECT_EQ(shown->getHintId(), *message.shown);
    }
}

} // namespace
} // namespace quarn::tutorial::tests
