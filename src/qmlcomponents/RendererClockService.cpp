/*
 * Holds one process-wide clock pointer, handed out by reference so callers can replace it.
 */
#include "qmlcomponents/RendererClockService.h"

namespace quarn::qmlcomponents {

std::shared_ptr<::shared::IClockService>& rendererClockService()
{
    static std::shared_ptr<::shared::IClockService> holder;
    return holder;
}

} // namespace quarn::qmlcomponents
