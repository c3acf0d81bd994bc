#pragma once
// The perks (spell augmentations) that the skill-wheel dialog lists, in ascending order, and the
// values that the dialog and the message handler accept.

#include "shared/TTranslationTable.h"

#include <set>

namespace skillwheel {

extern const std::set<int> augmentedPerks;

// The dialog's values 0 to 35, each translated to itself.
extern const ::shared::TTranslationTable skillWheelDialogValues;
// The three values of a field of the skill-wheel message, each translated to itself.
extern const ::shared::TTranslationTable skillWheelMessageValues;

} // namespace skillwheel
