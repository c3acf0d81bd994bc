/*
 * Turns a copied kill record into display texts, so the object doesn't depend on the caller's
 * record staying alive.
 */
#include "gamewindow/charinfo/TKillQmlData.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TKillQmlData::TKillQmlData(const cyclopedia::TCharacterInfoKill& kill, QObject* parent)
    : QObject(parent)
    , m_kill(kill)
{
}

QString TKillQmlData::timestamp() const
{
    return ::shared::formatDateTime(m_kill.time, true);
}

QString TKillQmlData::unjustified() const
{
    // The order is the status code: 2 gives the guild war text, while 5 lies past the end and
    // takes the fallback.
    static const char* const kinds[] = { QT_TRID_NOOP("charinfo_kill_justified"),
        QT_TRID_NOOP("charinfo_kill_unjustified"), QT_TRID_NOOP("charinfo_kill_guildwar"),
        QT_TRID_NOOP("charinfo_kill_assisted"), QT_TRID_NOOP("charinfo_kill_arena") };
    const int code = m_kill.unjustifiedStatus;
    return code < static_cast<int>(std::size(kinds)) ? qtTrId(kinds[code]) : qtTrId("dummy_unknown");
}

} // namespace quarn::gamewindow
