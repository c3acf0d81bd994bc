#include "gamewindow/trade/TCharacterAuctionConfiguration.h"

namespace quarn::gamewindow {

TCharacterAuctionConfiguration::TCharacterAuctionConfiguration(QObject* parent)
    : QObject(parent)
{
}

void TCharacterAuctionConfiguration::setMinimumBid(int minimumBid)
{
    if (minimumBid == m_minimumBid)
        return;
    m_minimumBid = minimumBid;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(int timestamp)
{
    if (timestamp == m_auctionEndTimestamp)
        return;
    m_auctionEndTimestamp = timestamp;
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::reset()
{
    m_minimumBid = 0;
    m_minimumMinimumBid = 0;
    m_auctionEndTimestamp = 0;
    m_minimumAuctionEndTimestamp = 0;
    m_maximumAuctionEndTimestamp = 0;
    clearHighlights();
    clearItems();
    emit configurationChanged();
}

void TCharacterAuctionConfiguration::applyLimits(int32_t minimumEnd, int32_t maximumEnd, int32_t minimumMinimumBid)
{
    m_minimumAuctionEndTimestamp = minimumEnd;
    m_maximumAuctionEndTimestamp = maximumEnd;
    emit configurationChanged();
    if (m_auctionEndTimestamp > maximumEnd
        || (m_auctionEndTimestamp < minimumEnd && m_auctionEndTimestamp != maximumEnd))
        setAuctionEndTimestamp(maximumEnd);
    m_minimumMinimumBid = minimumMinimumBid;
    emit configurationChanged();
    if (m_minimumBid < minimumMinimumBid)
        setMinimumBid(minimumMinimumBid);
}

void TCharacterAuctionConfiguration::addHighlight(int32_t id)
{
    m_selectedHighlights->insert(id);
    emit selectedHighlightsChanged();
}

void TCharacterAuctionConfiguration::removeHighlight(int32_t id)
{
    m_selectedHighlights->erase(id);
    emit selectedHighlightsChanged();
}

void TCharacterAuctionConfiguration::clearHighlights()
{
    m_selectedHighlights->clear();
    emit selectedHighlightsChanged();
}

void TCharacterAuctionConfiguration::addItem(const TItemKey& key)
{
    m_selectedItems->insert(key);
    emit selectedItemsChanged();
}

void TCharacterAuctionConfiguration::removeItem(const TItemKey& key)
{
    m_selectedItems->erase(key);
    emit selectedItemsChanged();
}

void TCharacterAuctionConfiguration::clearItems()
{
    m_selectedItems->clear();
    emit selectedItemsChanged();
}

} // namespace quarn::gamewindow
