/*
 * Hands out one function-local static, which the reference below already forces into being during
 * static initialisation.
 */
#include "qmlcomponents/TTooltipAreaGlobal.h"

namespace quarn::qmlcomponents {

namespace {
TTooltipAreaGlobal& broadcaster = tooltipAreaGlobal();
} // namespace

TTooltipAreaGlobal& tooltipAreaGlobal()
{
    static TTooltipAreaGlobal instance;
    return instance;
}

} // namespace quarn::qmlcomponents
