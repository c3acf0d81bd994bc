/*
 * Answers, for a sound's type, chat channel and source, whether it may play and how loud. Nothing
 * is cached: each question reads the client options again, so after a change signal listeners
 * simply ask anew. Category volumes are scaled by the master volume in one place, and chat sounds
 * pass a further check of mute state and channel. The engine's initialised flag lives in the
 * config namespace, not in this object.
 */
#include "sound/TSoundConfiguration.h"

#include "chat/IMutedChatChannels.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "config/SoundEngineState.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"

#include <algorithm>
#include <cmath>

namespace quarn::sound {

using config::EClientOption;

TSoundConfiguration::TSoundConfiguration(
    const TSoundSettings& settings, std::shared_ptr<config::TClientOptions> clientOptions)
    : m_settings(settings)
    , m_clientOptions(std::move(clientOptions))
{
    connect(m_clientOptions.get(), &config::TClientOptions::soundOptionsChanged, this,
        &TSoundConfiguration::onSoundOptionsChanged);
    emit soundConfigurationChanged();
    config::setSoundDistanceModifierForZ(m_settings.distanceModifierForZ);
    // The cleared flag turns off music, event and interface sounds in the answers below; the other
    // categories do not consult it.
    if (m_settings.failInitialization)
        config::setSoundEngineInitialized(false);
}

TSoundConfiguration::~TSoundConfiguration() = default;

void TSoundConfiguration::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    // The session is needed only for its muted chat channels. Null is accepted, and the mute check
    // is then skipped.
    m_gameSession = std::move(gameSession);
}

void TSoundConfiguration::onSoundOptionsChanged()
{
    emit soundConfigurationChanged();
}

bool TSoundConfiguration::option(EClientOption id) const
{
    return m_clientOptions->getBoolOption(id);
}

uint8_t TSoundConfiguration::masterVolume() const
{
    return static_cast<uint8_t>(m_clientOptions->getIntOption(EClientOption::SoundMasterVolume));
}

uint8_t TSoundConfiguration::effectiveVolume(EClientOption id) const
{
    const float master = static_cast<float>(masterVolume());
    const float category = static_cast<float>(m_clientOptions->getIntOption(id));
    // Both percentages multiply and the fraction is cut off: master 75 and category 50 give 37.5,
    // so 37.
    const float volume = master / 100.0f * category / 100.0f * 100.0f;
    // A category value outside 0 to 100 must not wrap around in the narrow result.
    return static_cast<uint8_t>(std::clamp(std::trunc(volume), 0.0f, 255.0f));
}

uint8_t TSoundConfiguration::ambienceVolume() const
{
    return effectiveVolume(EClientOption::SoundAmbienceVolume);
}

uint8_t TSoundConfiguration::musicVolume() const
{
    return effectiveVolume(EClientOption::SoundMusicVolume);
}

uint8_t TSoundConfiguration::itemsVolume() const
{
    return effectiveVolume(EClientOption::SoundItemsVolume);
}

uint8_t TSoundConfiguration::uiVolume() const
{
    return effectiveVolume(EClientOption::SoundUiVolume);
}

uint8_t TSoundConfiguration::ownVolume() const
{
    return effectiveVolume(EClientOption::SoundBattleOwnVolume);
}

uint8_t TSoundConfiguration::othersVolume() const
{
    return effectiveVolume(EClientOption::SoundBattleOthersVolume);
}

uint8_t TSoundConfiguration::creaturesVolume() const
{
    return effectiveVolume(EClientOption::SoundBattleCreaturesVolume);
}

bool TSoundConfiguration::isMusicEnabled() const
{
    // Tests the scaled volume, not the bare option: master 5 and music 10 give 0.5, cut to 0, so
    // music counts as off although neither setting is zero.
    return config::isSoundEngineInitialized() && masterVolume() != 0 && musicVolume() != 0
        && option(EClientOption::SoundAnthemEnabled);
}

bool TSoundConfiguration::chatMessageEnabled(const TSoundChatChannel& chatChannel) const
{
    // A chat sound without a channel, or with a null one, has no channel setting to follow and
    // stays silent.
    const auto* pointer = std::get_if<std::shared_ptr<chat::TChatChannelIdentifierBase>>(&chatChannel);
    if (!pointer || !*pointer)
        return false;
    // Muting wins over the channel's own option, so it is tested first. Without a session or a
    // mute list the options alone decide.
    if (m_gameSession) {
        const std::shared_ptr<chat::IMutedChatChannels> muted = m_gameSession->getMutedChatChannels();
        if (muted && muted->isChatChannelMuted(*pointer))
            return false;
    }
    const chat::TChatChannelIdentifierBase& channel = **pointer;
    using Kind = chat::EChatChannelIdentifierKind;
    switch (channel.getKind()) {
    case Kind::Local:
        return option(EClientOption::SoundChatEnabled) && option(EClientOption::SoundPrivateMessagesWithoutTabEnabled);
    case Kind::Npc:
        return option(EClientOption::SoundNpcMessagesEnabled);
    case Kind::MessageTo:
        return option(EClientOption::SoundPrivateMessagesEnabled);
    case Kind::ChannelID: {
        // The kind alone does not prove the class, so the cast is checked; an identifier that
        // reports this kind but is of another class gives no sound.
        const auto* byId = dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(&channel);
        if (!byId)
            return false;
        const uint16_t id = byId->getChannelID();
        // The tests run upwards, so each bound is inclusive and starts where the last ended: 0 to
        // 9 global, 10 to 9999 private, 10000 to 19999 guild, 20000 to 29999 team finder, 30000 to
        // 65533 party. The two highest ids, 65534 and 65535, are silent. Reordering the tests
        // would change the ranges.
        if (id <= 9)
            return option(EClientOption::SoundGlobalMessagesEnabled);
        if (id <= 9999)
            return option(EClientOption::SoundPrivateMessagesEnabled);
        if (id <= 19999)
            return option(EClientOption::SoundGuildMessagesEnabled);
        if (id <= 29999)
            return option(EClientOption::SoundTeamFinderMessagesEnabled);
        if (id <= 65533)
            return option(EClientOption::SoundPartyMessagesEnabled);
        return false;
    }
    default:
        return false;
    }
}

// Maps a type to its switch and its volume. The two are independent: a category can be enabled
// with volume 0, so a caller has to look at both fields.
TSoundCategorySettings TSoundConfiguration::soundSettingsFor(
    ENumericSoundType type, const TSoundChatChannel& chatChannel, ESoundSourceKind source) const
{
    using namespace protobuf::sound;
    // The fallback for types and sources without settings of their own: enabled, at the plain
    // master volume.
    const TSoundCategorySettings master { true, masterVolume() };
    const bool engineAudible = config::isSoundEngineInitialized() && masterVolume() != 0;
    // The caller supplies the switches for own and other players' sounds. Creatures ignore both
    // and use their attack switch, whatever the sound type.
    const auto bySource = [&](bool own, bool others) -> TSoundCategorySettings {
        switch (source) {
        case ESoundSourceKind::Own:
            return { own, ownVolume() };
        case ESoundSourceKind::Others:
            return { others, othersVolume() };
        case ESoundSourceKind::Creatures:
            return { option(EClientOption::SoundBattleCreaturesAttacksEnabled), creaturesVolume() };
        }
        // Reached for a value outside the three sources, such as 0 for an unknown one. The
        // caller's switches do not apply then: an attack spell of unknown source is enabled even
        // with own and others' spells off.
        return master;
    };
    // The spell switches are two-level: the group switch must be on before an attack, healing or
    // support switch counts. With own spells off, ownAttack, ownHealing and ownSupport are all
    // false.
    const bool ownSpells = option(EClientOption::SoundBattleOwnSpellsEnabled);
    const bool othersSpells = option(EClientOption::SoundBattleOthersSpellsEnabled);
    const bool ownAttack = ownSpells && option(EClientOption::SoundBattleOwnAttackSpellsEnabled);
    const bool ownHealing = ownSpells && option(EClientOption::SoundBattleOwnHealingSpellsEnabled);
    const bool ownSupport = ownSpells && option(EClientOption::SoundBattleOwnSupportSpellsEnabled);
    const bool othersAttack = othersSpells && option(EClientOption::SoundBattleOthersAttackSpellsEnabled);
    const bool othersHealing = othersSpells && option(EClientOption::SoundBattleOthersHealingSpellsEnabled);
    const bool othersSupport = othersSpells && option(EClientOption::SoundBattleOthersSupportSpellsEnabled);

    switch (type) {
    case NUMERIC_SOUND_TYPE_SPELL_ATTACK:
        return bySource(ownAttack, othersAttack);
    case NUMERIC_SOUND_TYPE_SPELL_HEALING:
        return bySource(ownHealing, othersHealing);
    case NUMERIC_SOUND_TYPE_SPELL_SUPPORT:
        return bySource(ownSupport, othersSupport);
    case NUMERIC_SOUND_TYPE_WEAPON_ATTACK:
        return bySource(option(EClientOption::SoundBattleOwnWeaponsEnabled),
            option(EClientOption::SoundBattleOthersWeaponsEnabled));
    case NUMERIC_SOUND_TYPE_SPELL_GENERIC:
        // A generic spell belongs to no single kind, so one enabled kind is enough: with only
        // healing on, it still plays.
        return bySource(ownAttack || ownHealing || ownSupport, othersAttack || othersHealing || othersSupport);
    case NUMERIC_SOUND_TYPE_CREATURE_NOISE:
        return { option(EClientOption::SoundBattleCreaturesNoisesEnabled), creaturesVolume() };
    case NUMERIC_SOUND_TYPE_CREATURE_DEATH:
        return { option(EClientOption::SoundBattleCreaturesDeathEnabled), creaturesVolume() };
    case NUMERIC_SOUND_TYPE_CREATURE_ATTACK:
        return { option(EClientOption::SoundBattleCreaturesAttacksEnabled), creaturesVolume() };
    case NUMERIC_SOUND_TYPE_AMBIENCE_STREAM:
        // Ambience has no switch here; its volume is the only control, and 0 silences it while
        // enabled stays true.
        return { true, ambienceVolume() };
    case NUMERIC_SOUND_TYPE_FOOD_AND_DRINK:
        return { option(EClientOption::SoundEatingEnabled), itemsVolume() };
    case NUMERIC_SOUND_TYPE_ITEM_MOVEMENT:
        return { option(EClientOption::SoundMoveItemEnabled), itemsVolume() };
    case NUMERIC_SOUND_TYPE_EVENT:
        // Events have no option of their own either, but need a working engine and a master volume
        // above 0.
        return { engineAudible, effectiveVolume(EClientOption::SoundEventsVolume) };
    case NUMERIC_SOUND_TYPE_UI:
        return { engineAudible && option(EClientOption::SoundUiInteractionsEnabled), uiVolume() };
    case NUMERIC_SOUND_TYPE_WHISPER_WITHOUT_OPEN_CHAT:
        return { option(EClientOption::SoundChatEnabled)
                && option(EClientOption::SoundPrivateMessagesWithoutTabEnabled),
            uiVolume() };
    case NUMERIC_SOUND_TYPE_CHAT_MESSAGE:
        // The general chat switch comes first, then the channel decides. A chat message that
        // arrives without a channel is therefore disabled.
        return { option(EClientOption::SoundChatEnabled) && chatMessageEnabled(chatChannel), uiVolume() };
    case NUMERIC_SOUND_TYPE_PARTY:
        return { option(EClientOption::SoundPartyEnabled), uiVolume() };
    case NUMERIC_SOUND_TYPE_VIP_LIST:
        return { option(EClientOption::SoundVipEnabled), uiVolume() };
    case NUMERIC_SOUND_TYPE_RAID_ANNOUNCEMENT:
        return { option(EClientOption::SoundRaidMessagesEnabled), uiVolume() };
    case NUMERIC_SOUND_TYPE_SERVER_MESSAGE:
        return { option(EClientOption::SoundSystemMessagesEnabled), uiVolume() };
    default:
        return master;
    }
}

} // namespace quarn::sound
