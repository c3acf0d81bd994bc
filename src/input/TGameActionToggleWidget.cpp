/*
 * Hands the widget kind on as a plain int32_t, with no particular sidebar.
 */
#include "input/TGameActionToggleWidget.h"

namespace quarn::input {

std::shared_ptr<TGameActionToggleWidget> makeToggleWidgetGameAction(config::EWidgetType widgetKind)
{
    return std::make_shared<TGameActionToggleWidget>(static_cast<int32_t>(widgetKind), 255);
}

} // namespace quarn::input
