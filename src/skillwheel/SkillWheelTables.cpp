#include "skillwheel/SkillWheelTables.h"

namespace skillwheel {

const std::set<int> augmentedPerks { 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 36 };

const ::shared::TTranslationTable skillWheelDialogValues(0, 0, 36);
const ::shared::TTranslationTable skillWheelMessageValues(0, 0, 3);

} // namespace skillwheel
