/*
 * Joins the synthetic session to a fake clock and builds small protocol records from plain
 * numbers.
 */
#include "TWorldModel.h"

#include "syntheticworld/SyntheticAppearances.h"

namespace quarn::worldmap::tests {

// The clock comes from TFakeClockHolder, which must stay the first base: bases are built in the
// order they are declared, and the session needs a finished clock pointer.
TWorldModel::TWorldModel()
    : TWorldModelSession(clock, syntheticworld::makeSyntheticInstanceFactory())
{
}

protobuf::protocol::MapArea groundArea(int64_t count, uint32_t groundTypeId)
{
    protobuf::protocol::MapArea area;
    auto* fields = area.mutable_field_data()->mutable_fields();
    // A count of zero or less adds no records.
    for (int64_t i = 0; i < count; ++i)
        fields->add_fields()->add_objects()->set_type_id(groundTypeId);
    return area;
}

protobuf::protocol::Coordinate protocolCoordinate(int32_t x, int32_t y, int32_t z)
{
    protobuf::protocol::Coordinate coordinate;
    coordinate.set_x(static_cast<uint32_t>(x));
    coordinate.set_y(static_cast<uint32_t>(y));
    coordinate.set_z(static_cast<uint32_t>(z));
    return coordinate;
}

} // namespace quarn::worldmap::tests
