#pragma once
// What the player set up for the auction of the own character: the minimum bid and the auction's end with their
// limits from the server, and the chosen textual highlights and objects.

#include <QObject>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

namespace quarn::gamewindow {

class TCharacterAuctionConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(int minimumBid READ minimumBid WRITE setMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(int minimumMinimumBid READ minimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(
        int auctionEndTimestamp READ auctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ selectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ selectedItemCount NOTIFY selectedItemsChanged)
    Q_PROPERTY(int minimumAuctionEndTimestamp READ minimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int maximumAuctionEndTimestamp READ maximumAuctionEndTimestamp NOTIFY configurationChanged)

public:
    // An object type with its tier.
    using TItemKey = std::pair<uint16_t, uint8_t>;
    using THighlightSet = std::set<int32_t>;
    using TItemSet = std::set<TItemKey>;

    explicit TCharacterAuctionConfiguration(QObject* parent = nullptr);

    int minimumBid() const { return m_minimumBid; }
    // Announces only a change.
    void setMinimumBid(int minimumBid);
    int minimumMinimumBid() const { return m_minimumMinimumBid; }
    int auctionEndTimestamp() const { return m_auctionEndTimestamp; }
    void setAuctionEndTimestamp(int timestamp);
    int minimumAuctionEndTimestamp() const { return m_minimumAuctionEndTimestamp; }
    int maximumAuctionEndTimestamp() const { return m_maximumAuctionEndTimestamp; }
    int selectedHighlightCount() const { return static_cast<int>(m_selectedHighlights->size()); }
    int selectedItemCount() const { return static_cast<int>(m_selectedItems->size()); }

    // Everything back to 0 and nothing chosen, each announced.
    void reset();
    // Takes the server's limits; an end outside them becomes the latest end, a bid below the lowest the lowest.
    void applyLimits(int32_t minimumEnd, int32_t maximumEnd, int32_t minimumMinimumBid);
    // Shared with the proxies that list what is chosen and what is not.
    const std::shared_ptr<THighlightSet>& selectedHighlights() const { return m_selectedHighlights; }
    const std::shared_ptr<TItemSet>& selectedItems() const { return m_selectedItems; }
    void addHighlight(int32_t id);
    void removeHighlight(int32_t id);
    void clearHighlights();
    void addItem(const TItemKey& key);
    void removeItem(const TItemKey& key);
    void clearItems();

signals:
    void configurationChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    int32_t m_minimumBid = 0;
    int32_t m_minimumMinimumBid = 0;
    int32_t m_auctionEndTimestamp = 0;
    int32_t m_minimumAuctionEndTimestamp = 0;
    int32_t m_maximumAuctionEndTimestamp = 0;
    std::shared_ptr<THighlightSet> m_selectedHighlights = std::make_shared<THighlightSet>();
    std::shared_ptr<TItemSet> m_selectedItems = std::make_shared<TItemSet>();
};

} // namespace quarn::gamewindow
