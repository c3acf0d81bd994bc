/*
 * Builds the texts QML shows for a target world from a copy of its record: name, PvP type and, if
 * one applies, a restriction.
 */
#include "gamewindow/store/TQmlTargetWorld.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TQmlTargetWorld::TQmlTargetWorld(const store::TWorldTransferTargetWorld& world)
    : m_world(world)
{
}

QString TQmlTargetWorld::detailedWorldName() const
{
    // A type the client does not know reads as unknown rather than as a wrong one.
    const QString pvpType = ::shared::getWorldPvpTypeDisplayName(static_cast<uint>(m_world.pvpType));
    // Holds a text id, not a text: QT_TRID_NOOP only marks the id for translation and qtTrId looks
    // it up below. Null means no restriction.
    const char* restriction = nullptr;
    // The combined case must come first, or a premium and locked world would show as premium only.
    if (m_world.premiumOnly && m_world.lockedForTransfer)
        restriction = QT_TRID_NOOP("characterworldtransfer_world_premium_and_locked");
    else if (m_world.premiumOnly)
        restriction = QT_TRID_NOOP("characterworldtransfer_world_premium");
    else if (m_world.lockedForTransfer)
        restriction = QT_TRID_NOOP("characterworldtransfer_world_locked");
    if (!restriction)
        return qtTrId("characterworldtransfer_world_name").arg(m_world.name, pvpType);
    return qtTrId("characterworldtransfer_world_name_detail").arg(m_world.name, pvpType, qtTrId(restriction));
}

} // namespace quarn::gamewindow
