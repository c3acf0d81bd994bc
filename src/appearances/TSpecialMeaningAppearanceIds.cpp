/*
 * Defines the single shared set of ids, each starting at 0.
 */
#include "appearances/TSpecialMeaningAppearanceIds.h"

namespace quarn::appearances {

TSpecialMeaningAppearanceIds specialMeaningAppearanceIds;

} // namespace quarn::appearances
