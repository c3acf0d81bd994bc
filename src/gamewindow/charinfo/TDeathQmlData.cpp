/*
 * Keeps its own copy of the death record, so later changes to the storage's list do not reach it.
 */
#include "gamewindow/charinfo/TDeathQmlData.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TDeathQmlData::TDeathQmlData(const cyclopedia::TCharacterInfoDeath& death, QObject* parent)
    : QObject(parent)
    , m_death(death)
{
}

QString TDeathQmlData::timestamp() const
{
    return ::shared::formatDateTime(m_death.time, true);
}

} // namespace quarn::gamewindow
