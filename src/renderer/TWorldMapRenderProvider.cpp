#include "renderer/TWorldMapRenderProvider.h"

#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TWorldMapAppearanceInstance.h"
#include "config/SoundEngineState.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/UncoveredFromAboveDependentOffsets.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>

namespace quarn::renderer {

namespace {

constexpr int32_t providerFieldPixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
constexpr int32_t emptyOcclusionCell = 15;
constexpr int32_t providerGroundFloor = 7;
constexpr std::size_t lightMapPoolSize = 3;
// The base plate's animation: 16 frames per second, repeating after 8.
constexpr int64_t baseplateFramesPerSecond = 16;
constexpr int64_t baseplateFrameCount = 8;

// The remainder that is never negative, so sprites left of or above the map's origin still
// land in the grid.
int32_t floorModulo(int32_t value, int32_t divisor)
{
    const int32_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// The remainder that is never negative, for a value that lies within a grid's size of the grid, as the sprites of
// the view do: a division is needed only for one far outside it.
int32_t wrapIntoGrid(int32_t value, int32_t size)
{
    if (value >= 0 && value < size)
        return value;
    if (value < 0 && value >= -size)
        return value + size;
    if (value >= size && value < 2 * size)
        return value - size;
    return floorModulo(value, size);
}

bool givesLight(const appearances::TAppearanceType& type, const appearances::TAppearanceInstance& instance)
{
    if (type.lightBrightness == 0)
        return false;
    if (!type.hangable || type.unmovable)
        return true;
    const auto* hangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(&instance);
    return hangable && hangable->getHookDirection() != 0;
}

} // namespace

TWorldMapRenderProvider::TWorldMapRenderProvider(std::shared_ptr<worldmap::TRenderVolumeProvider> renderVolumeProvider,
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
    std::shared_ptr<worldmap::TAmbientLightStorage> ambientLightStorage,
    std::shared_ptr<effects::TEffectStorage> effectStorage, std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<appearances::TAppearanceInstanceTracker> tracker, std::shared_ptr<::shared::IClockService> clock)
    : m_renderVolumeProvider(std::move(renderVolumeProvider))
    , m_worldMapStorage(std::move(worldMapStorage))
    , m_creatureStorage(std::move(creatureStorage))
    , m_ambientLightStorage(std::move(ambientLightStorage))
    , m_effectStorage(std::move(effectStorage))
    , m_spriteDrawCommandInfos(std::make_shared<TDrawList>())
    , m_clientOptions(std::move(clientOptions))
    , m_tracker(std::move(tracker))
    , m_clock(std::move(clock))
    , m_nearbyObjectTypeCounts(nearbyObjectTypeRows, TNearbyCounts {})
{
    for (std::size_t frame = 0; frame < m_baseplates.size(); ++frame)
        m_baseplates[frame] = std::make_shared<appearances::TWorldmapHighlightBaseplateSpriteInfo>(uint8_t(frame));
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

void TWorldMapRenderProvider::setHighlightedAppearanceInstance(const appearances::TAppearanceInstance* instance)
{
    if (m_contextMenuVisible && m_contextMenuVisible())
        return;
    m_highlightedInstance = instance;
}

uint8_t TWorldMapRenderProvider::getLightnessAtField(const worldmap::TWorldMapCoordinate& field) const
{
    return m_lightMap ? m_lightMap->getLightnessAt(field) : 255;
}

int32_t TWorldMapRenderProvider::getInterpolatedLightnessAt(const worldmap::TWorldMapSubfieldCoordinate& position) const
{
    return m_lightMap ? m_lightMap->getInterpolatedLightnessAt(position) : 255;
}

void TWorldMapRenderProvider::update()
{
    resetNearbyObjectTypeCounts();
    if (const auto player = m_creatureStorage->getPlayerCreature())
        m_playerPosition = player->getPosition();
    const worldmap::TWorldMapCuboid volume = m_renderVolumeProvider->getRenderVolume();
    if (!volume.isWorldMapVolumeValid())
        return;

    m_showTargetHighlight = m_clientOptions->getBoolOption(config::EClientOption::GameWindowShowTargetHighlight);
    m_nearbyFloorWeight = config::soundDistanceModifierForZ();
    m_unsorted.clear();
    m_metEntryCount = 0;
    m_lightSources.clear();
    m_drawnTypes.clear();
    m_recentDrawnTypes.fill(nullptr);
    m_occlusionWidth = volume.extent.x + 2;
    m_occlusionHeight = volume.extent.y + 2;
    m_occlusionGrid.assign(std::size_t(m_occlusionWidth) * std::size_t(m_occlusionHeight), emptyOcclusionCell);
    // Every floor of the volume is drawn into the same screen columns and rows, those of its top-left field.
    const worldmap::TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
    m_occlusionColumnOrigin = corner.z + corner.x;
    m_occlusionRowOrigin = corner.z + corner.y;

    addFieldsDrawCommandInfos(volume);
    addEffectDrawCommandInfos(volume);
    addHighlightedFieldBaseplate();
    reportDrawnTypes();
    publishSortedDrawList();

    const bool lightEffects = m_clientOptions->getBoolOption(config::EClientOption::LightEffectsEnabled)
        && m_clientOptions->getRendererIndex() != softwareRendererIndex;
    m_lightMap = lightEffects ? createLightMap(volume) : nullptr;
}

void TWorldMapRenderProvider::resetNearbyObjectTypeCounts()
{
    // The table is large; only the rows counted last frame can be non-zero.
    for (const uint16_t row : m_touchedNearbyRows)
        m_nearbyObjectTypeCounts[row].fill(0);
    m_touchedNearbyRows.clear();
}

inline void TWorldMapRenderProvider::countNearbyObjectType(uint16_t typeId, const worldmap::TWorldMapCoordinate& field)
{
    const worldmap::TWorldMapCoordinate& player = m_playerPosition;
    if (player.z > providerGroundFloor && field.z != player.z)
        return;
    const int32_t distance = std::max(std::abs(field.x - player.x), std::abs(field.y - player.y))
        + std::abs(field.z - player.z) * m_nearbyFloorWeight;
    if (distance < 0 || distance >= nearbyDistanceRings)
        return;
    ++m_nearbyObjectTypeCounts[typeId][std::size_t(distance)];
    m_touchedNearbyRows.push_back(typeId);
}

void TWorldMapRenderProvider::addFieldsDrawCommandInfos(const worldmap::TWorldMapCuboid& volume)
{
    // One walk over the storage, without copying its field list, that lays the opaque pictures into the occlusion
    // grid as it meets them. It runs backwards: a picture of a floor above that covers a field lies to the lower
    // right of it, further on in the storage's order, so most covered entries meet their cover first and are never
    // made. An entry that the grid did not yet cover is tested again once the walk is done.
    m_lyingObjectNeighbours.clear();
    m_entriesNearLyingObjects.clear();
    m_fieldEntryStarts.clear();
    const auto& fields = m_worldMapStorage->getFields();
    for (auto walked = fields.rbegin(); walked != fields.rend(); ++walked) {
        const auto& [coordinate, field] = *walked;
        if (!volume.containsWorldMapCoordinate(coordinate))
            continue;
        m_fieldEntryStarts.push_back(uint32_t(m_unsorted.size()));
        const auto& instances = field->getAppearanceInstances();
        // The things of a map lie scattered in memory, and each one's current picture lies a few pointers away. A
        // short first pass asks for all the field's pictures at once, so that the processor waits for their cache
        // misses side by side instead of one after another inside the long pass that places them.
        for (const auto& instance : instances)
            __builtin_prefetch(instance->getCurrentSpriteInfo().get());
        for (std::size_t position = 0; position < instances.size(); ++position) {
            if (instances[position]->getAppearanceType().lyingObject)
                addLyingObjectNeighbours(coordinate, uint8_t(position));
            addAppearanceInstanceDrawCommandInfos(coordinate, int32_t(position), *instances[position]);
        }
    }
    m_fieldEntryCount = m_unsorted.size();
    for (TUnsortedEntry& entry : m_unsorted) {
        const TAppearanceInstanceSpriteDrawCommandInfo& record = entry.record;
        if (isCoveredAt(QPoint(record.x, record.y), record.size, record.sortCoordinate.z)) {
            entry.covered = true;
            entry.record.spriteInfo.reset();
        }
    }
    seatEntriesOnLyingObjects();
}

void TWorldMapRenderProvider::addLyingObjectNeighbours(const worldmap::TWorldMapCoordinate& q, uint8_t stack)
{
    for (const auto& neighbour :
        { worldmap::TWorldMapCoordinate(q.x, q.y - 1, q.z), worldmap::TWorldMapCoordinate(q.x - 1, q.y, q.z),
            worldmap::TWorldMapCoordinate(q.x - 1, q.y - 1, q.z) })
        m_lyingObjectNeighbours.push_back({ neighbour, q, stack });
}

void TWorldMapRenderProvider::seatEntriesOnLyingObjects()
{
    // Among the lying objects beside one field, the last in the storage's order wins: the one on the greatest
    // field, and on that field the highest in the stack.
    std::sort(m_lyingObjectNeighbours.begin(), m_lyingObjectNeighbours.end(),
        [](const TLyingObjectNeighbour& a, const TLyingObjectNeighbour& b) {
            return std::tie(a.neighbour, a.lyingObjectField, a.stackPosition)
                < std::tie(b.neighbour, b.lyingObjectField, b.stackPosition);
        });
    for (const std::size_t index : m_entriesNearLyingObjects) {
        // Drawn after a large lying object whose picture reaches over this field.
        TAppearanceInstanceSpriteDrawCommandInfo& record = m_unsorted[index].record;
        const TLyingObjectNeighbour* lying = findLyingObjectNeighbour(record.sortCoordinate);
        if (!lying)
            continue;
        record.ownStackPosition = record.stackPosition;
        record.stackPosition = lying->stackPosition;
        record.sortCoordinate = lying->lyingObjectField;
    }
}

const TWorldMapRenderProvider::TLyingObjectNeighbour* TWorldMapRenderProvider::findLyingObjectNeighbour(
    const worldmap::TWorldMapCoordinate& field) const
{
    const auto end = std::upper_bound(m_lyingObjectNeighbours.begin(), m_lyingObjectNeighbours.end(), field,
        [](const worldmap::TWorldMapCoordinate& key, const TLyingObjectNeighbour& entry) {
            return key < entry.neighbour;
        });
    if (end == m_lyingObjectNeighbours.begin() || std::prev(end)->neighbour != field)
        return nullptr;
    return &*std::prev(end);
}

void TWorldMapRenderProvider::addAppearanceInstanceDrawCommandInfos(
    const worldmap::TWorldMapCoordinate& field, int32_t stackPosition, const appearances::TAppearanceInstance& instance)
{
    using Record = TAppearanceInstanceSpriteDrawCommandInfo;
    const appearances::TWorldMapAppearanceInstance* onMap = instance.asWorldMapAppearanceInstance();
    if (!onMap)
        return;
    const auto* placeholder = instance.isCreatureAppearance()
        ? dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(&instance)
        : nullptr;
    const std::shared_ptr<creatures::TCreature> creature = placeholder ? placeholder->getCreature() : nullptr;
    m_renderInfos.clear();
    onMap->appendRenderInfos(field, m_renderInfos);
    // A thing's pictures are all of its own type: only things of an opaque type can hide what lies below.
    const bool opaqueThing = instance.getAppearanceType().allSpritesOpaque;
    bool creatureDone = false;
    for (auto& renderInfo : m_renderInfos) {
        if (!renderInfo.spriteInfo || !renderInfo.appearanceType)
            continue;
        const appearances::TAppearanceType& type = *renderInfo.appearanceType;
        countNearbyObjectType(type.id, renderInfo.field);
        const worldmap::TWorldMapCoordinate& drawnField = renderInfo.field;
        const int32_t offsetX = renderInfo.getDrawnOffsetX();
        const int32_t offsetY = renderInfo.getDrawnOffsetY();
        const QSize size = renderInfo.spriteInfo->getSize();
        // An opaque picture hides only where it rests on its field: not while it moves or is lifted.
        if (opaqueThing && type.allSpritesOpaque && renderInfo.movementOffset.x == 0 && renderInfo.movementOffset.y == 0
            && renderInfo.displacement.z == 0)
            addOccluder(TAppearanceInstanceSpriteDrawCommandInfo::placeSprite(size, drawnField, offsetX, offsetY), size,
                drawnField.z);
        // Most entries lie under the floors above: what only a kept entry needs is worked out once it is kept.
        if (!isEntryCovered(size, drawnField, offsetX, offsetY)) {
            const int32_t category = Record::getDrawCategory(type, renderInfo.creature != 0);
            TUnsortedEntry& entry = m_unsorted.emplace_back(std::move(renderInfo.spriteInfo), drawnField, offsetX,
                offsetY, stackPosition, Record::getDrawClass(category), renderInfo.layer);
            if (category == Record::CategoryTopObject || category == Record::CategoryCreature)
                m_entriesNearLyingObjects.push_back(m_unsorted.size() - 1);
            // The frame around a creature and the base plate are not what the mouse is over.
            const auto pointable = [&entry] {
                const int32_t variant = entry.record.spriteInfo->getVariant();
                return variant != appearances::IAppearanceInstanceSpriteInfo::VariantCreatureMark
                    && variant != appearances::IAppearanceInstanceSpriteInfo::VariantHighlightBaseplate;
            };
            if (&instance == m_highlightedInstance && pointable()) {
                entry.highlight = TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightUnderMouse;
            } else if (m_showTargetHighlight && creature) {
                if (creature->getId() == m_creatureStorage->getAttackId())
                    entry.highlight = TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightAttacked;
                else if (creature->getId() == m_creatureStorage->getFollowId())
                    entry.highlight = TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightFollowed;
            }
        }

        // Lights sit at the drawn position of the thing, which moves along with a walking creature; most things
        // give none, so the position is made only for those that do.
        const auto lightPosition = [&, lift = renderInfo.movementOffset.z] {
            return worldmap::TWorldMapSubfieldCoordinate(drawnField.x * providerFieldPixels + offsetX - lift,
                drawnField.y * providerFieldPixels + offsetY - lift, drawnField.z);
        };
        if (givesLight(type, instance))
            m_lightSources.push_back({ lightPosition(), { type.lightBrightness, type.lightColor } });
        // A creature's pictures (frame, mount, body) share one place: its light is added once.
        if (creature && !creatureDone) {
            addCreatureLightsAndTypes(*creature, lightPosition(), type);
            creatureDone = true;
        } else if (!creature) {
            noteDrawnType(type);
        }
    }
}

void TWorldMapRenderProvider::addCreatureLightsAndTypes(const creatures::TCreature& creature,
    const worldmap::TWorldMapSubfieldCoordinate& position, const appearances::TAppearanceType& placeholderType)
{
    constexpr uint8_t leastCreatureBrightness = 2;
    const creatures::TCreatureLight carried = creature.getLight();
    TLightInfo light { carried.intensity, carried.colour };
    const bool fiendish = std::any_of(creature.getIcons().begin(), creature.getIcons().end(),
        [](const creatures::TCreatureOtherIcon& icon) { return creatures::isFiendishMonsterIcon(icon.icon); });
    // The player always sees a little around them; so do fiendish monsters, to be noticed.
    if ((creature.isPlayer() || fiendish) && light.brightness < leastCreatureBrightness)
        light = { leastCreatureBrightness, QColor(Qt::white) };
    if (light.brightness != 0)
        m_lightSources.push_back({ position, light });
    const auto outfit = creature.getOutfitInstance();
    const auto mount = creature.isMounted() ? creature.getMountInstance() : nullptr;
    for (const auto* worn : { outfit.get(), mount.get() }) {
        if (!worn)
            continue;
        const appearances::TAppearanceType& type = worn->getAppearanceType();
        noteDrawnType(type);
        if (type.lightBrightness != 0)
            m_lightSources.push_back({ position, { type.lightBrightness, type.lightColor } });
    }
    if (!outfit && !creature.getMountInstance())
        noteDrawnType(placeholderType);
}

template <typename TVisit>
bool TWorldMapRenderProvider::forEachOcclusionCell(
    int32_t firstColumn, int32_t firstRow, int32_t columns, int32_t rows, TVisit visit)
{
    int32_t row = firstRow;
    for (int32_t rowsLeft = rows; rowsLeft > 0; --rowsLeft) {
        int32_t* cells = m_occlusionGrid.data() + std::size_t(row) * std::size_t(m_occlusionWidth);
        int32_t column = firstColumn;
        for (int32_t columnsLeft = columns; columnsLeft > 0; --columnsLeft) {
            if (!visit(cells[column]))
                return false;
            if (++column == m_occlusionWidth)
                column = 0;
        }
        if (++row == m_occlusionHeight)
            row = 0;
    }
    return true;
}

// These run for every entry of a frame: `inline` has the compiler fold them into their callers.
inline int32_t TWorldMapRenderProvider::occlusionColumn(int32_t pixelX) const
{
    // The grid repeats over the map, so that a sprite beyond its edges still lands in it; occluders and the sprites
    // they cover go through the same cells whatever column and row the grid counts from.
    return wrapIntoGrid(pixelX / providerFieldPixels - m_occlusionColumnOrigin, m_occlusionWidth);
}

inline int32_t TWorldMapRenderProvider::occlusionRow(int32_t pixelY) const
{
    return wrapIntoGrid(pixelY / providerFieldPixels - m_occlusionRowOrigin, m_occlusionHeight);
}

void TWorldMapRenderProvider::addOccluder(const QPoint& corner, const QSize& size, int32_t floor)
{
    forEachOcclusionCell(occlusionColumn(corner.x()), occlusionRow(corner.y()), size.width() / providerFieldPixels,
        size.height() / providerFieldPixels, [floor](int32_t& cell) {
            cell = std::min(cell, floor);
            return true;
        });
}

inline bool TWorldMapRenderProvider::isEntryCovered(
    const QSize& size, const worldmap::TWorldMapCoordinate& field, int32_t offsetX, int32_t offsetY)
{
    ++m_metEntryCount;
    return isCoveredAt(
        TAppearanceInstanceSpriteDrawCommandInfo::placeSprite(size, field, offsetX, offsetY), size, field.z);
}

inline bool TWorldMapRenderProvider::isCoveredAt(const QPoint& corner, const QSize& size, int32_t floor)
{
    // Only a sprite on whole fields can lie wholly under opaque pictures of floors above (the low bits say so for
    // corners left of or above the map's origin too).
    if (((corner.x() | corner.y()) & (providerFieldPixels - 1)) != 0)
        return false;
    const int32_t column = occlusionColumn(corner.x());
    const int32_t row = occlusionRow(corner.y());
    const int32_t columns = size.width() / providerFieldPixels;
    const int32_t rows = size.height() / providerFieldPixels;
    // Most sprites fill one field: one cell decides.
    if (columns == 1 && rows == 1)
        return m_occlusionGrid[std::size_t(row) * std::size_t(m_occlusionWidth) + std::size_t(column)] < floor;
    return forEachOcclusionCell(column, row, columns, rows, [floor](const int32_t& cell) { return cell < floor; });
}

void TWorldMapRenderProvider::addEffectDrawCommandInfos(const worldmap::TWorldMapCuboid& volume)
{
    using Record = TAppearanceInstanceSpriteDrawCommandInfo;
    m_effectStorage->getEffectsInVolume(volume, m_effectsInVolume);
    for (std::size_t index = 0; index < m_effectsInVolume.size(); ++index) {
        const appearances::TEffectInstance& effect = *m_effectsInVolume[index];
        const auto& spriteInfo = effect.getCurrentSpriteInfo();
        if (!spriteInfo)
            continue;
        const worldmap::TWorldMapSubfieldCoordinate position = effect.getPosition();
        const worldmap::TWorldMapCoordinate field(
            position.x / providerFieldPixels, position.y / providerFieldPixels, position.z);
        const int32_t offsetX = uint8_t(position.x % providerFieldPixels);
        const int32_t offsetY = uint8_t(position.y % providerFieldPixels);
        const appearances::TAppearanceType& type = effect.getAppearanceType();
        if (!isEntryCovered(spriteInfo->getSize(), field, offsetX, offsetY))
            m_unsorted.emplace_back(spriteInfo, field, offsetX, offsetY, int32_t(index),
                Record::getDrawClass(Record::getDrawCategory(type, false)), 0);
        noteDrawnType(type);
        if (type.lightBrightness != 0)
            m_lightSources.push_back({ position, { type.lightBrightness, type.lightColor } });
    }
    // Keep no effect alive past the frame.
    m_effectsInVolume.clear();
}

void TWorldMapRenderProvider::addHighlightedFieldBaseplate()
{
    if (m_highlightedField == worldmap::TWorldMapCoordinate(0, 0, 0))
        return;
    const int64_t milliseconds = m_clock->currentDateTime().toMSecsSinceEpoch();
    const auto frame = std::size_t((milliseconds * baseplateFramesPerSecond / 1000) % baseplateFrameCount);
    const auto& baseplate = m_baseplates[frame];
    if (!isEntryCovered(baseplate->getSize(), m_highlightedField, 0, 0))
        m_unsorted.emplace_back(baseplate, m_highlightedField, 0, 0, 0,
            TAppearanceInstanceSpriteDrawCommandInfo::TDrawClass { 3, 7 },
            appearances::TAppearanceInstanceRenderInfo::LayerInstance);
}

inline void TWorldMapRenderProvider::noteDrawnType(const appearances::TAppearanceType& type)
{
    // A frame draws thousands of things of few types: a small direct-mapped memory of the types just noted keeps
    // the list short before it is sorted.
    const auto slot = std::size_t((reinterpret_cast<std::uintptr_t>(&type) * UINT64_C(0x9E3779B97F4A7C15)) >> 56);
    if (m_recentDrawnTypes[slot] == &type)
        return;
    m_recentDrawnTypes[slot] = &type;
    m_drawnTypes.push_back(&type);
}

void TWorldMapRenderProvider::reportDrawnTypes()
{
    std::sort(m_drawnTypes.begin(), m_drawnTypes.end());
    m_drawnTypes.erase(std::unique(m_drawnTypes.begin(), m_drawnTypes.end()), m_drawnTypes.end());
    m_tracker->requestSpritesheets(m_drawnTypes);
}

void TWorldMapRenderProvider::publishSortedDrawList()
{
    // Entries go to the sort in the storage's order of fields, which decides between equal keys: the walk met the
    // fields backwards, each field's entries in order.
    m_sortEntries.clear();
    const auto addSortEntries = [this](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            if (!m_unsorted[index].covered)
                m_sortEntries.push_back({ m_unsorted[index].record.makeSortKey(), uint32_t(index) });
    };
    std::size_t fieldsEnd = m_fieldEntryCount;
    for (auto start = m_fieldEntryStarts.rbegin(); start != m_fieldEntryStarts.rend(); ++start) {
        addSortEntries(*start, fieldsEnd);
        fieldsEnd = *start;
    }
    addSortEntries(m_fieldEntryCount, m_unsorted.size());
    m_sorter.sort(m_sortEntries);
    TDrawList& published = *m_spriteDrawCommandInfos;
    published.clear();
    published.reserve(m_sortEntries.size());
    // The unsorted entries are rebuilt next frame: the visible ones hand over their sprite infos.
    for (const auto& sorted : m_sortEntries) {
        TUnsortedEntry& entry = m_unsorted[sorted.index];
        published.push_back(std::move(entry.record).toCompact());
        published.back().highlight = entry.highlight;
    }
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::takeLightMapFromPool(const TLightMap::TParameters& parameters)
{
    // A map is free again once neither the provider nor a paint in progress holds it.
    for (const auto& pooled : m_lightMapPool)
        if (pooled.use_count() == 1) {
            pooled->reset(parameters);
            return pooled;
        }
    auto made = std::make_shared<TLightMap>(parameters);
    if (m_lightMapPool.size() < lightMapPoolSize)
        m_lightMapPool.push_back(made);
    return made;
}

void TWorldMapRenderProvider::updateLookupCaches(bool withOpenSky)
{
    using Cache = worldmap::TCacheForWorldmapStorageLookupMembers;
    const auto storage = m_worldMapStorage;
    if (!m_groundCache) {
        m_groundCache = std::make_shared<Cache>(
            storage, [storage](const worldmap::TWorldMapCoordinate& c) { return storage->hasGround(c); },
            std::vector<worldmap::TWorldMapExtent> {});
        m_translucentCache = std::make_shared<Cache>(
            storage, [storage](const worldmap::TWorldMapCoordinate& c) { return storage->hasTranslucent(c); },
            std::vector<worldmap::TWorldMapExtent> {});
        m_groundTest = [cache = m_groundCache.get()](const worldmap::TWorldMapCoordinate& c) { return (*cache)(c); };
    }
    if (withOpenSky && !m_openSkyCache)
        m_openSkyCache = std::make_shared<Cache>(
            storage, [storage](const worldmap::TWorldMapCoordinate& c) { return storage->isUncoveredFromAbove(c); },
            worldmap::uncoveredFromAboveDependentOffsets);
    else if (!withOpenSky)
        m_openSkyCache.reset();
}

std::shared_ptr<TLightMap> TWorldMapRenderProvider::createLightMap(const worldmap::TWorldMapCuboid& volume)
{
    const worldmap::TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
    const int32_t viewerFloor = m_renderVolumeProvider->getViewport()->getCenterFloor();
    const float attenuation = m_clientOptions->getFloatOption(config::EClientOption::LightAttenuationCloudsIndoor);
    const float separator = m_clientOptions->getFloatOption(config::EClientOption::LightLevelSeparatorLevel);
    TLightMap::TParameters parameters;
    parameters.origin = worldmap::TWorldMapCoordinate(
        corner.x - (viewerFloor - corner.z), corner.y - (viewerFloor - corner.z), viewerFloor);
    parameters.width = volume.extent.x;
    parameters.height = volume.extent.y;
    parameters.lightAmbientLevel = m_clientOptions->getFloatOption(config::EClientOption::LightAmbientLevel);
    parameters.lightLevelSeparatorLevel = separator;
    parameters.lightAttenuationCloudsIndoor = attenuation;
    parameters.secondAttenuation = attenuation;
    parameters.ambientColor = m_ambientLightStorage->getEffectiveAmbientColor();
    parameters.surface = viewerFloor <= providerGroundFloor;
    parameters.wallClockMilliseconds = m_clock->currentDateTime().toMSecsSinceEpoch();
    std::shared_ptr<TLightMap> map = takeLightMapFromPool(parameters);

    updateLookupCaches(map->getIndoorAttenuation() != 1.0F);
    auto& ground = *m_groundCache;
    auto& translucent = *m_translucentCache;
    const auto outdoor
        = [this](const worldmap::TWorldMapCoordinate& field) { return m_openSkyCache && (*m_openSkyCache)(field); };
    const int32_t deepest = corner.z + volume.extent.z - 1;
    for (int32_t floor = deepest; floor >= corner.z; --floor) {
        if (floor == viewerFloor)
            map->applyLevelSeparator();
        const int32_t left = corner.x + corner.z - floor;
        const int32_t top = corner.y + corner.z - floor;
        for (int32_t y = top; y < top + volume.extent.y; ++y)
            for (int32_t x = left; x < left + volume.extent.x; ++x) {
                const worldmap::TWorldMapCoordinate field(x, y, floor);
                if (!ground(field))
                    continue;
                const QColor before = map->getColorAt(field);
                map->resetToBaseColor(field, outdoor(field));
                if (translucent(field)) {
                    // Light from below still shines through a translucent floor.
                    const QColor reset = map->getColorAt(field);
                    map->setColorAt(field,
                        QColor::fromRgbF(std::max(before.redF() * separator, reset.redF()),
                            std::max(before.greenF() * separator, reset.greenF()),
                            std::max(before.blueF() * separator, reset.blueF()), 1.0));
                }
            }
        if (floor == providerGroundFloor + 1)
            for (int32_t y = top; y < top + volume.extent.y; ++y)
                for (int32_t x = left; x < left + volume.extent.x; ++x) {
                    const worldmap::TWorldMapCoordinate above(x, y, providerGroundFloor);
                    // Daylight falls through a translucent ground floor.
                    if (translucent(above))
                        map->resetToBaseColor({ x, y, floor }, true, outdoor(above));
                }
        for (const TLightSource& source : m_lightSources)
            if (source.position.z == floor)
                map->addLightSource(source.position, source.light, m_groundTest);
    }
    // The drawn box's deepest floor starts where the known map does unless the box was moved
    // beside it: its first column or row then lies outside what the server sent and repeats
    // its neighbour.
    const worldmap::TWorldMapCoordinate known = m_worldMapStorage->getStoredVolume().highestTopLeftCoordinate;
    if (corner.x - (volume.extent.z - 1) != known.x)
        map->copySecondColumnToFirst();
    if (corner.y - (volume.extent.z - 1) != known.y)
        map->copySecondRowToFirst();
    return map;
}

} // namespace quarn::renderer
