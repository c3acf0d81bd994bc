/*
 * Checks which speech volume a message mode yields and what the factory for client-made chat lines
 * puts into an entry. The first test walks a range of mode numbers and expects either a volume or
 * an exception with an exact text. The second builds entries against a fake clock and compares
 * them field by field.
 */
#include "chat/session/MessageSpeechVolumes.h"
#include "chat/MessageColors.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

#include <map>

namespace quarn::chat::tests {

namespace {

TEST(MessageSpeechVolumes, OnlyTalkingModesHaveAVolume)
{
    const std::map<int, ESpeechVolume> volumes { { 1, ESpeechVolume::Say }, { 2, ESpeechVolume::Whisper },
        { 3, ESpeechVolume::Yell }, { 9, ESpeechVolume::Spell }, { 36, ESpeechVolume::Bark },
        { 37, ESpeechVolume::Bark }, { 52, ESpeechVolume::Bark }, { 53, ESpeechVolume::Bark } };
    // The range also covers modes without a volume: mode 2 must return Whisper, while mode 4 is
    // not in the map and must throw.
    for (int mode = 0; mode <= 56; ++mode) {
        SCOPED_TRACE(mode);
        const auto found = volumes.find(mode);
        if (found != volumes.end()) {
            EXPECT_EQ(getSpeechVolumeForMessageMode(static_cast<EChatmessageMode>(mode)), found->second);
            continue;
        }
        try {
            getSpeechVolumeForMessageMode(static_cast<EChatmessageMode>(mode));
            // Reached only when the call returns, so a mode that gains a volume without being
            // added to the map fails here.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(QString(error.what()), QString("EChatmessageMode %1 has no speech volume!").arg(mode));
        }
    }
}

TEST(TClientChatEntryFactory, ClientLinesArePlainWithTheirColourAndTheClocksTime)
{
    testsupport::TIdTranslator translator;
    const auto clock = std::make_shared<testsupport::TFakeClockService>(1709388309123LL * 1000000);
    const TClientChatEntryFactory factory(clock);
    struct TFactoryCase {
        TChatEntry entry;
        QString id;
        QColor colour;
    };
    const std::vector<TFactoryCase> cases {
        { factory.makeChannelClosedEntry(), "chat_channel_closed_message", messageColorError },
        { factory.makeTeamFinderChannelClosedEntry(), "chat_team_finder_channel_closed_message", messageColorError },
        { factory.makeHelpChannelIntroductionEntry(), "chat_help_channel_introduction", messageColorPlain },
        { factory.makeAdvertisingChannelIntroductionEntry(), "chat_advertising_channel_introduction",
            messageColorPlain },
    };
    for (const TFactoryCase& factoryCase : cases) {
        SCOPED_TRACE(factoryCase.id.toStdString());
        EXPECT_EQ(factoryCase.entry.type, EChatEntryType::Plain);
        // The placeholders must come through unfilled, as in "chat_channel_closed_message %1 %2
        // %3".
        EXPECT_EQ(factoryCase.entry.text, factoryCase.id + " %1 %2 %3");
        EXPECT_EQ(factoryCase.entry.colour, factoryCase.colour);
        // The entries were made before this reading, so equality relies on the fake clock standing
        // still in between.
        EXPECT_EQ(factoryCase.entry.timeStamp, clock->currentDateTime());
        EXPECT_TRUE(factoryCase.entry.speakerName.isEmpty());
    }
}

} // namespace

} // namespace quarn::chat::tests
