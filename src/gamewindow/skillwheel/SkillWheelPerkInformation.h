#pragma once
// What the skill-wheel dialog hands to QML about the wheel on show, computed from the distribution being edited:
// the record of each tile and quarter that the wheel is drawn from, the detail panels of a tile and a quarter, and
// the summaries of the small, large and medium perks the distribution grants.

#include "gamewindow/skillwheel/TLargePerkInformation.h"
#include "gamewindow/skillwheel/TPerkInfoModel.h"
#include "gamewindow/skillwheel/TTileInformation.h"

#include <vector>

namespace skillwheel {
struct TGridState;
}

namespace quarn::gamewindow {

class TSkillWheelLargePerkQMLInfo;
class TSkillWheelTileQMLInfo;

// A new record without a parent; tiles 0 to 35 and quarters 0 to 3, anything else throws.
TSkillWheelTileQMLInfo* makeTileRecord(const ::skillwheel::TGridState& state, int tile);
TSkillWheelLargePerkQMLInfo* makeQuarterRecord(const ::skillwheel::TGridState& state, int quarter);

TTileInformationValues makeTileInformation(const ::skillwheel::TGridState& state, int tile);
TLargePerkInformationValues makeLargePerkInformation(const ::skillwheel::TGridState& state, int quarter);

std::vector<TPerkInfo> buildSmallPerkSummary(const ::skillwheel::TGridState& state);
std::vector<TPerkInfo> buildLargePerkSummary(const ::skillwheel::TGridState& state);
std::vector<TPerkInfo> buildMediumPerkSummary(const ::skillwheel::TGridState& state);

} // namespace quarn::gamewindow
