/*
 * Holds the map state received for one session and answers the map's queries about it. Signals
 * such as passagesChanged carry no data, so a slot reads the new state back through the getters.
 * Passages, viewpoints and raids are each held twice: a container ordered by coordinate is handed
 * out whole, and a spatial index beside it serves the volume queries, so the two have to be
 * changed together. The static area data may be absent; raid levels are then stored but not
 * announced, and the value tooltip falls back to its text for no values.
 */
#include "cyclopedia/TCyclopediaMapStorage.h"

#include "creatures/TCreature.h"
#include "shared/TextFormatters.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::cyclopedia {

using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;

namespace {

// The factors are 1/64 and 1/16, so a sub-area announcement passes on a scale four times that of
// an area announcement.
constexpr TMapScaleFactor areaAnnouncementScale = 0.015625f;
constexpr TMapScaleFactor subAreaAnnouncementScale = 0.0625f;

// Looks a label position up without inserting anything. An id missing from the static data gives
// (0, 0, 0), and the callers announce that coordinate like any other.
template <typename TRecord> TWorldMapCoordinate labelOf(const std::map<uint16_t, TRecord>& records, uint16_t id)
{
    const auto record = records.find(id);
    return record != records.end() ? record->second.labelCoordinate : TWorldMapCoordinate(0, 0, 0);
}

} // namespace

TCyclopediaMapStorage::TCyclopediaMapStorage() = default;

TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> staticDataStorage)
{
    m_staticData = std::move(staticDataStorage);
}

// Replaces all three collections instead of merging them, so an area or sub-area left out of the
// new data counts as unexplored afterwards. The one signal follows the last assignment, so that
// slots find the three in step.
void TCyclopediaMapStorage::setAreaExplorationData(std::map<uint16_t, TCyclopediaMapAreaExploration> areaExploration,
    std::set<uint16_t> fullyExploredSubAreas, std::set<uint16_t> unlockableSubAreas)
{
    m_areaExploration = std::move(areaExploration);
    m_fullyExploredSubAreas = std::move(fullyExploredSubAreas);
    m_unlockableSubAreas = std::move(unlockableSubAreas);
    emit areaAndSubAreaDataChanged();
}

void TCyclopediaMapStorage::addActiveRaid(const TWorldMapCoordinate& coordinate)
{
    // A raid already in the set is not stored a second time, but the rebuild and the signals still
    // follow.
    m_activeRaids.insert(coordinate);
    rebuildActiveRaidIndex();
    // Emitted after the rebuild, so that a directly connected slot already finds the raid through
    // getActiveRaidsInVolume.
    emit activeRaidAdded(coordinate);
}

void TCyclopediaMapStorage::removeActiveRaid(const TWorldMapCoordinate& coordinate)
{
    // erase returns the number of elements removed; 0 means the raid was unknown, and then nothing
    // is rebuilt or announced.
    if (m_activeRaids.erase(coordinate) == 0)
        return;
    rebuildActiveRaidIndex();
    // With no raid left the rebuild announces nothing, yet the last raid's icon must go.
    if (m_activeRaids.empty())
        emit activeRaidsChanged();
}

// Refills the index from m_activeRaids and signals after each insert. With three raids the signal
// goes out three times, and the index is complete at the third.
void TCyclopediaMapStorage::rebuildActiveRaidIndex()
{
    m_activeRaidIndex.clear();
    for (const TWorldMapCoordinate& raid : m_activeRaids) {
        const TWorldMapCuboid volume = worldmap::makeFieldVolume(raid);
        m_activeRaidIndex.insert(volume, { volume, worldmap::TActiveRaidMapAreaData {} });
        emit activeRaidsChanged();
    }
}

bool TCyclopediaMapStorage::storeImminentRaid(std::map<uint16_t, uint8_t>& raids, uint16_t id, uint8_t level)
{
    // emplace leaves an existing entry alone, so the old level is still there to compare with. A
    // first level counts as a rise unless it is 0. For one id the levels 0, 2, 2, 1, 2 return
    // false, true, false, false, true: a lower level is stored too, so climbing back is a rise
    // again.
    const auto [raid, inserted] = raids.emplace(id, level);
    if (inserted)
        return level != 0;
    const uint8_t old = raid->second;
    raid->second = level;
    return old < level;
}

void TCyclopediaMapStorage::setAreaImminentRaid(uint16_t areaId, uint8_t level)
{
    // The level is stored before the static data is tested, so a rise that arrives without static
    // data is kept but not announced.
    if (storeImminentRaid(m_areaImminentRaids, areaId, level) && m_staticData)
        emit imminentRaidAnnouncement(labelOf(m_staticData->getAreas(), areaId), areaAnnouncementScale);
}

void TCyclopediaMapStorage::setSubAreaImminentRaid(uint16_t subAreaId, uint8_t level)
{
    if (storeImminentRaid(m_subAreaImminentRaids, subAreaId, level) && m_staticData)
        emit imminentRaidAnnouncement(labelOf(m_staticData->getSubAreas(), subAreaId), subAreaAnnouncementScale);
}

void TCyclopediaMapStorage::setViewpoints(uint16_t subAreaId, uint8_t totalCount, const TViewpointList& viewpoints)
{
    // A bad entry must not leave half a list stored and announced.
    for (const auto& viewpoint : viewpoints)
        if (viewpoint.second != 0 && viewpoint.second != 1)
            throw std::runtime_error("unhandled enum value");
    m_viewpointSubAreaId = subAreaId;
    m_viewpointTotalCount = totalCount;
    m_viewpoints.clear();
    m_viewpointIndex.clear();
    // Sent for the emptied state as well, so that an empty list still makes slots drop the former
    // viewpoints.
    emit viewpointsChanged();
    for (const auto& [coordinate, type] : viewpoints) {
        m_viewpoints[coordinate] = type;
        const TWorldMapCuboid volume = worldmap::makeFieldVolume(coordinate);
        m_viewpointIndex.insert(volume, { volume, worldmap::TViewpointMapAreaData { type == 1 } });
        emit viewpointsChanged();
    }
}

void TCyclopediaMapStorage::addPassage(const TWorldMapCoordinate& coordinate, std::vector<uint16_t> subAreaIds)
{
    // Has to be read before the assignment below: operator[] creates the entry, and after it the
    // coordinate would look known each time.
    const bool known = m_passages.count(coordinate) > 0;
    m_passages[coordinate] = subAreaIds;
    if (known) {
        // The index cannot drop one entry by its data: it is made again from the passages.
        m_passageIndex.clear();
        for (const auto& [position, ids] : m_passages) {
            const TWorldMapCuboid volume = worldmap::makeFieldVolume(position);
            m_passageIndex.insert(volume, { volume, worldmap::TPassageMapAreaData { 0, ids, position } });
        }
    } else {
        const TWorldMapCuboid volume = worldmap::makeFieldVolume(coordinate);
        m_passageIndex.insert(
            volume, { volume, worldmap::TPassageMapAreaData { 0, std::move(subAreaIds), coordinate } });
    }
    emit passagesChanged();
}

void TCyclopediaMapStorage::setSubAreaMonsters(
    uint16_t subAreaId, std::vector<TCyclopediaMapMonsterOccurrence> monsters)
{
    // Replaces the sub-area's former list and emits nothing; readers get the new one at their next
    // getSubAreaMonsters call.
    m_subAreaMonsters[subAreaId] = std::move(monsters);
}

void TCyclopediaMapStorage::setMonsterRaceKnown(uint16_t raceId, bool known)
{
    m_knownMonsterRaces[raceId] = known;
}

void TCyclopediaMapStorage::setAreaDonations(
    std::map<uint16_t, TCyclopediaMapAreaDonation> donations, uint64_t threshold)
{
    m_areaDonations = std::move(donations);
    emit areaDonationsChanged();
    m_donationThreshold = threshold;
    emit areaDonationsChanged();
}

void TCyclopediaMapStorage::setPlayerArea(uint16_t areaId)
{
    m_playerArea = areaId;
    emit playerAreaChanged();
}

void TCyclopediaMapStorage::setClickedArea(uint16_t areaId)
{
    // Repeating the current area is ignored, so a slot that sets the same area again starts no
    // signal loop. The starting value is 0, so a first call with 0 announces nothing.
    if (areaId == m_clickedArea)
        return;
    m_clickedArea = areaId;
    emit clickedAreaChanged();
}

bool TCyclopediaMapStorage::isAreaFullyExplored(uint16_t areaId) const
{
    // find, unlike operator[], works on a const map and adds no entry; an area without data counts
    // as not fully explored.
    const auto area = m_areaExploration.find(areaId);
    return area != m_areaExploration.end() && area->second.exploreGrade == 3;
}

float TCyclopediaMapStorage::getAreaExploredFraction(uint16_t areaId) const
{
    const auto area = m_areaExploration.find(areaId);
    return area != m_areaExploration.end() ? area->second.exploredFraction : 0.0f;
}

std::vector<TCyclopediaMapMonsterOccurrence> TCyclopediaMapStorage::getSubAreaMonsters(uint16_t subAreaId) const
{
    const auto monsters = m_subAreaMonsters.find(subAreaId);
    return monsters != m_subAreaMonsters.end() ? monsters->second : std::vector<TCyclopediaMapMonsterOccurrence>();
}

bool TCyclopediaMapStorage::getAreaDonationFlag(uint16_t areaId) const
{
    const auto donation = m_areaDonations.find(areaId);
    return donation != m_areaDonations.end() && donation->second.donationFlag;
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getPassagesInVolume(const TWorldMapCuboid& volume) const
{
    return m_passageIndex.query(volume);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getViewpointsInVolume(const TWorldMapCuboid& volume) const
{
    return m_viewpointIndex.query(volume);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStorage::getActiveRaidsInVolume(const TWorldMapCuboid& volume) const
{
    return m_activeRaidIndex.query(volume);
}

QString TCyclopediaMapStorage::getAreaValueTooltip() const
{
    std::vector<std::pair<uint16_t, uint64_t>> donated;
    if (m_staticData)
        for (const auto& [areaId, donation] : m_areaDonations)
            if (donation.donatedAmount != 0)
                donated.emplace_back(areaId, donation.donatedAmount);
    // Without static data the list stays empty, so this return also guards the use of m_staticData
    // in the table below.
    if (donated.empty())
        return qtTrId("area_value_tooltip_no_values");
    // The map yields ids in ascending order and the stable sort keeps that order among equal
    // amounts: areas 5, 7 and 9 with 100, 300 and 100 are listed as 7, 5, 9.
    std::stable_sort(
        donated.begin(), donated.end(), [](const auto& left, const auto& right) { return left.second > right.second; });
    QString text = "<table><tr><th colspan=2 align=center>" + qtTrId("area_value_tooltip") + "</th></tr>";
    for (const auto& [areaId, amount] : donated)
        text += "<tr><td>" + m_staticData->getAreaName(areaId) + "</td><td align=right>"
            + ::shared::formatUInt64WithEnglishLocale(amount) + "</td></tr>";
    return text + "</table>";
}

void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<quarn::creatures::TCreature> pPlayer)
{
    // If the creature is already gone, lock gives an empty pointer: no connection is made, but the
    // position is still announced from the last known coordinate.
    if (const auto player = pPlayer.lock())
        m_connections.addConnection(connect(player.get(), &creatures::TCreature::positionWasUpdated, this,
            &TCyclopediaMapStorage::onPlayerPositionWasUpdated));
    updatePlayerPositionArea();
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(quarn::worldmap::TWorldMapCoordinate WorldMapCoordinate)
{
    m_playerCoordinate = WorldMapCoordinate;
    updatePlayerPositionArea();
}

void TCyclopediaMapStorage::updatePlayerPositionArea()
{
    // Only the volume is replaced; the player marker data set at construction stays in the entry.
    m_playerPosition.volume = worldmap::makeFieldVolume(m_playerCoordinate);
    emit playerPositionChanged();
}

} // namespace quarn::cyclopedia
