/*
 * Turns the outfit colour numbers of the copied base information into QColor values; the lookup
 * runs at each read, as no colour is kept.
 */
#include "gamewindow/charinfo/TCharacterBaseQmlInfo.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

// The info is copied, so the caller's object may go away afterwards.
TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(const cyclopedia::TCharacterBaseInfo& info, QObject* parent)
    : QObject(parent)
    , m_info(info)
{
}

QColor TCharacterBaseQmlInfo::headColor() const
{
    return appearances::getOutfitColor(m_info.headColor);
}
QColor TCharacterBaseQmlInfo::torsoColor() const
{
    return appearances::getOutfitColor(m_info.torsoColor);
}
QColor TCharacterBaseQmlInfo::legsColor() const
{
    return appearances::getOutfitColor(m_info.legsColor);
}
QColor TCharacterBaseQmlInfo::detailColor() const
{
    return appearances::getOutfitColor(m_info.detailColor);
}

} // namespace quarn::gamewindow
