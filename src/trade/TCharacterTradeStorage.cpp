/*
 * Moves each new part of the auction data into its member and only then emits infoUpdated with
 * that part's name, so a directly connected listener already reads the new value through the
 * getters.
 */
#include "trade/TCharacterTradeStorage.h"

namespace quarn::trade {

TCharacterTradeStorage::TCharacterTradeStorage()
{
    // Lets queued connections carry the enum; the name is the fully qualified one used in the
    // signal's declaration.
    qRegisterMetaType<ECharacterTradeDataType>("quarn::trade::ECharacterTradeDataType");
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setBaseData(TCharacterTradeBaseData baseData)
{
    m_baseData = std::move(baseData);
    emit infoUpdated(ECharacterTradeDataType::BaseData);
}

void TCharacterTradeStorage::setHighlightItems(std::vector<TCharacterTradeItem> items)
{
    m_highlightItems = std::move(items);
    emit infoUpdated(ECharacterTradeDataType::HighlightsItemsData);
}

void TCharacterTradeStorage::setHighlightStoreItems(std::vector<TCharacterTradeItem> items)
{
    m_highlightStoreItems = std::move(items);
    emit infoUpdated(ECharacterTradeDataType::HighlightsStoreItemsData);
}

void TCharacterTradeStorage::setTextualHighlights(std::vector<TCharacterTradeHighlightCategory> categories)
{
    m_textualHighlights = std::move(categories);
    emit infoUpdated(ECharacterTradeDataType::HighlightsTextualData);
}

void TCharacterTradeStorage::setSummary(std::vector<QString> errors, uint16_t auctionFee)
{
    // Both members change before the one signal, so a listener it calls finds errors and fee of
    // the same summary.
    m_summaryErrors = std::move(errors);
    m_auctionFee = auctionFee;
    emit infoUpdated(ECharacterTradeDataType::Summary);
}

} // namespace quarn::trade
