/*
 * Holds a copy of one phase record and turns its dates into text on each call, through the shared
 * date formatter. The copy is const, so the getters give the same record's dates for the wrapper's
 * whole life.
 */
#include "gamewindow/tournament/TTournamentInfoPhaseDataWrapper.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TTournamentInfoPhaseDataWrapper::TTournamentInfoPhaseDataWrapper(
    const tournament::TTournamentInfoPhaseData& data, QObject* parent)
    : QObject(parent)
    , m_data(data)
{
}

TTournamentInfoPhaseDataWrapper::~TTournamentInfoPhaseDataWrapper() = default;

QString TTournamentInfoPhaseDataWrapper::registrationBeginDate() const
{
    return ::shared::formatDate(m_data.registrationBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::cycleBeginDate() const
{
    return ::shared::formatDate(m_data.cycleBeginDate);
}

QString TTournamentInfoPhaseDataWrapper::cycleEndDate() const
{
    return ::shared::formatDate(m_data.cycleEndDate);
}

} // namespace quarn::gamewindow
