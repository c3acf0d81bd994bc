/*
 * Builds the list of head-up displays for a frame from the creatures around the player.
 * getCreatureHUDInfos collects the creatures, adds the player's own if it is absent, drops those
 * for which hasDisplay finds nothing enabled, and has createCreatureHUDInfo fill a record for each
 * of the rest. The options are cached in members by readOptions, at construction and again on the
 * change signal, so building a frame does not query them. The creature and record vectors are
 * members reused from frame to frame.
 */
#include "renderer/TCreatureHUDRenderProvider.h"

#include "appearances/TOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <algorithm>

namespace quarn::renderer {

using creatures::TCreature;
using creatures::TCreatureStateFlags;
using creatures::TCreatureStorage;

namespace {

// Players always see themselves a little, even in full darkness.
constexpr uint8_t minimumPlayerLightness = 102;

// Outfits whose head sits higher than the anchor of ordinary outfits.
bool hasRaisedHead(uint16_t outfitId)
{
    return outfitId == 1102 || outfitId == 1103 || outfitId == 1173 || outfitId == 1174;
}
// The two large ones sit higher again when mounted.
bool hasRaisedMountedHead(uint16_t outfitId)
{
    return outfitId == 1173 || outfitId == 1174;
}

// Offsets are in map pixels and add up: outfit 1173 moves 5 left and 12 up on foot, but 17 + 5 =
// 22 up when mounted, while a mounted 1102 moves up 17.
worldmap::TWorldMapSubfieldCoordinate hudAnchor(const TCreature& creature)
{
    auto position = creature.getDisplacedSubfieldPosition();
    const auto outfit = creature.getOutfitInstance();
    // Without an outfit, or when the creature is shown as another kind of appearance, the ids
    // below do not apply: they are outfit ids.
    if (!outfit || outfit->getAppearanceType().kind != appearances::EAppearanceKind::OUTFIT)
        return position;
    const uint16_t outfitId = outfit->getAppearanceType().id;
    if (hasRaisedHead(outfitId)) {
        position.x -= 5;
        position.y -= creature.isMounted() ? 17 : 12;
    }
    if (creature.isMounted() && hasRaisedMountedHead(outfitId))
        position.y -= 5;
    return position;
}

// Used for the player's own creature and for other players; the summon mark and NPC speech
// category keep their defaults.
void copyPlayerMarks(const TCreature& creature, TCreatureStateFlags& flags)
{
    flags.guildFlag = creature.getGuildFlag();
    flags.partyFlag = creature.getPartyFlag();
    flags.playerKillerMark = creature.getPlayerKillerMark();
    flags.otherIcons = creature.getIcons();
}

} // namespace

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
    std::shared_ptr<TCreatureStorage> creatureStorage, std::shared_ptr<worldmap::TWorldMapViewport> viewport,
    std::shared_ptr<TWorldMapRenderProvider> renderProvider, std::shared_ptr<game::TPlayerData> playerData,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : m_worldMapStorage(std::move(worldMapStorage))
    , m_creatureStorage(std::move(creatureStorage))
    , m_viewport(std::move(viewport))
    , m_renderProvider(std::move(renderProvider))
    , m_playerData(std::move(playerData))
    , m_clientOptions(std::move(clientOptions))
{
    // Loads the initial values, since the signal only reports later changes. The member is used
    // because the parameter has been moved from.
    readOptions();
    connect(m_clientOptions.get(), &config::TClientOptions::creatureHUDRenderProviderOptionsChanged, this,
        &TCreatureHUDRenderProvider::readOptions);
}

void TCreatureHUDRenderProvider::readOptions()
{
    using config::EClientOption;
    const auto& options = *m_clientOptions;
    m_playerHudEnabled = options.getBoolOption(EClientOption::PlayerHudEnabled);
    m_playerShowName = options.getBoolOption(EClientOption::PlayerShowName);
    m_playerHudShowBars = options.getBoolOption(EClientOption::PlayerHudShowBars);
    m_playerHudShowArcs = options.getBoolOption(EClientOption::PlayerHudShowArcs);
    m_playerShowHealth = options.getBoolOption(EClientOption::PlayerShowHealth);
    m_playerShowMana = options.getBoolOption(EClientOption::PlayerShowMana);
    m_playerShowMarks = options.getBoolOption(EClientOption::PlayerShowMarks);
    m_creatureHudEnabled = options.getBoolOption(EClientOption::CreatureHudEnabled);
    m_creatureShowName = options.getBoolOption(EClientOption::CreatureShowName);
    m_creatureShowHealth = options.getBoolOption(EClientOption::CreatureShowHealth);
    m_creatureShowMarks = options.getBoolOption(EClientOption::CreatureShowMarks);
    m_creatueShowNpcIcon = options.getBoolOption(EClientOption::CreatureShowNpcIcon);
    m_playerHudArcOpacity = options.getFloatOption(EClientOption::PlayerHudArcOpacity);
    m_playerHudArcDistance = options.getFloatOption(EClientOption::PlayerHudArcDistance);
    m_playerHudArcHeight = options.getFloatOption(EClientOption::PlayerHudArcHeight);
    m_playerHudArcWidth = options.getIntOption(EClientOption::PlayerHudArcWidth);
}

// The player's choice of bars or arcs does not count here: it only sets the style, so with name,
// health, mana and marks all off there is no display.
bool TCreatureHUDRenderProvider::hasDisplay(const TCreature& creature) const
{
    if (creature.isPlayer())
        return m_playerHudEnabled && (m_playerShowName || m_playerShowHealth || m_playerShowMana || m_playerShowMarks);
    return m_creatureHudEnabled
        && (m_creatureShowName || m_creatureShowHealth || m_creatureShowMarks || m_creatueShowNpcIcon);
}

// The result refers to a member, so the next call overwrites it; copy what must last longer.
const std::vector<TCreatureHUDInfo>& TCreatureHUDRenderProvider::getCreatureHUDInfos()
{
    auto& creatures = m_creatures;
    m_worldMapStorage->collectCreaturesInVolume(m_viewport->getPlayerAreaVolume(), creatures);
    // Checked first so that the player's own creature is not listed twice. Entries may be null,
    // here and in the loop below.
    const bool playerListed = std::any_of(
        creatures.begin(), creatures.end(), [](const std::shared_ptr<TCreature>& c) { return c && c->isPlayer(); });
    if (!playerListed)
        if (auto player = m_creatureStorage->getPlayerCreature())
            creatures.push_back(std::move(player));
    // Depends on the centre field and not on a creature, so it is found once for the whole list.
    const int32_t topmostVisibleFloor
        = worldmap::getFirstVisibleFloor(*m_worldMapStorage, m_viewport->getCenterField());
    // Counts the records filled so far and never exceeds m_infos.size(), so the index is either an
    // existing slot or the next one to append.
    size_t count = 0;
    for (const auto& creature : creatures) {
        if (!creature || !hasDisplay(*creature))
            continue;
        if (count == m_infos.size())
            m_infos.push_back(createCreatureHUDInfo(*creature, topmostVisibleFloor));
        else
            m_infos[count] = createCreatureHUDInfo(*creature, topmostVisibleFloor);
        ++count;
    }
    // Drops leftovers of a longer previous list: after five records, a frame with three overwrites
    // slots 0 to 2 and removes the other two.
    m_infos.resize(count);
    // The creatures are not held beyond the frame.
    creatures.clear();
    return m_infos;
}

TCreatureHUDInfo TCreatureHUDRenderProvider::createCreatureHUDInfo(
    const TCreature& creature, int32_t topmostVisibleFloor)
{
    TCreatureHUDInfo info;
    info.creatureId = creature.getId();
    info.name = creature.getDisplayName();
    // A starting value for all creatures; the branch for the player's own creature replaces it.
    info.showName = m_creatureShowName;
    info.isPlayer = creature.isPlayer();
    info.position = hudAnchor(creature);
    // Cover is judged by the creature's field, whereas the light below is taken at its displaced
    // pixel position.
    info.covered = !worldmap::isNotCoveredFromAbove(*m_worldMapStorage, creature.getPosition(), topmostVisibleFloor);
    // Clamped before narrowing, as a value of 300 would otherwise wrap to 44.
    info.lightness = static_cast<uint8_t>(
        std::clamp(m_renderProvider->getInterpolatedLightnessAt(creature.getDisplacedSubfieldPosition()), 0, 255));

    auto& flags = info.stateFlags;
    switch (creature.getCreatureType()) {
    case TCreature::CreatureTypePlayer:
        // The player's own creature takes its percentages from the player data and is the only one
        // to get mana, shield and arc settings; other records keep the defaults, with bars on and
        // arcs off.
        if (creature.isPlayer()) {
            info.showBars = m_playerHudShowBars;
            info.showArcs = m_playerHudShowArcs;
            info.arcDistance = m_playerHudArcDistance;
            info.arcOpacity = m_playerHudArcOpacity;
            info.arcWidth = static_cast<int16_t>(m_playerHudArcWidth);
            info.arcHeight = m_playerHudArcHeight;
            info.showName = m_playerShowName;
            info.showHealthBar = m_playerShowHealth;
            info.healthPercent = m_playerData->getHitPointsPercent();
            info.showManaBar = m_playerShowMana;
            info.manaPercent = m_playerData->getManaPercent();
            info.manaShieldPercent = m_playerData->getManaShieldPercent();
            // A shield is up while the player has a shield capacity at all.
            info.showManaShieldBar = m_playerData->getMaxManaShield() > 0;
            // Comes after the general light value so that it can raise it: 40 becomes 102, while
            // 200 stays.
            info.lightness = std::max(info.lightness, minimumPlayerLightness);
            if (m_playerShowMarks)
                copyPlayerMarks(creature, flags);
        } else {
            info.showHealthBar = m_creatureShowHealth;
            info.healthPercent = creature.getHealthPercent();
            if (m_creatureShowMarks)
                copyPlayerMarks(creature, flags);
        }
        break;
    case TCreature::CreatureTypeMonster:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        if (m_creatureShowMarks)
            flags.otherIcons = creature.getIcons();
        break;
    // An NPC gets no health bar; its health percentage stays at the default 255.
    case TCreature::CreatureTypeNpc:
        if (m_creatueShowNpcIcon)
            flags.npcSpeechCategory = creature.getNpcSpeechCategory();
        break;
    case TCreature::CreatureTypePlayerSummon:
        info.showHealthBar = m_creatureShowHealth;
        info.healthPercent = creature.getHealthPercent();
        if (m_creatureShowMarks) {
            // 1 marks a summon of the player, 2 a summon of someone else.
            flags.summonMark = creature.getMasterId() == m_creatureStorage->getPlayerId() ? 1 : 2;
            flags.partyFlag = creature.getPartyFlag();
        }
        break;
    // Any other type keeps what was set before the switch: name, position, cover and light,
    // without health bar or marks.
    default:
        break;
    }
    return info;
}

} // namespace quarn::renderer
