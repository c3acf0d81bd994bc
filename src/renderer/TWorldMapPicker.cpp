/*
 * Finds the field, the things on it and the creature under a point in world pixels. Each floor is
 * drawn one field further right and down than the floor above it, so a point belongs to a
 * different field on each floor. pick tries those fields from the top floor down and reads the
 * things from the first that qualifies. pickCreature takes another path and compares the point
 * with the places where creatures are drawn on the player's floor.
 */
#include "renderer/TWorldMapPicker.h"

namespace quarn::renderer {

using worldmap::TRenderVolumeProvider;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapField;
using worldmap::TWorldMapStorage;
using worldmap::TWorldMapSubfieldCoordinate;

namespace {

constexpr int32_t pickerFieldPixels = TWorldMapSubfieldCoordinate::pixelsPerField;

} // namespace

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<TRenderVolumeProvider> renderVolumeProvider,
    std::shared_ptr<TWorldMapRenderProvider> renderProvider, std::shared_ptr<TWorldMapStorage> storage)
    : m_renderVolumeProvider(std::move(renderVolumeProvider))
    , m_renderProvider(std::move(renderProvider))
    , m_storage(std::move(storage))
{
}

TWorldMapFieldPick TWorldMapPicker::pickField(int32_t x, int32_t y) const
{
    return findFirstExistingField(getCandidateFields(x, y));
}

TWorldMapFieldPick TWorldMapPicker::findFirstExistingField(const std::vector<TWorldMapCoordinate>& candidates) const
{
    // The order of the candidates decides: an upper floor hides the ones below it, and a missing
    // field or one without a lookable bottom lets the search go on downwards.
    for (const TWorldMapCoordinate& candidate : candidates) {
        auto field = m_storage->getField(candidate);
        if (field && field->hasLookableGroundOrBottom())
            return { true, candidate, std::move(field) };
    }
    return {};
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::getCandidateFields(int32_t x, int32_t y) const
{
    const TWorldMapCuboid volume = m_renderVolumeProvider->getRenderVolume();
    std::vector<TWorldMapCoordinate> candidates;
    // A greater z is a lower floor: a top of 5 and an extent of 3 give floors 5, 6 and 7.
    const int32_t top = volume.highestTopLeftCoordinate.z;
    for (int32_t z = top; z < top + volume.extent.z; ++z)
        candidates.push_back(getFieldAt(x, y, z));
    return candidates;
}

TWorldMapCoordinate TWorldMapPicker::getFieldAt(int32_t x, int32_t y, int32_t z) const
{
    // The sum of column and floor stays the same under one point. A point 105 fields from the left
    // is column 100 on floor 5 and column 98 on floor 7.
    return { (x - pickerFieldPixels * z) / pickerFieldPixels, (y - pickerFieldPixels * z) / pickerFieldPixels, z };
}

TWorldMapPickResult TWorldMapPicker::pick(int32_t x, int32_t y) const
{
    const TWorldMapFieldPick picked = pickField(x, y);
    if (!picked.found)
        return std::nullopt;
    TWorldMapPickResultValue result;
    result.field = picked.coordinate;
    result.playerFloorField = getFieldAt(x, y, m_renderVolumeProvider->getViewport()->getCenterFloor());
    // The light is read on the player's floor, even if the picked field lies on another one.
    result.lightness = m_renderProvider->getLightnessAtField(result.playerFloorField);
    // A pick that was found holds a field, so this needs no null test.
    const TWorldMapField& field = *picked.field;
    result.walkState = field.getWalkState();
    result.lookInstance = field.getTopLookAppearanceInstance();
    result.useInstance = field.getTopUseAppearanceInstance();
    result.moveableInstance = field.getTopMoveableAppearanceInstance();
    result.useWithInstance = field.getTopUseWithAppearanceInstance();
    result.corpseContainer = field.getTopCorpseContainer();
    if (auto placeholder = field.getTopCreaturePlaceholder()) {
        // The stack position is asked for before the placeholder is moved into the result, which
        // leaves the pointer empty.
        const uint8_t stackPosition = field.getStackPosition(placeholder);
        result.creaturePlaceholder = { stackPosition, std::move(placeholder) };
    }
    return result;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapPicker::pickCreature(
    const QPoint& point) const
{
    const auto viewport = m_renderVolumeProvider->getViewport();
    const int32_t floor = viewport->getCenterFloor();
    // Takes the floor's shift out of the point, so that it compares directly with subfield
    // positions.
    const int32_t x = point.x() - pickerFieldPixels * floor;
    const int32_t y = point.y() - pickerFieldPixels * floor;
    // A creature stepping out of the player's area stands on its new field beyond it at once, yet is drawn inside it
    // for the whole step: the ring of fields one step around the area is searched too.
    const TWorldMapCuboid area = viewport->getPlayerAreaVolume();
    // An area of 15 columns from 100 to 114 becomes 17 columns from 99 to 115, on the player's
    // floor alone.
    const TWorldMapCuboid reach(
        TWorldMapCoordinate(area.highestTopLeftCoordinate.x - 1, area.highestTopLeftCoordinate.y - 1, floor),
        TWorldMapExtent(area.extent.x + 2, area.extent.y + 2, 1));
    for (const auto& [coordinate, field] : m_storage->getFieldsInVolume(reach)) {
        auto placeholder = field->getTopCreaturePlaceholder();
        const auto creature = placeholder ? placeholder->getCreature() : nullptr;
        if (!creature)
            continue;
        // The creature is hit anywhere in the field-sized square at its displaced position, edges
        // included. Where two squares overlap, the field that comes first in the storage's answer
        // wins.
        const TWorldMapSubfieldCoordinate drawn = creature->getDisplacedSubfieldPosition();
        if (drawn.x <= x && x <= drawn.x + pickerFieldPixels - 1 && drawn.y <= y
            && y <= drawn.y + pickerFieldPixels - 1)
            return placeholder;
    }
    return nullptr;
}

} // namespace quarn::renderer
