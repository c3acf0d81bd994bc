/*
 * Stores its values once in const members, so a changed remaining time needs a new object.
 */
#include "gamewindow/charinfo/TConcoctionQmlData.h"

namespace quarn::gamewindow {

TConcoctionQmlData::TConcoctionQmlData(
    int appearanceTypeID, const QString& name, qlonglong secondsRemaining, QObject* parent)
    : QObject(parent)
    , m_appearanceTypeID(appearanceTypeID)
    , m_name(name)
    , m_secondsRemaining(secondsRemaining)
{
}

} // namespace quarn::gamewindow
