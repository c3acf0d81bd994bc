/*
 * Checks that chat channel actions report the code and the channel they were built with, and that
 * the action type catalogue names the matching class for each code. The action that opens a
 * private conversation is held through the general interface and cast, which shows that code
 * handling chat channel actions can read its channel without knowing the special class.
 */
#include "chat/TGameActionChatChannel.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/GameActionTypeCatalogue.h"

#include <gtest/gtest.h>

using namespace quarn::chat;
using quarn::input::findGameActionType;
using quarn::input::IGameAction;
using quarn::input::TGameActionChatChannel;
using quarn::input::TGameActionOpenMessageToChatChannel;

namespace {

// Code 44 is left out of the list because the catalogue gives it to the class of the next test.
TEST(TGameActionChatChannel, AnswersEachCodeItCarriesAndKeepsItsChannel)
{
    // Open, close, clear, server messages on and off, mute, unmute and the secondary chat.
    for (int32_t code : { 43, 45, 47, 48, 49, 50, 51, 52, 53, 54 }) {
        const auto identifier = makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade"));
        const TGameActionChatChannel action(code, identifier);
        EXPECT_EQ(action.getType(), code);
        // Compares pointers, so the action must return the very identifier it was given and not an
        // equal one.
        EXPECT_EQ(action.getChatChannelIdentifier(), identifier) << code;
        EXPECT_FALSE(action.allowedWhileDialogOpen()) << code;
        const auto* row = findGameActionType(code);
        // Stops the test on an unknown code, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << code;
        EXPECT_STREQ(row->className, "TGameActionChatChannel") << code;
    }
}

TEST(TGameActionOpenMessageToChatChannel, IsAChatChannelActionNamingThePrivateConversation)
{
    const std::shared_ptr<IGameAction> action = std::make_shared<TGameActionOpenMessageToChatChannel>("Hugo Wolf");
    EXPECT_EQ(action->getType(), 44);
    const auto* row = findGameActionType(action->getType());
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->className, "TGameActionOpenMessageToChatChannel");

    const auto channelAction = std::dynamic_pointer_cast<TGameActionChatChannel>(action);
    ASSERT_NE(channelAction, nullptr);
    const auto& identifier = channelAction->getChatChannelIdentifier();
    ASSERT_NE(identifier, nullptr);
    EXPECT_EQ(identifier->getKind(), EChatChannelIdentifierKind::MessageTo);
    EXPECT_EQ(identifier->getChannelName(), "Hugo Wolf");
    EXPECT_TRUE(*identifier == *TMessageToChatChannelIdentifier::create("Hugo Wolf"));
}

} // namespace
