#pragma once
// The phase part of the tournament information page: the cycle's dates as local dates, the current phase and its
// length. A fixed copy, replaced on every change; the time left is asked of the page, which knows the clock.

#include "tournament/TournamentRecords.h"

#include <QObject>

namespace quarn::gamewindow {

class TTournamentInfoPhaseDataWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString registrationBeginDate READ registrationBeginDate CONSTANT)
    Q_PROPERTY(QString cycleBeginDate READ cycleBeginDate CONSTANT)
    Q_PROPERTY(QString cycleEndDate READ cycleEndDate CONSTANT)
    Q_PROPERTY(int completePhaseSeconds READ completePhaseSeconds CONSTANT)
    Q_PROPERTY(int currentTournamentPhase READ currentTournamentPhase CONSTANT)

public:
    explicit TTournamentInfoPhaseDataWrapper(const tournament::TTournamentInfoPhaseData& data, QObject* parent = nullptr);
    ~TTournamentInfoPhaseDataWrapper() override;

    // "yyyy-MM-dd" in local time.
    QString registrationBeginDate() const;
    QString cycleBeginDate() const;
    QString cycleEndDate() const;
    // The low 32 bits.
    int completePhaseSeconds() const { return static_cast<int>(static_cast<uint32_t>(m_data.completePhaseSeconds)); }
    int currentTournamentPhase() const { return static_cast<int>(m_data.currentTournamentPhase); }

private:
    const tournament::TTournamentInfoPhaseData m_data;
};

} // namespace quarn::gamewindow
