/*
 * Keeps one condition's result and text as const copies, which back the constant QML properties.
 */
#include "gamewindow/store/TQmlWorldTransferCondition.h"

namespace quarn::gamewindow {

TQmlWorldTransferCondition::TQmlWorldTransferCondition(bool meetsCondition, const QString& conditionText)
    : m_meetsCondition(meetsCondition)
    , m_conditionText(conditionText)
{
}

} // namespace quarn::gamewindow
