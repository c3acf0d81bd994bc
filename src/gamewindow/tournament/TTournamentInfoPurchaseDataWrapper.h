#pragma once
// The ticket part of the tournament information page: whether and how the account has a ticket for the current
// cycle, the prices, what it may do next and the level a ticket needs. A fixed copy, replaced on every change.

#include "tournament/TournamentRecords.h"

#include <QObject>

namespace quarn::gamewindow {

class TTournamentInfoPurchaseDataWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ticketPurchaseState READ ticketPurchaseState CONSTANT)
    Q_PROPERTY(int regularTicketGoldPrice READ regularTicketGoldPrice CONSTANT)
    Q_PROPERTY(bool restrictedTicketCoinPriceAvailable READ restrictedTicketCoinPriceAvailable CONSTANT)
    Q_PROPERTY(int restrictedTicketCoinPrice READ restrictedTicketCoinPrice CONSTANT)
    Q_PROPERTY(int possibleTicketAction READ possibleTicketAction CONSTANT)
    Q_PROPERTY(bool hasRegularTournamentCharacter READ hasRegularTournamentCharacter CONSTANT)
    Q_PROPERTY(bool hasRestrictedTournamentCharacter READ hasRestrictedTournamentCharacter CONSTANT)
    Q_PROPERTY(int minimumLevelForTicket READ minimumLevelForTicket CONSTANT)

public:
    explicit TTournamentInfoPurchaseDataWrapper(
        const tournament::TTournamentInfoPurchaseData& data, QObject* parent = nullptr);
    ~TTournamentInfoPurchaseDataWrapper() override;

    int ticketPurchaseState() const { return static_cast<int>(m_data.ticketPurchaseState); }
    // Prices beyond the range of the property stop at its end rather than turning negative.
    int regularTicketGoldPrice() const;
    bool restrictedTicketCoinPriceAvailable() const { return m_data.restrictedTicketCoinPriceAvailable; }
    int restrictedTicketCoinPrice() const;
    int possibleTicketAction() const { return static_cast<int>(m_data.possibleTicketAction); }
    bool hasRegularTournamentCharacter() const { return m_data.hasRegularTournamentCharacter; }
    bool hasRestrictedTournamentCharacter() const { return m_data.hasRestrictedTournamentCharacter; }
    int minimumLevelForTicket() const { return m_data.minimumLevelForTicket; }

private:
    const tournament::TTournamentInfoPurchaseData m_data;
};

} // namespace quarn::gamewindow
