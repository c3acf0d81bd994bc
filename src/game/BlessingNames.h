#pragma once
// The translated name and the picture of each blessing, for the blessings dialog and the
// inventory panel.

#include <QString>

#include <cstdint>

namespace quarn::game {

// A value that is not one blessing answers the translation of "dummy_unknown".
QString getBlessingName(int32_t blessing);
// The picture of the "blessings-icons" strip; picture 0 for a value that is not one blessing.
QString getBlessingImageUrl(int32_t blessing);

} // namespace quarn::game
