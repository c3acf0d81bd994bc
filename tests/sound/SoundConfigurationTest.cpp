/*
 * Checks how TSoundConfiguration turns a sound type, a chat channel and a source into an enabled
 * flag and a volume. The answers depend on a TClientOptions object shared with the test, on a
 * process-wide engine flag and, for chat messages, on the muted channels of the game session.
 * Cases start from options that are all off at volume 100, switch on what they name and query
 * again, so a changed answer can be traced to that option. The last tests cover the change signal
 * and the process-wide values that construction writes.
 */
#include "chat/IMutedChatChannels.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "config/SoundEngineState.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "sound/TSoundConfiguration.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::sound::tests {

using config::EClientOption;
using namespace protobuf::sound;

namespace {

// Every sound option switched off and every volume at 100, so that each case turns on only what it names.
std::shared_ptr<config::TClientOptions> silentOptions()
{
    auto options = std::make_shared<config::TClientOptions>();
    // The walk relies on the order of EClientOption: the ambience volume has to stay the first
    // sound option and the VIP switch the last. An option placed outside these two keeps its
    // default value and could leak into the cases.
    for (int id = static_cast<int>(EClientOption::SoundAmbienceVolume);
         id <= static_cast<int>(EClientOption::SoundVipEnabled); ++id) {
        const auto option = static_cast<EClientOption>(id);
        // Volumes are integer options and are listed one by one; whatever is not listed is set as
        // a switch. A new integer option within the range therefore needs its own case label here.
        switch (option) {
        case EClientOption::SoundAmbienceVolume:
        case EClientOption::SoundBattleCreaturesVolume:
        case EClientOption::SoundBattleOthersVolume:
        case EClientOption::SoundBattleOwnVolume:
        case EClientOption::SoundEventsVolume:
        case EClientOption::SoundItemsVolume:
        case EClientOption::SoundMasterVolume:
        case EClientOption::SoundMasterVolumeOld:
        case EClientOption::SoundMusicVolume:
        case EClientOption::SoundUiVolume:
            options->setIntOption(option, 100);
            break;
        default:
            options->setBoolOption(option, false);
        }
    }
    return options;
}

// Shares one options object between the test and the configuration, so a value set in the test
// body counts in the next query.
class SoundConfiguration : public ::testing::Test {
protected:
    // Runs after the members are built, so the flag is on whatever constructing the configuration
    // did to it.
    void SetUp() override { config::setSoundEngineInitialized(true); }
    // The flag belongs to the process, not to the fixture; left on, it would carry over into the
    // next test.
    void TearDown() override { config::setSoundEngineInitialized(false); }

    std::shared_ptr<config::TClientOptions> options = silentOptions();
    // Declared after options because it is initialised from it.
    TSoundConfiguration configuration { TSoundSettings {}, options };
};

} // namespace

// Each category gets its own volume, so the number in an expected result tells which category was
// chosen: 80, 60 and 40 for the battle sounds of own, others and creatures, 30 items, 20 UI, 10
// ambience, 90 events. A result of 100 means that no category applied.
TEST_F(SoundConfiguration, CategoryFollowsTypeSourceAndItsOptions)
{
    options->setIntOption(EClientOption::SoundBattleOwnVolume, 80);
    options->setIntOption(EClientOption::SoundBattleOthersVolume, 60);
    options->setIntOption(EClientOption::SoundBattleCreaturesVolume, 40);
    options->setIntOption(EClientOption::SoundItemsVolume, 30);
    options->setIntOption(EClientOption::SoundUiVolume, 20);
    options->setIntOption(EClientOption::SoundAmbienceVolume, 10);
    options->setIntOption(EClientOption::SoundEventsVolume, 90);
    const auto own = ESoundSourceKind::Own;
    const auto others = ESoundSourceKind::Others;
    const auto creatures = ESoundSourceKind::Creatures;
    // A spell from this source finds no battle category and passes as { true, 100 }. A creature
    // attack does not look at the source and still lands in the creatures category at 40.
    const auto unknown = static_cast<ESoundSourceKind>(0);
    // An own attack spell needs two switches at once, the one for spells and the one for attack
    // spells; either alone gives { false, 80 }. A spell cast by a creature needs just the attacks
    // switch. Noise and death of creatures share one switch whatever the source. A whisper without
    // an open chat also needs the general chat switch. Type 42, unknown to the configuration, is
    // treated like the unknown type: enabled at 100.
    const struct {
        ENumericSoundType type;
        ESoundSourceKind source;
        // Switched on before the query and off again after it.
        std::vector<EClientOption> enabledOptions;
        TSoundCategorySettings expected;
    } cases[] = {
        { NUMERIC_SOUND_TYPE_UNKNOWN, own, {}, { true, 100 } },
        { NUMERIC_SOUND_TYPE_SPELL_ATTACK, own, { EClientOption::SoundBattleOwnSpellsEnabled }, { false, 80 } },
        { NUMERIC_SOUND_TYPE_SPELL_ATTACK, own,
            { EClientOption::SoundBattleOwnSpellsEnabled, EClientOption::SoundBattleOwnAttackSpellsEnabled },
            { true, 80 } },
        { NUMERIC_SOUND_TYPE_SPELL_ATTACK, own, { EClientOption::SoundBattleOwnAttackSpellsEnabled }, { false, 80 } },
        { NUMERIC_SOUND_TYPE_SPELL_HEALING, others,
            { EClientOption::SoundBattleOthersSpellsEnabled, EClientOption::SoundBattleOthersHealingSpellsEnabled },
            { true, 60 } },
        { NUMERIC_SOUND_TYPE_SPELL_SUPPORT, others,
            { EClientOption::SoundBattleOthersSpellsEnabled, EClientOption::SoundBattleOthersHealingSpellsEnabled },
            { false, 60 } },
        { NUMERIC_SOUND_TYPE_SPELL_SUPPORT, creatures, { EClientOption::SoundBattleCreaturesAttacksEnabled },
            { true, 40 } },
        { NUMERIC_SOUND_TYPE_SPELL_ATTACK, unknown, {}, { true, 100 } },
        { NUMERIC_SOUND_TYPE_WEAPON_ATTACK, own, { EClientOption::SoundBattleOwnWeaponsEnabled }, { true, 80 } },
        { NUMERIC_SOUND_TYPE_WEAPON_ATTACK, others, { EClientOption::SoundBattleOwnWeaponsEnabled }, { false, 60 } },
        { NUMERIC_SOUND_TYPE_WEAPON_ATTACK, others, { EClientOption::SoundBattleOthersWeaponsEnabled }, { true, 60 } },
        { NUMERIC_SOUND_TYPE_CREATURE_NOISE, own, { EClientOption::SoundBattleCreaturesNoisesEnabled }, { true, 40 } },
        { NUMERIC_SOUND_TYPE_CREATURE_DEATH, others, { EClientOption::SoundBattleCreaturesNoisesEnabled },
            { false, 40 } },
        { NUMERIC_SOUND_TYPE_CREATURE_ATTACK, unknown, { EClientOption::SoundBattleCreaturesAttacksEnabled },
            { true, 40 } },
        { NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, own, {}, { true, 10 } },
        { NUMERIC_SOUND_TYPE_FOOD_AND_DRINK, own, { EClientOption::SoundEatingEnabled }, { true, 30 } },
        { NUMERIC_SOUND_TYPE_ITEM_MOVEMENT, own, { EClientOption::SoundEatingEnabled }, { false, 30 } },
        { NUMERIC_SOUND_TYPE_EVENT, own, {}, { true, 90 } },
        { NUMERIC_SOUND_TYPE_UI, own, {}, { false, 20 } },
        { NUMERIC_SOUND_TYPE_UI, own, { EClientOption::SoundUiInteractionsEnabled }, { true, 20 } },
        { NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT, own, { EClientOption::SoundPrivateMessagesWithoutTabEnabled },
            { false, 20 } },
        { NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT, own,
            { EClientOption::SoundChatEnabled, EClientOption::SoundPrivateMessagesWithoutTabEnabled }, { true, 20 } },
        { NUMERIC_SOUND_TYPE_PARTY, own, { EClientOption::SoundPartyEnabled }, { true, 20 } },
        { NUMERIC_SOUND_TYPE_VIP_LIST, own, { EClientOption::SoundVipEnabled }, { true, 20 } },
        { NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT, own, { EClientOption::SoundRaidMessagesEnabled }, { true, 20 } },
        { NUMERIC_SOUND_TYPE_SERVER_MESSAGE, own, { EClientOption::SoundRaidMessagesEnabled }, { false, 20 } },
        { NUMERIC_SOUND_TYPE_SPELL_GENERIC, own,
            { EClientOption::SoundBattleOwnSpellsEnabled, EClientOption::SoundBattleOwnSupportSpellsEnabled },
            { true, 80 } },
        { NUMERIC_SOUND_TYPE_SPELL_GENERIC, others, { EClientOption::SoundBattleOthersHealingSpellsEnabled },
            { false, 60 } },
        { static_cast<ENumericSoundType>(42), own, {}, { true, 100 } },
    };
    for (const auto& c : cases) {
        for (const auto option : c.enabledOptions)
            options->setBoolOption(option, true);
        // Compares flag and volume together. A switched-off category still reports its volume, as
        // { false, 80 } does for own spells.
        EXPECT_EQ(configuration.soundSettingsFor(c.type, {}, c.source), c.expected)
            << "type " << c.type << " source " << static_cast<int>(c.source);
        // Goes back to the silent state; otherwise the switches of one case would also enable the
        // sounds of the next. The check above does not end the test when it fails, so this step is
        // reached in that case too.
        for (const auto option : c.enabledOptions)
            options->setBoolOption(option, false);
    }
}

// The effective volume is category times master over 100, rounded down: music 50 * 60 / 100 = 30,
// ambience 33 * 60 / 100 = 19.8, which becomes 19. The UI volume was left at 100 and so equals the
// master volume.
TEST_F(SoundConfiguration, EffectiveVolumeScalesByTheMasterVolume)
{
    options->setIntOption(EClientOption::SoundMasterVolume, 60);
    options->setIntOption(EClientOption::SoundMusicVolume, 50);
    options->setIntOption(EClientOption::SoundAmbienceVolume, 33);
    EXPECT_EQ(configuration.masterVolume(), 60);
    EXPECT_EQ(configuration.musicVolume(), 30);
    EXPECT_EQ(configuration.ambienceVolume(), 19);
    EXPECT_EQ(configuration.uiVolume(), 60);
}

// All four switches that matter here are on or absent, so the zero master volume is what turns
// event, UI and music off.
TEST_F(SoundConfiguration, MasterVolumeZeroSilencesEverythingAndTurnsOffEventAndUiSounds)
{
    options->setIntOption(EClientOption::SoundMasterVolume, 0);
    options->setBoolOption(EClientOption::SoundUiInteractionsEnabled, true);
    options->setBoolOption(EClientOption::SoundAnthemEnabled, true);
    options->setBoolOption(EClientOption::SoundEatingEnabled, true);
    EXPECT_EQ(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_EVENT, {}, ESoundSourceKind::Own),
        (TSoundCategorySettings { false, 0 }));
    EXPECT_EQ(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_UI, {}, ESoundSourceKind::Own),
        (TSoundCategorySettings { false, 0 }));
    // Eating keeps its enabled flag and just drops to volume 0: a zero master volume clears the
    // flag for some categories, not for this one. Code that tests the flag alone would still start
    // such a sound.
    EXPECT_EQ(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_FOOD_AND_DRINK, {}, ESoundSourceKind::Own),
        (TSoundCategorySettings { true, 0 }));
    EXPECT_FALSE(configuration.isMusicEnabled());
}

// The first check proves that music is on while the engine flag is set, so the next ones show the
// effect of the flag and not of an option.
TEST_F(SoundConfiguration, WithoutAnEngineMusicEventAndUiSoundsAreOff)
{
    options->setBoolOption(EClientOption::SoundUiInteractionsEnabled, true);
    options->setBoolOption(EClientOption::SoundAnthemEnabled, true);
    EXPECT_TRUE(configuration.isMusicEnabled());
    config::setSoundEngineInitialized(false);
    EXPECT_FALSE(configuration.isMusicEnabled());
    EXPECT_FALSE(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_EVENT, {}, ESoundSourceKind::Own).enabled);
    EXPECT_FALSE(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_UI, {}, ESoundSourceKind::Own).enabled);
    // The ambience category does not look at the engine flag and stays enabled.
    EXPECT_TRUE(configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, {}, ESoundSourceKind::Own).enabled);
}

TEST_F(SoundConfiguration, ChatMessagesFollowTheirChannel)
{
    using namespace chat;
    // The name is the same for every id, so the number alone can decide the category.
    const auto byId = [](uint16_t id) -> TSoundChatChannel {
        return std::make_shared<TChannelIDChatChannelIdentifier>(id, QStringLiteral("channel"));
    };
    // The switches that a chat message may depend on. SoundChatEnabled is left out because it
    // rules over all of them and is set separately in the loop.
    const std::vector<EClientOption> channelOptions { EClientOption::SoundGlobalMessagesEnabled,
        EClientOption::SoundPrivateMessagesEnabled, EClientOption::SoundGuildMessagesEnabled,
        EClientOption::SoundTeamFinderMessagesEnabled, EClientOption::SoundPartyMessagesEnabled,
        EClientOption::SoundNpcMessagesEnabled, EClientOption::SoundPrivateMessagesWithoutTabEnabled };
    // The ids are tested on both sides of each border: 0 to 9 global, 10 to 9999 private, 10000 to
    // 19999 guild, 20000 to 29999 team finder, 30000 to 65533 party. 65534 and 65535 belong to no
    // range. Channels without a number are decided by their kind.
    const struct {
        TSoundChatChannel channel;
        // The switch without which the channel is silent. Empty means that the channel makes no
        // sound even with every switch on, as for the server log or a null identifier.
        std::optional<EClientOption> deciding;
    } cases[] = {
        { TSoundChatChannel {}, std::nullopt },
        { std::shared_ptr<TChatChannelIdentifierBase> {}, std::nullopt },
        { byId(0), EClientOption::SoundGlobalMessagesEnabled },
        { byId(9), EClientOption::SoundGlobalMessagesEnabled },
        { byId(10), EClientOption::SoundPrivateMessagesEnabled },
        { byId(9999), EClientOption::SoundPrivateMessagesEnabled },
        { byId(10000), EClientOption::SoundGuildMessagesEnabled },
        { byId(19999), EClientOption::SoundGuildMessagesEnabled },
        { byId(20000), EClientOption::SoundTeamFinderMessagesEnabled },
        { byId(29999), EClientOption::SoundTeamFinderMessagesEnabled },
        { byId(30000), EClientOption::SoundPartyMessagesEnabled },
        { byId(65533), EClientOption::SoundPartyMessagesEnabled },
        { byId(65534), std::nullopt },
        { byId(65535), std::nullopt },
        { makeSharedLocalChatChannelIdentifier(), EClientOption::SoundPrivateMessagesWithoutTabEnabled },
        { makeSharedNpcChatChannelIdentifier(), EClientOption::SoundNpcMessagesEnabled },
        { TMessageToChatChannelIdentifier::create(QStringLiteral("Orvenna")),
            EClientOption::SoundPrivateMessagesEnabled },
        { makeSharedServerLogChannelIdentifier(), std::nullopt },
        { TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Orvenna")), std::nullopt },
        { makeSharedLootChannelIdentifier(), std::nullopt },
        { makeSharedCharacterTrackingChannelIdentifier(), std::nullopt },
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        // Asks the configuration anew at each call, so the same lambda serves all three option
        // states below.
        const auto enabled = [&] {
            return configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_CHAT_MESSAGE, c.channel, ESoundSourceKind::Own)
                .enabled;
        };
        // Every option but the deciding one on: the sound stays off.
        options->setBoolOption(EClientOption::SoundChatEnabled, true);
        // Comparing with an empty optional is unequal for every option, so a channel without a
        // deciding switch has all of them on here and must be silent all the same.
        for (const auto option : channelOptions)
            options->setBoolOption(option, option != c.deciding);
        EXPECT_FALSE(enabled()) << "case " << index;
        for (const auto option : channelOptions)
            options->setBoolOption(option, true);
        // Turning on the deciding switch is the one difference from the step before. Both checks
        // together show that this switch is needed and that nothing else was missing.
        EXPECT_EQ(enabled(), c.deciding.has_value()) << "case " << index;
        // The chat switch rules over every channel.
        options->setBoolOption(EClientOption::SoundChatEnabled, false);
        EXPECT_FALSE(enabled()) << "case " << index;
    }
}

namespace {
// A chat channel storage that knows the channels of `muted` as muted.
class TMutedChannels : public chat::IMutedChatChannels {
public:
    // Compares the identifiers themselves and not the pointers, so two objects for one channel
    // match. A null identifier is never muted, but the call is still counted.
    bool isChatChannelMuted(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier) const override
    {
        // Counted before the search, so a query that finds nothing shows up as well.
        ++asked;
        for (const auto& channel : muted)
            if (identifier && *channel == *identifier)
                return true;
        return false;
    }

    std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>> muted;
    // Mutable because the interface method that counts is const.
    mutable int asked = 0;
};

class TMutingSession : public game::IGameSession {
public:
    // After channels.reset() this hands out a null pointer, which is how the test below gets a
    // session without a storage.
    std::shared_ptr<chat::IMutedChatChannels> getMutedChatChannels() const override { return channels; }
    std::shared_ptr<TMutedChannels> channels = std::make_shared<TMutedChannels>();
};
} // namespace

TEST_F(SoundConfiguration, AMutedChannelMakesNoSoundWhateverItsOptions)
{
    for (const auto option : { EClientOption::SoundChatEnabled, EClientOption::SoundGuildMessagesEnabled,
             EClientOption::SoundNpcMessagesEnabled })
        options->setBoolOption(option, true);
    // Id 10001 lies in the guild range, so the guild switch set above would let it sound.
    const TSoundChatChannel guild
        = std::make_shared<chat::TChannelIDChatChannelIdentifier>(10001, QStringLiteral("Lanterns"));
    const TSoundChatChannel npc = chat::makeSharedNpcChatChannelIdentifier();
    const auto enabled = [&](const TSoundChatChannel& channel) {
        return configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_CHAT_MESSAGE, channel, ESoundSourceKind::Own).enabled;
    };
    auto session = std::make_shared<TMutingSession>();
    // The same channel named by another identifier object is muted as well.
    session->channels->muted
        = { std::make_shared<chat::TChannelIDChatChannelIdentifier>(10001, QStringLiteral("Lanterns")) };
    // The muted list is already filled, but the configuration has not been given the session.
    EXPECT_TRUE(enabled(guild)) << "no session, no mute";
    configuration.setGameSession(session);
    EXPECT_FALSE(enabled(guild));
    // The mute holds for the listed channel; the NPC channel of the same session still sounds.
    EXPECT_TRUE(enabled(npc));
    // Only chat messages ask the chat.
    session->channels->asked = 0;
    // A party sound is asked for with the muted guild channel as argument. The counter was set
    // back just before, because the earlier chat queries had raised it.
    configuration.soundSettingsFor(NUMERIC_SOUND_TYPE_PARTY, guild, ESoundSourceKind::Own);
    EXPECT_EQ(session->channels->asked, 0);
    // Emptying the list takes effect at the next query without a signal: the configuration asks
    // the session each time and keeps no copy.
    session->channels->muted.clear();
    EXPECT_TRUE(enabled(guild));
    // A session without its chat channel storage mutes nothing.
    session->channels->muted = { std::get<std::shared_ptr<chat::TChatChannelIdentifierBase>>(guild) };
    // Muted once more, so that the sound coming back after the next line is due to the missing
    // storage and not to an empty list.
    EXPECT_FALSE(enabled(guild));
    session->channels.reset();
    EXPECT_TRUE(enabled(guild));
}

// Two emissions give exactly two signals: none is merged with the one before and none is doubled.
TEST_F(SoundConfiguration, AnnouncesEachOptionChangeOnce)
{
    QSignalSpy changed(&configuration, &TSoundConfiguration::soundConfigurationChanged);
    emit options->soundOptionsChanged();
    emit options->soundOptionsChanged();
    EXPECT_EQ(changed.count(), 2);
}

// The constructor writes the engine flag and the floor modifier of the process, so the
// configuration built last decides both: first 5 with the flag left on, then 3 with the flag off.
TEST_F(SoundConfiguration, ConstructionSetsTheEngineValues)
{
    TSoundSettings settings;
    settings.distanceModifierForZ = 5;
    TSoundConfiguration kept(settings, options);
    EXPECT_TRUE(config::isSoundEngineInitialized());
    EXPECT_EQ(config::soundDistanceModifierForZ(), 5);

    settings.failInitialization = true;
    settings.distanceModifierForZ = 3;
    TSoundConfiguration failing(settings, options);
    EXPECT_FALSE(config::isSoundEngineInitialized());
    EXPECT_EQ(config::soundDistanceModifierForZ(), 3);
    // Fields the test did not touch come through settings() with their defaults.
    EXPECT_EQ(failing.settings().numberOfSoundStreams, 64u);
    EXPECT_EQ(failing.settings().musicMaxSecondsPlaying, -1);
}

} // namespace quarn::sound::tests
