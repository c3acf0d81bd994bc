/*
 * Keeps the latest copy of each tournament section and tells listeners when one is replaced. The
 * signals carry no data: a listener reads the section through its getter, which is empty until the
 * first arrival. Sections are announced even if the new data equals the old; only the voucher
 * balance is compared first.
 */
#include "tournament/TTournamentInformationStorage.h"

#include "shared/IClockService.h"

namespace quarn::tournament {

TTournamentInformationStorage::TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

TTournamentInformationStorage::~TTournamentInformationStorage() = default;

void TTournamentInformationStorage::setPurchaseData(const TTournamentInfoPurchaseData& data)
{
    // Stored before the signal, so that a directly connected slot already reads the new section.
    m_purchaseData = data;
    emit purchaseDataChanged();
}

void TTournamentInformationStorage::setPhaseData(const TTournamentInfoPhaseData& data)
{
    m_phaseData = data;
    emit phaseDataChanged();
    // Whole seconds, rounded down: 12999 ms becomes 12. Without a clock the value stays 0.
    if (m_clock)
        m_phaseDataReceivedAt = m_clock->milliseconds() / 1000;
}

void TTournamentInformationStorage::setConfigurationData(const TTournamentInfoConfigurationData& data)
{
    m_configurationData = data;
    emit configurationDataChanged();
}

void TTournamentInformationStorage::setTicketConfigurationData(const TTournamentInfoTicketConfigurationData& data)
{
    m_ticketConfigurationData = data;
    emit ticketConfigurationDataChanged();
}

void TTournamentInformationStorage::setRegularCharacterData(const TTournamentInfoCharacterData& data)
{
    m_regularCharacterData = data;
    emit infoRegularCharactersDataChanged();
}

void TTournamentInformationStorage::setRestrictedCharacterData(const TTournamentInfoCharacterData& data)
{
    m_restrictedCharacterData = data;
    emit infoRestrictedStoreCharactersDataChanged();
}

void TTournamentInformationStorage::setTicketVoucherBalance(int32_t balance)
{
    // The balance starts at 0, so a first report of 0 is not announced.
    if (balance == m_ticketVoucherBalance)
        return;
    m_ticketVoucherBalance = balance;
    emit ticketVoucherBalanceChanged();
}

} // namespace quarn::tournament
