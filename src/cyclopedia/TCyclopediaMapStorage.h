/*
 * Declares the store that stands between the handling of map messages and the map's display.
 * Setters and slots write, const getters read, and signals tell listeners when to read again.
 * Whole collections are returned by reference and follow later changes, while the volume queries
 * return their hits by value. The static area data is shared through a pointer that stays null
 * until setStaticDataStorage is called, and the code that needs it tests for that.
 */
#pragma once
// What the server tells one game session about the cyclopedia map: exploration, viewpoints,
// passages, sub-area monsters, known races, raids, donations and the player's area, with the
// passages, viewpoints, raids and the player's position kept in spatial indexes for the map.

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace quarn::creatures {
// This header names the type only inside a weak_ptr, for which a declaration is enough; the source
// file includes the full type to connect to its signal.
class TCreature;
}

namespace quarn::cyclopedia {

// One area's progress. The message handler fills areaId with the same id that serves as the key of
// the map holding the record.
struct TCyclopediaMapAreaExploration {
    uint16_t areaId = 0;
    // EXPLORE_GRADE_NEWBIE 0 to EXPLORE_GRADE_FULLY_EXPLORED 3.
    int exploreGrade = 0;
    // 0.0 to 1.0.
    float exploredFraction = 0;
};

// A donatedAmount of 0 keeps the area in the donation map but out of the tooltip table.
// donationFlag is passed on as received and does not depend on the amount.
struct TCyclopediaMapAreaDonation {
    uint16_t areaId = 0;
    bool donationFlag = false;
    uint64_t donatedAmount = 0;
};

// One race met in a sub-area. Whether the player knows the race is not held here but in
// m_knownMonsterRaces, under the same id.
struct TCyclopediaMapMonsterOccurrence {
    TMonsterRaceID raceId = 0;
    // Common 0, rare 1, dynamic 2.
    int occurrence = 0;
};

class TCyclopediaMapStorage : public QObject {
    Q_OBJECT

public:
    using TViewpointList = std::vector<std::pair<worldmap::TWorldMapCoordinate, int>>;

    TCyclopediaMapStorage();
    ~TCyclopediaMapStorage() override;

    // Null is accepted: announcements then stop and the tooltip shows no values, while the other
    // data is stored as before.
    void setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> staticDataStorage);
    void setAreaExplorationData(std::map<uint16_t, TCyclopediaMapAreaExploration> areaExploration,
        std::set<uint16_t> fullyExploredSubAreas, std::set<uint16_t> unlockableSubAreas);
    // A raid is identified by its coordinate alone, so two raids on one field count as one and a
    // single removal ends both.
    void addActiveRaid(const worldmap::TWorldMapCoordinate& coordinate);
    void removeActiveRaid(const worldmap::TWorldMapCoordinate& coordinate);
    // Emits imminentRaidAnnouncement only when the level rises above the stored one. Areas and
    // sub-areas are tracked apart, so the same number may be used in both without a clash.
    void setAreaImminentRaid(uint16_t areaId, uint8_t level);
    void setSubAreaImminentRaid(uint16_t subAreaId, uint8_t level);
    // A type other than close (0) or reached (1) throws std::runtime_error before anything changes.
    void setViewpoints(uint16_t subAreaId, uint8_t totalCount, const TViewpointList& viewpoints);
    // A passage sent again replaces the earlier one.
    void addPassage(const worldmap::TWorldMapCoordinate& coordinate, std::vector<uint16_t> subAreaIds);
    void setSubAreaMonsters(uint16_t subAreaId, std::vector<TCyclopediaMapMonsterOccurrence> monsters);
    void setMonsterRaceKnown(uint16_t raceId, bool known);
    void setAreaDonations(std::map<uint16_t, TCyclopediaMapAreaDonation> donations, uint64_t threshold);
    void setPlayerArea(uint16_t areaId);
    void setClickedArea(uint16_t areaId);

    // An area that was not reported gives false here and 0.0 from getAreaExploredFraction.
    bool isAreaFullyExplored(uint16_t areaId) const;
    float getAreaExploredFraction(uint16_t areaId) const;
    bool isSubAreaFullyExplored(uint16_t subAreaId) const { return m_fullyExploredSubAreas.count(subAreaId) > 0; }
    bool isSubAreaUnlockable(uint16_t subAreaId) const { return m_unlockableSubAreas.count(subAreaId) > 0; }
    std::vector<TCyclopediaMapMonsterOccurrence> getSubAreaMonsters(uint16_t subAreaId) const;
    bool getAreaDonationFlag(uint16_t areaId) const;
    // The reference leads to the live member. The next setAreaDonations call replaces its content,
    // so iterators must not be kept across it.
    const std::map<uint16_t, TCyclopediaMapAreaDonation>& getAreaDonations() const { return m_areaDonations; }
    uint64_t getDonationThreshold() const { return m_donationThreshold; }
    const std::map<uint16_t, bool>& getKnownMonsterRaces() const { return m_knownMonsterRaces; }
    const std::map<uint16_t, uint8_t>& getAreaImminentRaids() const { return m_areaImminentRaids; }
    const std::map<uint16_t, uint8_t>& getSubAreaImminentRaids() const { return m_subAreaImminentRaids; }
    uint16_t getViewpointSubAreaId() const { return m_viewpointSubAreaId; }
    uint16_t getViewpointTotalCount() const { return m_viewpointTotalCount; }
    const std::map<worldmap::TWorldMapCoordinate, int>& getViewpoints() const { return m_viewpoints; }
    const std::map<worldmap::TWorldMapCoordinate, std::vector<uint16_t>>& getPassages() const { return m_passages; }
    const std::set<worldmap::TWorldMapCoordinate>& getActiveRaids() const { return m_activeRaids; }
    uint16_t getClickedArea() const { return m_clickedArea; }
    uint16_t getPlayerArea() const { return m_playerArea; }
    const worldmap::TGenericWorldMapAreaData& getPlayerPositionAreaData() const { return m_playerPosition; }
    const std::shared_ptr<TCyclopediaMapStaticDataStorage>& getStaticDataStorage() const { return m_staticData; }
    std::vector<worldmap::TGenericWorldMapAreaData> getPassagesInVolume(const worldmap::TWorldMapCuboid& volume) const;
    std::vector<worldmap::TGenericWorldMapAreaData> getViewpointsInVolume(
        const worldmap::TWorldMapCuboid& volume) const;
    std::vector<worldmap::TGenericWorldMapAreaData> getActiveRaidsInVolume(
        const worldmap::TWorldMapCuboid& volume) const;
    // The donated areas, largest amount first, as a rich-text table.
    QString getAreaValueTooltip() const;

signals:
    void passagesChanged();
    void viewpointsChanged();
    void activeRaidsChanged();
    void playerPositionChanged();
    // Parameter types are written with their full namespaces because moc records them as text, and
    // string-based connections compare that text.
    void activeRaidAdded(quarn::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    // Carries the label position of the area or sub-area with the scale belonging to its kind, or
    // (0, 0, 0) if the static data does not list the id.
    void imminentRaidAnnouncement(
        quarn::worldmap::TWorldMapCoordinate WorldMapCoordinate, quarn::cyclopedia::TMapScaleFactor MapScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public slots:
    // Only the connection is kept, not the creature, so this object does not prolong the
    // creature's life.
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<quarn::creatures::TCreature> pPlayer);
    void onPlayerPositionWasUpdated(quarn::worldmap::TWorldMapCoordinate WorldMapCoordinate);

private:
    void rebuildActiveRaidIndex();
    // True when the level rose.
    static bool storeImminentRaid(std::map<uint16_t, uint8_t>& raids, uint16_t id, uint8_t level);
    void updatePlayerPositionArea();

    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_staticData;
    std::map<uint16_t, TCyclopediaMapAreaExploration> m_areaExploration;
    std::map<uint16_t, TCyclopediaMapAreaDonation> m_areaDonations;
    // Replaced together with the donations, since both arrive in one call.
    uint64_t m_donationThreshold = 0;
    std::set<uint16_t> m_fullyExploredSubAreas;
    std::set<uint16_t> m_unlockableSubAreas;
    // Source from which m_activeRaidIndex is rebuilt after an addition or a successful removal.
    std::set<worldmap::TWorldMapCoordinate> m_activeRaids;
    // Last level received for each id, kept when it falls as well, as the base for the next
    // comparison.
    std::map<uint16_t, uint8_t> m_areaImminentRaids;
    std::map<uint16_t, uint8_t> m_subAreaImminentRaids;
    uint16_t m_viewpointSubAreaId = 0;
    // Passed in beside the list and not checked against it, so it may differ from
    // m_viewpoints.size().
    uint16_t m_viewpointTotalCount = 0;
    std::map<worldmap::TWorldMapCoordinate, int> m_viewpoints;
    std::map<uint16_t, std::vector<TCyclopediaMapMonsterOccurrence>> m_subAreaMonsters;
    // A race without an entry has not been reported, which is not the same as an entry holding
    // false.
    std::map<uint16_t, bool> m_knownMonsterRaces;
    // Entries are added or replaced but not removed during the life of this object.
    std::map<worldmap::TWorldMapCoordinate, std::vector<uint16_t>> m_passages;
    worldmap::TWorldMapAreaIndex m_passageIndex;
    worldmap::TWorldMapAreaIndex m_viewpointIndex;
    worldmap::TWorldMapAreaIndex m_activeRaidIndex;
    // Holds the empty volume until updatePlayerPositionArea first runs.
    worldmap::TGenericWorldMapAreaData m_playerPosition { worldmap::emptyMapAreaVolume(),
        worldmap::TPlayerPositionMapAreaData {} };
    // Last coordinate signalled by the player's creature, kept so that the area can be built again
    // without a new position.
    worldmap::TWorldMapCoordinate m_playerCoordinate;
    ::shared::TQtConnectionManager m_connections;
    uint16_t m_clickedArea = 0;
    uint16_t m_playerArea = 0;
};

} // namespace quarn::cyclopedia
