/*
 * Checks that making a chat text action publishes one numeric sound through the process-wide sound
 * helper service, and that the actions keep the values they were given. The first test walks a
 * table of factories, listens to the service only while one action is constructed, and then
 * unwraps what was published down to the effect id. The other tests need no listener, as they only
 * read getters.
 */
#include "input/GameActionTypeCatalogue.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundHelperService.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using quarn::qmlcomponents::TSoundHelperService;

TEST(TGameActionSendChatMessage, EveryChatTextActionPlaysTheMessageSentSoundWhenMade)
{
    struct TChatTextCase {
        const char* className;
        // A factory and not a finished action, because the sound is published during construction:
        // an action built along with the table would have played before the listener was
        // connected.
        std::function<std::shared_ptr<quarn::input::TGameActionSendChatMessage>()> make;
        int32_t type;
    };
    const std::vector<TChatTextCase> cases {
        { "TGameActionSendChatMessage",
            [] { return std::make_shared<quarn::input::TGameActionSendChatMessage>("all hands"); }, 200 },
        { "TGameActionSendChatMessageToNpc",
            [] {
                return std::make_shared<quarn::input::TGameActionSendChatMessageToNpc>("all hands", "Orla Denn", 48);
            },
            203 },
        { "TGameActionSendChatMessageWithSpeechVolume",
            [] {
                return std::make_shared<quarn::input::TGameActionSendChatMessageWithSpeechVolume>(
                    "all hands", quarn::chat::ESpeechVolume::Yell);
            },
            199 },
        { "TGameActionSendChatMessageWithChannelID",
            [] {
                return std::make_shared<quarn::input::TGameActionSendChatMessageWithChannelID>("all hands", 5, true);
            },
            201 },
        { "TGameActionSendChatMessageWithRecipient",
            [] {
                return std::make_shared<quarn::input::TGameActionSendChatMessageWithRecipient>(
                    "all hands", "Tamsin Rook", "Orla Denn", 48, 1);
            },
            202 },
    };
    for (const TChatTextCase& chatText : cases) {
        SCOPED_TRACE(chatText.className);
        std::vector<std::shared_ptr<quarn::input::IGameAction>> sounds;
        // The service is shared by the whole process and outlives this pass, while the lambda
        // refers to a vector local to it. The connection has no context object that would end it,
        // so it is kept to be cut by hand.
        const QMetaObject::Connection heard
            = QObject::connect(quarn::qmlcomponents::getSoundHelperServiceInstance().get(),
                &TSoundHelperService::publishGameAction,
                [&](std::shared_ptr<quarn::input::IGameAction> action) { sounds.push_back(action); });

        const auto action = chatText.make();
        // Cut straight after construction, so that only sounds of the constructor are counted, and
        // before the assertions below, which can leave the function and destroy the vector.
        QObject::disconnect(heard);

        EXPECT_EQ(action->getType(), chatText.type);
        // The type code is led back through the catalogue to a class name, so code and name must
        // belong to the same row: 203 has to give TGameActionSendChatMessageToNpc.
        EXPECT_STREQ(quarn::input::findGameActionType(chatText.type)->className, chatText.className);
        EXPECT_EQ(action->getText(), "all hands");
        ASSERT_EQ(sounds.size(), 1u);
        const auto trigger = std::dynamic_pointer_cast<quarn::sound::TGameActionSoundTrigger>(sounds.front());
        ASSERT_TRUE(trigger);
        // get_if answers null when the trigger holds another kind of data, such as a window state.
        // The pointer leads into the trigger, which stays alive to the end of the pass.
        const auto* numeric = std::get_if<quarn::sound::TNumericSound>(&trigger->getSoundTriggerData());
        ASSERT_TRUE(numeric);
        EXPECT_EQ(numeric->numericSoundEffectId, TSoundHelperService::SEND_CHAT_MESSAGE);
    }
}

TEST(TGameActionSendChatMessage, TheTalkActionsKeepWhatTheSendingNeeds)
{
    const quarn::input::TGameActionSendChatMessageWithSpeechVolume whisper("psst", quarn::chat::ESpeechVolume::Whisper);
    EXPECT_EQ(whisper.getSpeechVolume(), quarn::chat::ESpeechVolume::Whisper);
    // 65535 is the largest unsigned 16-bit value; kept in a signed 16-bit field it would come back
    // as -1.
    const quarn::input::TGameActionSendChatMessageWithChannelID channelText("hi", 65535, false);
    EXPECT_EQ(channelText.getChannelID(), 65535);
    EXPECT_FALSE(channelText.isGamemasterMessage());
    // The two names differ, so swapping recipient and own name would show, and a level of 300
    // would come back as 44 from an 8-bit field.
    const quarn::input::TGameActionSendChatMessageWithRecipient message("hi", "Tamsin Rook", "Orla Denn", 300, 0);
    EXPECT_EQ(message.getRecipient(), "Tamsin Rook");
    EXPECT_EQ(message.getOwnName(), "Orla Denn");
    EXPECT_EQ(message.getOwnLevel(), 300);
    EXPECT_EQ(message.getPrivateMessageKind(), 0);
}

TEST(TGameActionSendChatMessage, AnNpcTextKeepsTheSpeakersNameAndLevel)
{
    const quarn::input::TGameActionSendChatMessageToNpc action("trade", "Orla Denn", 65535);
    EXPECT_EQ(action.getOwnName(), "Orla Denn");
    EXPECT_EQ(action.getOwnLevel(), 65535);
}

} // namespace
