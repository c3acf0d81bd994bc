/*
 * Turns one inspection entry of the server into the plain value the inspect dialogs show. The
 * texts are copied, the appearance factory builds the picture, and the finished picture is then
 * read back to choose the amount written over it, so the picture has to be made first.
 */
#include "game/TInspectObjectData.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "protobuf/records_character.pb.h"
#include "protocol/ProtocolEnumConversion.h"

namespace quarn::gamewindow {

namespace {

// The slot the inspect dialogs show for an object without an inventory position.
constexpr int32_t inspectedObjectWithoutPosition = 99;

} // namespace

TInspectObjectData makeInspectObjectData(const protobuf::protocol::InspectObjectInformation& entry,
    appearances::TAppearanceInstanceFactory& factory, int64_t nowMs)
{
    TInspectObjectData data;
    for (const protobuf::protocol::KeyValuePair& detail : entry.details())
        data.details.emplace_back(QString::fromStdString(detail.key()), QString::fromStdString(detail.value()));
    // A type id of 0 counts as no object, so such an entry can still show its outfit.
    if (entry.has_object() && entry.object().type_id() != 0) {
        data.picture = factory.createObjectInstanceFromProtocol(
            entry.object(), worldmap::TWorldMapCoordinate { 0, 0, 0 }, { nowMs });
    } else if (entry.has_outfit()) {
        data.picture
            = factory.createOutfitInstanceFromProtocol(entry.outfit(), appearances::ECreatureLookDirection::SOUTH);
    }
    // The cast gives null for a missing picture and for one that is no stack, which leaves the
    // text empty; a stack of 25 gets "25".
    const auto* stack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(data.picture.get());
    if (stack && stack->getCount() > 1)
        data.textOnPicture = QString::number(stack->getCount());
    data.inventoryPosition = entry.has_inventory_position()
        ? protocol::convertProtocolInventoryPosition(entry.inventory_position())
        : inspectedObjectWithoutPosition;
    data.imbuementIcons.assign(entry.imbuement_icons().begin(), entry.imbuement_icons().end());
    data.name = QString::fromStdString(entry.name());
    return data;
}

} // namespace quarn::gamewindow
