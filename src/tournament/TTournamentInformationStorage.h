#pragma once
// Everything the server told about the current tournament cycle, section by section (ticket purchase, phase,
// rules, ticket configuration choices, the account's two tournament characters), and the balance of ticket
// vouchers. A section, once received, is only ever replaced. Written by the tournament protocol handler.

#include "tournament/TournamentRecords.h"

#include <QObject>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace quarn::tournament {

class TTournamentInformationStorage : public QObject {
    Q_OBJECT

public:
    // The clock tells when the phase data arrived, so that the remaining phase time counts down on the session's
    // own time (a replay's clock in a replay).
    explicit TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> clock);
    ~TTournamentInformationStorage() override;

    std::optional<TTournamentInfoPurchaseData> getPurchaseData() const { return m_purchaseData; }
    std::optional<TTournamentInfoPhaseData> getPhaseData() const { return m_phaseData; }
    std::optional<TTournamentInfoConfigurationData> getConfigurationData() const { return m_configurationData; }
    std::optional<TTournamentInfoTicketConfigurationData> getTicketConfigurationData() const
    {
        return m_ticketConfigurationData;
    }
    std::optional<TTournamentInfoCharacterData> getRegularCharacterData() const { return m_regularCharacterData; }
    std::optional<TTournamentInfoCharacterData> getRestrictedCharacterData() const { return m_restrictedCharacterData; }
    // Monotonic seconds of the clock when the last phase data arrived; 0 before any.
    int64_t getPhaseDataReceivedAt() const { return m_phaseDataReceivedAt; }
    int32_t getTicketVoucherBalance() const { return m_ticketVoucherBalance; }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_clock; }

    // Each setter stores its section and announces it.
    void setPurchaseData(const TTournamentInfoPurchaseData& data);
    // Notes the arrival time after the announcement.
    void setPhaseData(const TTournamentInfoPhaseData& data);
    void setConfigurationData(const TTournamentInfoConfigurationData& data);
    void setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& data);
    void setRegularCharacterData(const TTournamentInfoCharacterData& data);
    void setRestrictedCharacterData(const TTournamentInfoCharacterData& data);
    // Announces only a changed balance.
    void setTicketVoucherBalance(int32_t balance);

signals:
    void purchaseDataChanged();
    void phaseDataChanged();
    void configurationDataChanged();
    void ticketConfigurationDataChanged();
    void infoRegularCharactersDataChanged();
    void infoRestrictedStoreCharactersDataChanged();
    void ticketVoucherBalanceChanged();

private:
    std::shared_ptr<::shared::IClockService> m_clock;
    std::optional<TTournamentInfoPurchaseData> m_purchaseData;
    std::optional<TTournamentInfoPhaseData> m_phaseData;
    std::optional<TTournamentInfoConfigurationData> m_configurationData;
    std::optional<TTournamentInfoTicketConfigurationData> m_ticketConfigurationData;
    std::optional<TTournamentInfoCharacterData> m_regularCharacterData;
    std::optional<TTournamentInfoCharacterData> m_restrictedCharacterData;
    int64_t m_phaseDataReceivedAt = 0;
    int32_t m_ticketVoucherBalance = 0;
};

} // namespace quarn::tournament
