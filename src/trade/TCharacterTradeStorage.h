#pragma once
// What the server told the client about the auction of the player's own character: the objects
// and textual highlights that may be featured and the summary of a checked configuration.
// One per game session; the character trade dialog reads it.

#include "trade/ECharacterTradeDataType.h"
#include "trade/TCharacterTradeBaseData.h"
#include "trade/TCharacterTradeHighlightCategory.h"
#include "trade/TCharacterTradeItem.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::trade {

class TCharacterTradeStorage : public QObject {
    Q_OBJECT

public:
    TCharacterTradeStorage();
    ~TCharacterTradeStorage() override;

    // Replaces the character and auction limits and announces them, as the other setters do.
    void setBaseData(TCharacterTradeBaseData baseData);
    // Each setter replaces its part whole (taking over the argument's storage) and then announces
    // that part, on every call, also when nothing changed or the new part is empty.
    void setHighlightItems(std::vector<TCharacterTradeItem> items);
    void setHighlightStoreItems(std::vector<TCharacterTradeItem> items);
    void setTextualHighlights(std::vector<TCharacterTradeHighlightCategory> categories);
    void setSummary(std::vector<QString> errors, uint16_t auctionFee);

    const TCharacterTradeBaseData& getBaseData() const { return m_baseData; }
    const std::vector<TCharacterTradeItem>& getHighlightItems() const { return m_highlightItems; }
    const std::vector<TCharacterTradeItem>& getHighlightStoreItems() const { return m_highlightStoreItems; }
    const std::vector<TCharacterTradeHighlightCategory>& getTextualHighlights() const { return m_textualHighlights; }
    const std::vector<QString>& getSummaryErrors() const { return m_summaryErrors; }
    // 0 until the first summary.
    uint16_t getAuctionFee() const { return m_auctionFee; }

signals:
    void infoUpdated(quarn::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeBaseData m_baseData;
    std::vector<TCharacterTradeItem> m_highlightItems;
    std::vector<TCharacterTradeItem> m_highlightStoreItems;
    std::vector<TCharacterTradeHighlightCategory> m_textualHighlights;
    std::vector<QString> m_summaryErrors;
    uint16_t m_auctionFee = 0;
};

} // namespace quarn::trade
