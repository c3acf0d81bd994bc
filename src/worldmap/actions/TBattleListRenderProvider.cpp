/*
 * Builds one row for each listed creature, in ascending order of creature id, and remembers the
 * result for the next build. Each build walks the creatures alongside the rows of the build
 * before, so that unchanged frame colours and state images are shared instead of made again. The
 * set of seen creatures carries over too: it tells newcomers, which get a fresh sequence number,
 * from creatures that were already listed. Tutorial markers are stored separately by creature id
 * and are copied into the rows at the next build.
 */
#include "worldmap/actions/TBattleListRenderProvider.h"

#include "config/TClientOptions.h"
#include "creatures/HealthColors.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

namespace quarn::creatures {

namespace {

constexpr uint8_t ownSummonMark = 1;
constexpr uint8_t otherSummonMark = 2;

} // namespace

// getBattleListRows uses the storage and the viewport without a null test, so both must be set;
// the client options may be null.
TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> creatureStorage,
    std::shared_ptr<worldmap::TWorldMapViewport> viewport, std::shared_ptr<game::TPlayerData> playerData,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : m_creatureStorage(std::move(creatureStorage))
    , m_viewport(std::move(viewport))
    , m_clientOptions(std::move(clientOptions))
    , m_playerData(std::move(playerData))
{
}

std::vector<TBattleListDrawCommand> TBattleListRenderProvider::getBattleListRows()
{
    std::vector<TBattleListDrawCommand> rows;
    // Without a player creature the result is empty, and the seen creatures and last rows stay as
    // they were for the next build.
    const std::shared_ptr<TCreature> player = m_creatureStorage->getPlayerCreature();
    if (!player)
        return rows;
    const worldmap::TWorldMapCoordinate playerPosition = player->getPosition();
    // The rows are the creatures of the shown window, the fields that the map draws with names and bars, on every
    // floor of the viewport: its extra columns and rows lie outside the window and are never shown. The window lies
    // on the centre's floor, while listed creatures are compared on the volume's highest floor, as the map draws
    // them: the corner moves along the projection by the floors between the two.
    const worldmap::TWorldMapCuboid viewportVolume = m_viewport->getVolume();
    const worldmap::TWorldMapCuboid window = m_viewport->getPlayerAreaVolume();
    const worldmap::TWorldMapCoordinate& corner = window.highestTopLeftCoordinate;
    // With the centre on floor 4 and the volume starting at floor 0 the shift is 4, so a window
    // corner at x 93 becomes 97 on floor 0.
    const int32_t shear = corner.z - viewportVolume.highestTopLeftCoordinate.z;
    const worldmap::TWorldMapCuboid volume(
        worldmap::TWorldMapCoordinate(corner.x + shear, corner.y + shear, viewportVolume.highestTopLeftCoordinate.z),
        worldmap::TWorldMapExtent(window.extent.x, window.extent.y, viewportVolume.extent.z));
    // The first build after the list was empty takes everybody present as already seen.
    const bool firstBuild = m_seenCreatures.empty();

    // The battle list shows the target frame when either option asks for it, whatever the map
    // shows; the switch is shared by every creature, so it goes back even when a row throws.
    const bool mapShowsTargetFrame = TCreature::getShowTargetFrame();
    // Created before the switch is changed, so every way out of the method puts the old value
    // back.
    const auto restoreTargetFrame
        = qScopeGuard([mapShowsTargetFrame] { TCreature::setShowTargetFrame(mapShowsTargetFrame); });
    // Without client options the target frame is off for this build.
    TCreature::setShowTargetFrame(m_clientOptions
        && (m_clientOptions->getBoolOption(config::EClientOption::GameWindowShowTargetFrame)
            || m_clientOptions->getBoolOption(config::EClientOption::GameWindowShowTargetHighlight)));

    const uint32_t highlightedId = m_creatureStorage->getHighlightedId();
    // The number of rows in the last build serves as the estimate for this one.
    rows.reserve(m_lastRows.size());
    // This iterator only moves forward, which needs getCreatures to yield ascending ids; the
    // binary search at the end relies on the same order.
    auto lastRow = m_lastRows.cbegin();
    for (const auto& [id, creature] : m_creatureStorage->getCreatures()) {
        if (!m_creatureStorage->isListedCreature(id, *creature, volume))
            continue;
        // With last rows 3, 7 and 9, creature 7 skips 3 and finds its old row; creature 8 then
        // stops at 9 and counts as having none.
        while (lastRow != m_lastRows.cend() && lastRow->creatureId < id)
            ++lastRow;
        // Points into m_lastRows, so it holds only until that vector is reassigned after the loop.
        const TBattleListDrawCommand* last
            = lastRow != m_lastRows.cend() && lastRow->creatureId == id ? &*lastRow : nullptr;
        TBattleListDrawCommand row;
        // Other creature types keep the default mark; a summon is marked by whether the player is
        // its master.
        if (creature->getCreatureType() == TCreature::CreatureTypePlayerSummon)
            row.stateFlags.summonMark = creature->getMasterId() == player->getId() ? ownSummonMark : otherSummonMark;
        const worldmap::TWorldMapCoordinate position = creature->getPosition();
        // A creature 3 fields away in x and 5 in y is at distance 5.
        row.distance = std::max(std::abs(position.x - playerPosition.x), std::abs(position.y - playerPosition.y));
        const auto marker = m_tutorialMarkers.find(id);
        row.extra = marker == m_tutorialMarkers.end() ? 0 : marker->second;
        const std::vector<TCreatureOtherIcon>& icons = creature->getIcons();
        row.isFiendish = std::any_of(icons.begin(), icons.end(),
            [](const TCreatureOtherIcon& icon) { return isFiendishMonsterIcon(icon.icon); });
        // The insertion stands first in the condition so that it also happens on the first build,
        // where sequence numbers are left alone. The renewal must come before the row reads the
        // sequence number further down.
        if (m_seenCreatures.insert(id).second && !firstBuild)
            creature->renewSequenceNumber();

        row.creatureId = id;
        row.name = creature->getDisplayName();
        row.healthFraction = creature->getHealthFraction();
        row.healthColour = healthRatioColor(row.healthFraction);
        row.manaFraction = creature->getManaFraction();
        creature->getFrameColours(m_frameColours);
        // Passing both ends of each range makes a difference in length count as a difference too.
        if (last
            && std::equal(m_frameColours.cbegin(), m_frameColours.cend(), last->frameColours.cbegin(),
                last->frameColours.cend())) {
            // Qt containers share their data on copying, so an unchanged row costs neither a new
            // allocation nor new colour names.
            row.frameColours = last->frameColours;
            row.frameColourNames = last->frameColourNames;
        } else {
            row.frameColours = QVector<QColor>(m_frameColours.cbegin(), m_frameColours.cend());
            for (const QColor& colour : row.frameColours)
                row.frameColourNames.push_back(colour.name());
        }
        row.stateFlags.guildFlag = creature->getGuildFlag();
        row.stateFlags.partyFlag = creature->getPartyFlag();
        row.stateFlags.playerKillerMark = creature->getPlayerKillerMark();
        row.stateFlags.otherIcons = icons;
        row.outfit = creature->getOutfitInstance();
        row.sequenceNumber = creature->getSequenceNumber();
        row.isHighlighted = id == highlightedId;
        row.isPartyPlayer = creature->hasSharedExperienceState() && creature->isOfPlayerType();
        row.statusFlag = creature->getStatusFlag();
        // Worked out apart from the listing test at the top of the loop, but on the same shifted
        // volume.
        row.isOnMap = creature->isListed() && TCreatureStorage::isInsideListedVolume(position, volume);
        row.vocation = creature->getVocation();

        // The images depend only on the icons and the four marks, all held in stateFlags, so equal
        // flags allow the old list to be reused. All of them must be filled in before this test.
        if (last && last->stateFlags == row.stateFlags) {
            row.stateImages = last->stateImages;
        } else {
            // Icons without an image are left out. The order is fixed: the creature's icons, then
            // summon, guild, party and player killer, and those four are added even when the mark
            // is 0.
            for (const TCreatureOtherIcon& icon : icons)
                if (hasCreatureIcon(icon.icon))
                    row.stateImages.push_back(getIconImageSource(icon.icon));
            row.stateImages.push_back(
                getStripImageSource(QStringLiteral("creaturestateflags-summon"), row.stateFlags.summonMark));
            row.stateImages.push_back(
                getStripImageSource(QStringLiteral("creaturestateflags-guild"), row.stateFlags.guildFlag));
            row.stateImages.push_back(
                getStripImageSource(QStringLiteral("creaturestateflags-party"), row.stateFlags.partyFlag));
            row.stateImages.push_back(getStripImageSource(
                QStringLiteral("creaturestateflags-playerkiller"), row.stateFlags.playerKillerMark));
        }
        rows.push_back(std::move(row));
    }

    // The binary search works because the rows were added in ascending id order.
    const auto isListed = [&rows](uint32_t id) {
        const auto found = std::lower_bound(rows.cbegin(), rows.cend(), id,
            [](const TBattleListDrawCommand& row, uint32_t wanted) { return row.creatureId < wanted; });
        return found != rows.cend() && found->creatureId == id;
    };
    // Forgets creatures that are no longer listed, so one that comes back while others remain gets
    // a new sequence number. erase returns the following element, which keeps the loop's iterator
    // valid.
    for (auto seen = m_seenCreatures.begin(); seen != m_seenCreatures.end();)
        seen = isListed(*seen) ? std::next(seen) : m_seenCreatures.erase(seen);
    // Keeps a copy for the next build, because the caller receives the rows themselves and may
    // filter or reorder them.
    m_lastRows.assign(rows.cbegin(), rows.cend());
    return rows;
}

void TBattleListRenderProvider::setTutorialMarker(uint32_t creatureId, int32_t markerId)
{
    // Replaces an earlier marker of the same creature. The entry stays while the creature is not
    // listed, until clearTutorialMarkers; a marker id of 0 looks like no marker.
    m_tutorialMarkers[creatureId] = markerId;
}

void TBattleListRenderProvider::clearTutorialMarkers()
{
    // Rows already handed out keep their marker; the next build sets it to 0.
    m_tutorialMarkers.clear();
}

} // namespace quarn::creatures
