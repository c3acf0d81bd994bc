/*
 * Picks a sheet and an index for a render info by visiting its variant, then turns them into a
 * rectangle within the sheet. The position on the map is worked out separately from the record's
 * field.
 */
#include "minimap/render/MinimapRenderIcons.h"

#include "renderer/TResourceSpritesManager.h"

namespace quarn::minimap {

namespace {

constexpr int32_t markerSheet = 2;
constexpr int32_t npcSheet = 3;
constexpr int32_t passageSheet = 4;
constexpr int32_t referencePassageSheet = 5;
constexpr int32_t viewpointSheet = 6;
constexpr int32_t raidSheet = 7;
constexpr int32_t playerSheet = 8;
constexpr int32_t houseSheet = 9;

// A plain overload is preferred to the template for its own type, so the template catches just the
// remaining kinds. A new kind of record therefore compiles without an overload of its own but
// shows no icon.
struct TIconOfRenderInfo : boost::static_visitor<std::optional<TMinimapRenderIcon>> {
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TNPCMarkerWorldMapAreaData&) const
    {
        return TMinimapRenderIcon { npcSheet, 0 };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TMinimapMarkerWorldMapAreaData& marker) const
    {
        return TMinimapRenderIcon { markerSheet, marker.icon };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TPassageMapAreaData& passage) const
    {
        // TMinimapRenderInfoStorage::getRenderInfosInVolume sets the flag to 1 for the highlighted
        // passage and to 0 for the others.
        return TMinimapRenderIcon { passage.flag ? referencePassageSheet : passageSheet, 0 };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TViewpointMapAreaData&) const
    {
        return TMinimapRenderIcon { viewpointSheet, 0 };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TActiveRaidMapAreaData&) const
    {
        return TMinimapRenderIcon { raidSheet, 0 };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::TPlayerPositionMapAreaData&) const
    {
        return TMinimapRenderIcon { playerSheet, 0 };
    }
    std::optional<TMinimapRenderIcon> operator()(const worldmap::THouseMarkerWorldMapAreaData& house) const
    {
        return TMinimapRenderIcon { houseSheet, house.markerState };
    }
    template <typename TOther> std::optional<TMinimapRenderIcon> operator()(const TOther&) const
    {
        return std::nullopt;
    }
};

} // namespace

std::optional<TMinimapRenderIcon> getRenderInfoIcon(const worldmap::TGenericWorldMapAreaData& renderInfo)
{
    return boost::apply_visitor(TIconOfRenderInfo(), renderInfo.data);
}

// Uses just the corner field of the volume. Field (100, 200) on floor 7 gives x (100 + 7) * 32 +
// 16 = 3440 and y (200 + 7) * 32 + 16 = 6640.
QPointF getRenderInfoMapCentre(const worldmap::TGenericWorldMapAreaData& renderInfo)
{
    const worldmap::TWorldMapCoordinate& field = renderInfo.volume.highestTopLeftCoordinate;
    return QPointF((field.x + field.z) * 32 + 16, (field.y + field.z) * 32 + 16);
}

// The icons of a sheet stand side by side: index 3 with icons 32 wide starts at x 96. An entry
// without a positive size also gives an empty rectangle.
QRect getRenderIconSource(const sprites::TResourceSpritesManager& icons, const TMinimapRenderIcon& icon)
{
    const auto* entry = icons.findResourceSpriteEntry(icon.sheet);
    if (!entry || entry->iconWidth <= 0 || entry->iconHeight <= 0)
        return {};
    return QRect(icon.index * entry->iconWidth, 0, entry->iconWidth, entry->iconHeight);
}

} // namespace quarn::minimap
