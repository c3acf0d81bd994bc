/*
 * Turns the render info storage's records and the camera's view into a tree of draw commands, and
 * reuses that tree as long as it can. An update either shifts the parts of the existing tree or
 * replaces the tree as a whole. Building also leaves raw pointers to the camera command, the
 * shades, the icons and the blinking group, and the shifting path works through these, so a build
 * has to come first. Map pictures, shades and masks lie in map pixels under the camera command,
 * while the background and the icons lie in viewport pixels beside it.
 */
#include "minimap/render/TMinimapRendererScenegraphDrawCommandProvider.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "minimap/render/MinimapRenderIcons.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "renderer/HighlightPulse.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TResourceSpritesManager.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "worldmap/TWorldMapCamera.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::minimap {

using renderer::TScenegraphDrawCommandWithChilds;
using worldmap::TGenericWorldMapAreaData;

namespace {

constexpr int mapPixelsPerField = 32;
// Floors count downwards: 7 is the ground and 8 the first floor below it, so a smaller number is a
// higher floor.
constexpr int firstUndergroundFloor = 8;
// Equal to 1 / mapPixelsPerField; the two have to be looked at together when either changes.
constexpr float subAreaMaskScale = 0.03125F;
constexpr float deeperIconOpacity = 0.4F;
// A tree built after a scroll reaches 1 / marginShare of the view's width and height beyond each edge of the view,
// so that the scroll moves it for a while before it has to be built anew.
constexpr int32_t marginShare = 4;

QColor backgroundOf(int tileType)
{
    switch (tileType) {
    case cyclopedia::Satellite:
        return QColor(39, 76, 165);
    case cyclopedia::Minimap:
        return QColor(51, 102, 153);
    case cyclopedia::LocalMinimap:
        return Qt::black;
    default:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }
}

// Widens the view by a quarter of its size on each side, by at least one field. A view 40 fields
// wide with its corner at x = 100 gives a region 60 wide from x = 90, so the camera can go 10
// fields to the left before a new build; a view 3 wide would round to no margin and gets 1.
worldmap::TWorldMapCuboid regionAround(const worldmap::TWorldMapCuboid& view)
{
    const int32_t marginX = std::max(view.extent.x / marginShare, 1);
    const int32_t marginY = std::max(view.extent.y / marginShare, 1);
    const worldmap::TWorldMapCoordinate& corner = view.highestTopLeftCoordinate;
    return { worldmap::TWorldMapCoordinate(corner.x - marginX, corner.y - marginY, corner.z),
        worldmap::TWorldMapExtent(view.extent.x + 2 * marginX, view.extent.y + 2 * marginY, 1) };
}

// Compares x and y only, edges included; that the floor is the same has already been settled by
// drawsAsBuilt.
bool containsArea(const worldmap::TWorldMapCuboid& outer, const worldmap::TWorldMapCuboid& inner)
{
    return inner.highestTopLeftCoordinate.x >= outer.highestTopLeftCoordinate.x
        && inner.highestTopLeftCoordinate.y >= outer.highestTopLeftCoordinate.y
        && inner.lowestBottomRightCoordinate.x <= outer.lowestBottomRightCoordinate.x
        && inner.lowestBottomRightCoordinate.y <= outer.lowestBottomRightCoordinate.y;
}

// The darkening of a deeper floor over the view, in the map pixels of the view's floor.
QRectF shadeRectangle(const worldmap::TWorldMapCuboid& view)
{
    const worldmap::TWorldMapCoordinate& lower = view.highestTopLeftCoordinate;
    const worldmap::TWorldMapCoordinate& upper = view.lowestBottomRightCoordinate;
    return QRectF(QPointF((lower.x + lower.z) * mapPixelsPerField, (lower.y + lower.z) * mapPixelsPerField),
        QPointF((upper.x + 8) * mapPixelsPerField, (upper.y + 8) * mapPixelsPerField));
}

// The fields from ((x + z) × 32, (y + z) × 32), width × 32 by height × 32 map pixels.
QRect mapPixelRectangle(const worldmap::TWorldMapCoordinate& corner, int width, int height)
{
    return QRect((corner.x + corner.z) * mapPixelsPerField, (corner.y + corner.z) * mapPixelsPerField,
        width * mapPixelsPerField, height * mapPixelsPerField);
}

// Gives null for a record that is neither a map picture nor an explored minimap tile; the caller
// has to check for that. The pointer form of boost::get answers a wrong type with null instead of
// throwing.
std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> makeMapPictureCommand(const TGenericWorldMapAreaData& tile)
{
    const worldmap::TWorldMapCoordinate& corner = tile.volume.highestTopLeftCoordinate;
    const QRect target = mapPixelRectangle(corner, tile.volume.extent.x, tile.volume.extent.y);
    std::shared_ptr<const sprites::ISpriteIdentifier> identifier;
    if (const auto* picture = boost::get<worldmap::TMapTileMapAreaData>(&tile.data))
        identifier
            = std::make_shared<sprites::TAssetSpritesheetIdentifier>(picture->pictureFileName, picture->scaleFactor);
    else if (const auto* explored = boost::get<worldmap::TMinimapTileMapAreaData>(&tile.data))
        identifier = std::make_shared<sprites::TMinimapTileSpritesheetIdentifier>(
            explored->tileOrigin, static_cast<int32_t>(explored->value), explored->scaleFactor);
    else
        return {};
    auto command = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(std::move(identifier), target);
    command->setSmoothTextureFiltering(false);
    command->setOpacity(1.0);
    return command;
}

} // namespace

// The camera is read from the member, since the parameter has been moved from by then; this relies
// on m_renderInfos being declared before m_camera.
TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> renderInfos)
    : m_renderInfos(std::move(renderInfos))
    , m_camera(m_renderInfos ? m_renderInfos->getCamera() : nullptr)
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    // Without a storage there is no camera either, so this check also guards the uses of m_camera
    // below, and the root stays null.
    if (!m_renderInfos)
        return;
    const int tileType = m_renderInfos->getTileType();
    const worldmap::TWorldMapCuboid view = m_camera->mapPixelRectToWorld();
    // The region is left empty here because drawsAsBuilt does not compare it; it is filled in once
    // it is clear that a build is needed.
    TBuiltFor wanted { m_renderInfos->getRevision(), tileType, m_camera->getViewportOrigin().z,
        m_camera->getScaleFactor(), m_camera->getSize(), m_showZones, m_levelSeparator, {} };
    const bool onlyTheCameraMoved = drawsAsBuilt(wanted);
    if (onlyTheCameraMoved && containsArea(m_builtFor.region, view)) {
        moveWithCamera(view);
        setBlinkingOpacity();
        // The tree of every update counts as a new one.
        static_cast<TScenegraphDrawCommandWithChilds&>(*m_root).takeNextId();
        return;
    }
    // A still view gets what it shows; a view dragged out of its tree gets a margin to be dragged over next.
    wanted.region = onlyTheCameraMoved ? regionAround(view) : view;
    build(wanted, view);
}

// The root is tested first, so nothing is reused before the first build. The scale is compared
// exactly, so the slightest zoom builds anew. A new setting that changes what build draws has to
// be added to TBuiltFor and compared here, or the old tree would stay on screen.
bool TMinimapRendererScenegraphDrawCommandProvider::drawsAsBuilt(const TBuiltFor& wanted) const
{
    const TBuiltFor& built = m_builtFor;
    return m_root && !m_stale && built.revision == wanted.revision && built.tileType == wanted.tileType
        && built.floor == wanted.floor && built.scale == wanted.scale && built.viewport == wanted.viewport
        && built.showZones == wanted.showZones && built.levelSeparator == wanted.levelSeparator;
}

void TMinimapRendererScenegraphDrawCommandProvider::moveWithCamera(const worldmap::TWorldMapCuboid& view)
{
    const QMatrix4x4& matrix = m_camera->getViewMatrix();
    // With an unchanged matrix the icons and shades are already in place, so a still frame does no
    // work for them.
    if (m_cameraCommand->getMatrix() == matrix)
        return;
    m_cameraCommand->setMatrix(matrix);
    // The camera's matrix does not reach the icons, so each is centred anew on its mapped field;
    // its size is kept, which leaves icons unscaled by the zoom.
    for (const TPlacedIcon& icon : m_icons) {
        const QRect& target = icon.command->getTargetRect();
        icon.command->setTargetRect(sprites::TResourceSpritesManager::resourceRectCenteredAt(
            target.width(), target.height(), matrix.map(icon.mapCentre)));
    }
    // The shades cover just the view and not the margin, so without this a scroll would uncover
    // unshaded strips at the edges.
    for (renderer::TColoredRectangleScenegraphDrawCommand* shade : m_shades)
        shade->setRect(shadeRectangle(view));
}

// Needs m_blinking, so build calls it only after creating the group, and an update only when a
// tree exists.
void TMinimapRendererScenegraphDrawCommandProvider::setBlinkingOpacity()
{
    m_blinking->setOpacity(m_highlightVisible ? renderer::highlightPulseAlpha() : 0.0F);
}

void TMinimapRendererScenegraphDrawCommandProvider::build(
    const TBuiltFor& wanted, const worldmap::TWorldMapCuboid& view)
{
    // Comes first because it throws for an unknown tile type: the old tree, its pointers and the
    // stale mark are then still untouched.
    const QColor background = backgroundOf(wanted.tileType);
    m_stale = false;
    m_builtFor = wanted;
    m_shades.clear();
    m_icons.clear();
    const worldmap::TWorldMapCuboid& region = wanted.region;

    // Above ground the pictures of every floor down to the ground show through; underground only the current one.
    const int floor = wanted.floor;
    const bool aboveGround = floor < firstUndergroundFloor;
    // From floor 5 this asks for 3 floors, 5 to 7. Underground it asks for 2, of which the loop
    // over the tiles keeps the current one.
    const int queriedFloors = aboveGround ? firstUndergroundFloor - floor : 2;
    // LocalMinimap shows the current floor alone, even above ground; from floor 5 the other two
    // types draw 5, 6 and 7.
    const int deepestDrawnFloor = aboveGround && wanted.tileType != cyclopedia::LocalMinimap ? 7 : floor;

    auto root = std::make_unique<TScenegraphDrawCommandWithChilds>();
    const QSize viewport = wanted.viewport;
    // Stays outside the camera so that it fills the viewport wherever the view is; a resized
    // viewport leads to a new build.
    root->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
        background, QRectF(0, 0, viewport.width(), viewport.height())));
    auto camera = std::make_unique<renderer::TCameraScenegraphDrawCommand>(m_camera->getViewMatrix());
    m_cameraCommand = camera.get();
    auto floors = std::make_unique<TScenegraphDrawCommandWithChilds>();

    // Deepest first, so that the current floor lies on top.
    std::vector<TScenegraphDrawCommandWithChilds*> floorGroups(deepestDrawnFloor - floor + 1);
    for (int drawn = deepestDrawnFloor; drawn >= floor; --drawn) {
        auto group = std::make_unique<TScenegraphDrawCommandWithChilds>();
        floorGroups[drawn - floor] = group.get();
        floors->addChild(std::move(group));
    }
    for (const TGenericWorldMapAreaData& tile : m_renderInfos->getMapTilesInVolume(region, queriedFloors)) {
        const int tileFloor = tile.volume.highestTopLeftCoordinate.z;
        // Besides hiding the other floors, this keeps the index into floorGroups in range.
        if (tileFloor < floor || tileFloor > deepestDrawnFloor)
            continue;
        if (auto command = makeMapPictureCommand(tile))
            floorGroups[tileFloor - floor]->addChild(std::move(command));
    }

    if (wanted.levelSeparator > 0 && aboveGround) {
        QColor shade(Qt::black);
        shade.setAlphaF(wanted.levelSeparator);
        // Each shade is added after the pictures of its group and so lies over them and over all
        // deeper floors. The darkening adds up: with 0.5 seen from floor 5, floor 6 keeps half its
        // brightness and floor 7 a quarter.
        for (int deeper = deepestDrawnFloor; deeper > floor; --deeper) {
            auto rectangle
                = std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(shade, shadeRectangle(view));
            m_shades.push_back(rectangle.get());
            floorGroups[deeper - floor]->addChild(std::move(rectangle));
        }
    }
    camera->addChild(std::move(floors));

    // Selected sub-areas blink: their masks, coloured, under an opacity that follows the client's pulse.
    auto highlightedSubAreas = wanted.showZones ? m_renderInfos->getHighlightedSubareasInVolume(region)
                                                : std::vector<TGenericWorldMapAreaData>();
    // Kept from build to build, unlike m_blinkingMasks, which tells whether this very tree holds
    // masks and is what isBlinking reports.
    m_highlightVisible = m_highlightVisible || !highlightedSubAreas.empty();
    m_blinkingMasks = false;
    auto blinking = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(0.0F);
    m_blinking = blinking.get();
    setBlinkingOpacity();
    if (wanted.showZones) {
        auto highlight = std::make_unique<TScenegraphDrawCommandWithChilds>();
        for (const TGenericWorldMapAreaData& record : highlightedSubAreas) {
            const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data);
            if (!subArea)
                continue;
            const worldmap::TWorldMapCoordinate& corner = record.volume.highestTopLeftCoordinate;
            auto mask = std::make_unique<sprites::TEffectWrapperSpritesheetIdentifier>(
                std::make_unique<sprites::TAssetSpritesheetIdentifier>(subArea->pictureFileName, subAreaMaskScale),
                sprites::TEffectWrapperSpritesheetIdentifier::ModeColourise, QColor(255, 225, 55));
            auto command = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
                std::move(mask), mapPixelRectangle(corner, record.volume.extent.x, record.volume.extent.y));
            command->setSmoothTextureFiltering(true);
            highlight->addChild(std::move(command));
            m_blinkingMasks = true;
        }
        blinking->addChild(std::move(highlight));
    }
    camera->addChild(std::move(blinking));
    root->addChild(std::move(camera));

    // Added after the camera, so the icons lie over the map and its highlight. Without a sprites
    // manager the group stays empty.
    auto icons = std::make_unique<TScenegraphDrawCommandWithChilds>();
    if (sprites::TResourceSpritesManager* iconSheets = m_renderInfos->getResourceSpritesManager()) {
        for (const TGenericWorldMapAreaData& renderInfo : m_renderInfos->getRenderInfosInVolume(region)) {
            const auto icon = getRenderInfoIcon(renderInfo);
            const auto* sheet = icon ? iconSheets->findResourceSpriteEntry(icon->sheet) : nullptr;
            if (!sheet)
                continue;
            const int infoFloor = renderInfo.volume.highestTopLeftCoordinate.z;
            const bool onFloor = infoFloor == floor;
            // Icons of another floor show only if both floors are above ground: seen from floor 5,
            // one on floor 7 is drawn faintly and one on floor 8 not at all; seen from floor 9,
            // only those on floor 9 appear.
            if (!onFloor && (infoFloor >= firstUndergroundFloor || !aboveGround))
                continue;
            const QPointF mapCentre = getRenderInfoMapCentre(renderInfo);
            auto sprite = sprites::TResourceSpritesManager::makeImageResourceSpriteDrawCommand(
                sheet->name, getRenderIconSource(*iconSheets, *icon), m_camera->getViewMatrix().map(mapCentre));
            // The unmapped centre is kept because the matrix used above is out of date after the
            // next scroll. The pointer stays valid when the sprite's ownership moves on.
            m_icons.push_back({ sprite.get(), mapCentre });
            if (onFloor) {
                icons->addChild(std::move(sprite));
            } else {
                auto deeper = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(deeperIconOpacity);
                deeper->addChild(std::move(sprite));
                icons->addChild(std::move(deeper));
            }
        }
    }
    root->addChild(std::move(icons));
    // Frees the previous tree; the pointers gathered above belong to the new one. The root has to
    // remain a TScenegraphDrawCommandWithChilds, since updateSpriteDrawCommands casts it back to
    // that type.
    m_root = std::move(root);
}

} // namespace quarn::minimap
