/*
 * Stores names and offered objects of both trade sides, hands out copies, and signals when an
 * offer is set.
 */
#include "trade/TPlayerTradeStorage.h"

namespace quarn::trade {

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::clearTrade()
{
    m_ownName.clear();
    m_tradePartnerName.clear();
    m_ownOffer.clear();
    m_counterOffer.clear();
}

QString TPlayerTradeStorage::getOwnName() const
{
    return m_ownName;
}

TPlayerTradeObjects TPlayerTradeStorage::getOwnOffer() const
{
    return m_ownOffer;
}

void TPlayerTradeStorage::setOwnOffer(const QString& name, TPlayerTradeObjects objects)
{
    // Clearing first drops the previous partner's name and objects, which would otherwise appear
    // next to the new own offer.
    clearTrade();
    m_ownName = name;
    m_ownOffer = std::move(objects);
    // Both signals wait until every member is set, so a listener to either one sees the new trade
    // as a whole.
    emit ownOfferChanged();
    emit counterOfferChanged();
}

QString TPlayerTradeStorage::getTradePartnerName() const
{
    return m_tradePartnerName;
}

TPlayerTradeObjects TPlayerTradeStorage::getCounterOffer() const
{
    return m_counterOffer;
}

void TPlayerTradeStorage::setCounterOffer(const QString& name, TPlayerTradeObjects objects)
{
    // Only the partner's side is replaced, and the signal follows even if the offer is the same as
    // before.
    m_tradePartnerName = name;
    m_counterOffer = std::move(objects);
    emit counterOfferChanged();
}

} // namespace quarn::trade
