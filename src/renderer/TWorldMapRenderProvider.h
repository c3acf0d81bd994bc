#pragma once
// Turns the visible part of the world model into the frame's draw list: one entry per sprite
// in drawing order, with sprites under opaque roofs left out, highlights marked, the frame's
// light sources collected into a light map and the object types near the player counted for
// the object sounds. Rebuilt once per frame; a steady frame allocates nothing.

#include "appearances/TAppearanceInstanceRenderInfo.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "renderer/TLightMap.h"
#include "renderer/TLightSource.h"
#include "renderer/TSortKeyRadixSorter.h"
#include "shared/IClockService.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TRenderVolumeProvider.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace quarn::renderer {

class TWorldMapRenderProvider {
public:
    using TDrawList = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;
    static constexpr int nearbyDistanceRings = 10;
    using TNearbyCounts = std::array<int32_t, nearbyDistanceRings>;
    // One row for every 16-bit appearance type id.
    static constexpr std::size_t nearbyObjectTypeRows = 65536;
    // The renderer index of the software scene graph, which cannot blend the light map.
    static constexpr int softwareRendererIndex = 3;

    TWorldMapRenderProvider(std::shared_ptr<worldmap::TRenderVolumeProvider> renderVolumeProvider,
        std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<worldmap::TAmbientLightStorage> ambientLightStorage,
        std::shared_ptr<effects::TEffectStorage> effectStorage, std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<appearances::TAppearanceInstanceTracker> tracker,
        std::shared_ptr<::shared::IClockService> clock);
    virtual ~TWorldMapRenderProvider();

    // The pointer never changes; each update rewrites its list.
    virtual const std::shared_ptr<TDrawList>& getSpriteDrawCommandInfos() const { return m_spriteDrawCommandInfos; }
    // Empty while light effects are off.
    virtual std::shared_ptr<TLightMap> getLightMap() const { return m_lightMap; }
    virtual const std::vector<TNearbyCounts>& getNearbyObjectTypeCounts() const { return m_nearbyObjectTypeCounts; }
    virtual void update();
    virtual uint8_t getLightnessAtField(const worldmap::TWorldMapCoordinate& field) const;
    virtual int32_t getInterpolatedLightnessAt(const worldmap::TWorldMapSubfieldCoordinate& position) const;
    // Ignored while the context menu is shown: the highlight stays where the menu was opened.
    virtual void setHighlightedAppearanceInstance(const appearances::TAppearanceInstance* instance);
    virtual void setHighlightedField(const worldmap::TWorldMapCoordinate& field) { m_highlightedField = field; }
    virtual void clearHighlightedField() { m_highlightedField = worldmap::TWorldMapCoordinate(0, 0, 0); }
    // Installed by the map window, which knows the context menu.
    void setContextMenuVisibilityQuery(std::function<bool()> query) { m_contextMenuVisible = std::move(query); }
    worldmap::TWorldMapCoordinate getPlayerPosition() const { return m_playerPosition; }
    // Entries the last update met, those under opaque pictures included, for statistics.
    std::size_t getUnoccludedEntryCount() const { return m_metEntryCount; }

private:
    // An entry of the frame before it is sorted: the full record, whose sort key and published entry are made once
    // the frame's re-seating on lying objects is done.
    struct TUnsortedEntry {
        // Makes the record in place from its constructor's arguments.
        template <typename... TArguments>
        explicit TUnsortedEntry(TArguments&&... arguments)
            : record(std::forward<TArguments>(arguments)...)
        {
        }
        TAppearanceInstanceSpriteDrawCommandInfo record;
        uint32_t highlight = TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightNone;
        // Found under opaque pictures only once the walk was done: never published.
        bool covered = false;
    };

    struct TLyingObjectNeighbour {
        worldmap::TWorldMapCoordinate neighbour;
        worldmap::TWorldMapCoordinate lyingObjectField;
        uint8_t stackPosition;
    };

    void resetNearbyObjectTypeCounts();
    void addFieldsDrawCommandInfos(const worldmap::TWorldMapCuboid& volume);
    void addAppearanceInstanceDrawCommandInfos(const worldmap::TWorldMapCoordinate& field, int32_t stackPosition,
        const appearances::TAppearanceInstance& instance);
    void addCreatureLightsAndTypes(const creatures::TCreature& creature,
        const worldmap::TWorldMapSubfieldCoordinate& position, const appearances::TAppearanceType& placeholderType);
    void addEffectDrawCommandInfos(const worldmap::TWorldMapCuboid& volume);
    void addLyingObjectNeighbours(const worldmap::TWorldMapCoordinate& lyingObjectField, uint8_t stackPosition);
    void seatEntriesOnLyingObjects();
    const TLyingObjectNeighbour* findLyingObjectNeighbour(const worldmap::TWorldMapCoordinate& field) const;
    // Whether the opaque pictures of floors above that the grid holds so far wholly cover a sprite of `size` drawn
    // on `field`, which is then never made: every entry met goes through here and is counted.
    bool isEntryCovered(
        const QSize& size, const worldmap::TWorldMapCoordinate& field, int32_t offsetX, int32_t offsetY);
    // The same for a sprite whose top-left pixel is `corner`, drawn on `floor`.
    bool isCoveredAt(const QPoint& corner, const QSize& size, int32_t floor);
    void addOccluder(const QPoint& corner, const QSize& size, int32_t floor);
    void addHighlightedFieldBaseplate();
    void countNearbyObjectType(uint16_t typeId, const worldmap::TWorldMapCoordinate& field);
    void publishSortedDrawList();
    void noteDrawnType(const appearances::TAppearanceType& type);
    void reportDrawnTypes();
    std::shared_ptr<TLightMap> createLightMap(const worldmap::TWorldMapCuboid& volume);
    std::shared_ptr<TLightMap> takeLightMapFromPool(const TLightMap::TParameters& parameters);
    void updateLookupCaches(bool withOpenSky);
    // The grid cell of a pixel's column and of its row.
    int32_t occlusionColumn(int32_t pixelX) const;
    int32_t occlusionRow(int32_t pixelY) const;
    // Visits the grid cells of `columns` x `rows` fields from a sprite's top-left cell while `visit` returns true;
    // whether it did so for every one.
    template <typename TVisit>
    bool forEachOcclusionCell(int32_t firstColumn, int32_t firstRow, int32_t columns, int32_t rows, TVisit visit);

    std::shared_ptr<worldmap::TRenderVolumeProvider> m_renderVolumeProvider;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_ambientLightStorage;
    std::shared_ptr<effects::TEffectStorage> m_effectStorage;
    std::shared_ptr<TDrawList> m_spriteDrawCommandInfos;
    std::shared_ptr<TLightMap> m_lightMap;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_tracker;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::vector<appearances::TAppearanceInstanceRenderInfo> m_renderInfos;
    // Only compared, never dereferenced: it may be gone.
    const appearances::TAppearanceInstance* m_highlightedInstance = nullptr;
    worldmap::TWorldMapCoordinate m_highlightedField { 0, 0, 0 };
    std::vector<TNearbyCounts> m_nearbyObjectTypeCounts;
    worldmap::TWorldMapCoordinate m_playerPosition { 0, 0, 0 };
    std::function<bool()> m_contextMenuVisible;

    // Scratch space of one update, kept so that a steady frame allocates nothing.
    bool m_showTargetHighlight = false;
    // The sound settings' weight of a floor difference, read once per update.
    int32_t m_nearbyFloorWeight = 0;
    std::vector<TUnsortedEntry> m_unsorted;
    // Where each field's entries begin in m_unsorted, in the order the walk met the fields, and how many entries
    // the fields gave (effects and the base plate follow them).
    std::vector<uint32_t> m_fieldEntryStarts;
    std::size_t m_fieldEntryCount = 0;
    std::size_t m_metEntryCount = 0;
    std::vector<TLightSource> m_lightSources;
    std::vector<int32_t> m_occlusionGrid;
    int32_t m_occlusionWidth = 0;
    int32_t m_occlusionHeight = 0;
    // The view's first screen column and row, which the cells count from.
    int32_t m_occlusionColumnOrigin = 0;
    int32_t m_occlusionRowOrigin = 0;
    std::vector<const appearances::TAppearanceType*> m_drawnTypes;
    std::array<const appearances::TAppearanceType*, 256> m_recentDrawnTypes {};
    std::vector<TLyingObjectNeighbour> m_lyingObjectNeighbours;
    // Top objects and creatures by their index in m_unsorted: a lying object beside them re-seats them.
    std::vector<std::size_t> m_entriesNearLyingObjects;
    std::vector<std::shared_ptr<appearances::TEffectInstance>> m_effectsInVolume;
    std::vector<uint16_t> m_touchedNearbyRows;
    std::vector<TSortKeyRadixSorter::TEntry> m_sortEntries;
    TSortKeyRadixSorter m_sorter;
    std::array<std::shared_ptr<const appearances::TWorldmapHighlightBaseplateSpriteInfo>, 8> m_baseplates;
    std::vector<std::shared_ptr<TLightMap>> m_lightMapPool;
    std::shared_ptr<worldmap::TCacheForWorldmapStorageLookupMembers> m_groundCache;
    std::shared_ptr<worldmap::TCacheForWorldmapStorageLookupMembers> m_translucentCache;
    std::shared_ptr<worldmap::TCacheForWorldmapStorageLookupMembers> m_openSkyCache;
    TLightMap::TGroundTest m_groundTest;
};

} // namespace quarn::renderer
