#pragma once
// The clock from which the appearance renderer items take the current time;
// empty until the game client sets its clock service while it builds its services.

#include "shared/IClockService.h"

#include <memory>

namespace quarn::qmlcomponents {

std::shared_ptr<::shared::IClockService>& rendererClockService();

} // namespace quarn::qmlcomponents
