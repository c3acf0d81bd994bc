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

#include <stdexcept>

namespace quarn::minimap {

using renderer::TScenegraphDrawCommandWithChilds;
using worldmap::TGenericWorldMapAreaData;

namespace {

constexpr int mapPixelsPerField = 32;
constexpr int firstUndergroundFloor = 8;
constexpr float subAreaMaskScale = 0.03125F;
constexpr float deeperIconOpacity = 0.4F;

// The fields from ((x + z) × 32, (y + z) × 32), width × 32 by height × 32 map pixels.
QRect mapPixelRectangle(const worldmap::TWorldMapCoordinate& corner, int width, int height)
{
    return QRect((corner.x + corner.z) * mapPixelsPerField, (corner.y + corner.z) * mapPixelsPerField,
        width * mapPixelsPerField, height * mapPixelsPerField);
}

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

TMinimapRendererScenegraphDrawCommandProvider::TMinimapRendererScenegraphDrawCommandProvider(
    std::shared_ptr<TMinimapRenderInfoStorage> renderInfos)
    : m_renderInfos(std::move(renderInfos))
    , m_camera(m_renderInfos ? m_renderInfos->getCamera() : nullptr)
{
}

TMinimapRendererScenegraphDrawCommandProvider::~TMinimapRendererScenegraphDrawCommandProvider() = default;

void TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands()
{
    if (!m_renderInfos)
        return;
    const int tileType = m_renderInfos->getTileType();
    QColor background;
    switch (tileType) {
    case cyclopedia::Satellite:
        background = QColor(39, 76, 165);
        break;
    case cyclopedia::Minimap:
        background = QColor(51, 102, 153);
        break;
    case cyclopedia::LocalMinimap:
        background = Qt::black;
        break;
    default:
        throw std::runtime_error("Access to  EMinimapTileType::_AfterLast in "
                                 "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }

    // Above ground the pictures of every floor down to the ground show through; underground only the current one.
    const int floor = m_camera->getViewportOrigin().z;
    const bool aboveGround = floor < firstUndergroundFloor;
    const int queriedFloors = aboveGround ? firstUndergroundFloor - floor : 2;
    const int deepestDrawnFloor = aboveGround && tileType != cyclopedia::LocalMinimap ? 7 : floor;
    const worldmap::TWorldMapCuboid view = m_camera->mapPixelRectToWorld();

    auto root = std::make_unique<TScenegraphDrawCommandWithChilds>();
    const QSize viewport = m_camera->getSize();
    root->addChild(std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(
        background, QRectF(0, 0, viewport.width(), viewport.height())));
    auto camera = std::make_unique<renderer::TCameraScenegraphDrawCommand>(m_camera->getViewMatrix());
    auto floors = std::make_unique<TScenegraphDrawCommandWithChilds>();

    // Deepest first, so that the current floor lies on top.
    std::vector<TScenegraphDrawCommandWithChilds*> floorGroups(deepestDrawnFloor - floor + 1);
    for (int drawn = deepestDrawnFloor; drawn >= floor; --drawn) {
        auto group = std::make_unique<TScenegraphDrawCommandWithChilds>();
        floorGroups[drawn - floor] = group.get();
        floors->addChild(std::move(group));
    }
    for (const TGenericWorldMapAreaData& tile : m_renderInfos->getMapTilesInView(queriedFloors)) {
        const int tileFloor = tile.volume.highestTopLeftCoordinate.z;
        if (tileFloor < floor || tileFloor > deepestDrawnFloor)
            continue;
        if (auto command = makeMapPictureCommand(tile))
            floorGroups[tileFloor - floor]->addChild(std::move(command));
    }

    if (m_levelSeparator > 0 && aboveGround) {
        QColor shade(Qt::black);
        shade.setAlphaF(m_levelSeparator);
        const worldmap::TWorldMapCoordinate& lower = view.highestTopLeftCoordinate;
        const worldmap::TWorldMapCoordinate& upper = view.lowestBottomRightCoordinate;
        for (int deeper = deepestDrawnFloor; deeper > floor; --deeper) {
            const QPoint from((lower.x + lower.z) * mapPixelsPerField, (lower.y + lower.z) * mapPixelsPerField);
            const QPoint to((upper.x + 8) * mapPixelsPerField, (upper.y + 8) * mapPixelsPerField);
            floorGroups[deeper - floor]->addChild(
                std::make_unique<renderer::TColoredRectangleScenegraphDrawCommand>(shade, QRectF(from, to)));
        }
    }
    camera->addChild(std::move(floors));

    // Selected sub-areas blink: their masks, coloured, under an opacity that follows the client's pulse.
    auto highlightedSubAreas
        = m_showZones ? m_renderInfos->getHighlightedSubareas() : std::vector<TGenericWorldMapAreaData>();
    m_highlightVisible = m_highlightVisible || !highlightedSubAreas.empty();
    auto blinking = std::make_unique<renderer::TOpacityScenegraphDrawCommand>(
        m_highlightVisible ? renderer::highlightPulseAlpha() : 0.0F);
    if (m_showZones) {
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
        }
        blinking->addChild(std::move(highlight));
    }
    camera->addChild(std::move(blinking));
    root->addChild(std::move(camera));

    auto icons = std::make_unique<TScenegraphDrawCommandWithChilds>();
    if (sprites::TResourceSpritesManager* iconSheets = m_renderInfos->getResourceSpritesManager()) {
        for (const TGenericWorldMapAreaData& renderInfo : m_renderInfos->getRenderInfos()) {
            const auto icon = getRenderInfoIcon(renderInfo);
            const auto* sheet = icon ? iconSheets->findResourceSpriteEntry(icon->sheet) : nullptr;
            if (!sheet)
                continue;
            const int infoFloor = renderInfo.volume.highestTopLeftCoordinate.z;
            const bool onFloor = infoFloor == floor;
            if (!onFloor && (infoFloor >= firstUndergroundFloor || !aboveGround))
                continue;
            const QPointF centre = m_camera->getViewMatrix().map(getRenderInfoMapCentre(renderInfo));
            auto sprite = sprites::TResourceSpritesManager::makeImageResourceSpriteDrawCommand(
                sheet->name, getRenderIconSource(*iconSheets, *icon), centre);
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
    m_root = std::move(root);
}

} // namespace quarn::minimap
