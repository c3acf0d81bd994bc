/*
 * Translates between the auction's protobuf messages and the plain records in the storage. The
 * requests build one kind of action message, told apart by its step, and emit it as a signal; they
 * return nothing, and the answer comes in through handleCharacterTradeConfigurationMessage. That
 * slot first reads a whole part into a local value and then hands it to the matching storage
 * setter, whose signal tells listeners what changed. Two of the requests empty the parts they are
 * about to renew, so old results are gone while the answer is pending.
 */
#include "trade/TCharacterTradeProtocolMessageHandler.h"

#include "protocol/ProtocolEnumConversion.h"
#include "shared/TextFormatters.h"
#include "trade/TCharacterTradeStorage.h"

namespace quarn::trade {

using namespace protobuf::protocol;

namespace {

// Entries are appended to the record, so it has to be a fresh one; filling the same record twice
// would list the objects and highlights twice.
void fillConfigurationRequest(const TCharacterAuctionRequest& request, CharacterTradeConfigurationRequest& record)
{
    record.set_minimum_bid(static_cast<uint32_t>(request.minimumBid));
    record.set_auction_end_timestamp(static_cast<uint32_t>(request.auctionEndTimestamp));
    for (const TCharacterAuctionRequest::TItem& item : request.selectedItems) {
        auto* added = record.add_items();
        added->set_type_id(item.typeId);
        added->set_tier(item.tier);
    }
    for (const TCharacterAuctionRequest::TItem& item : request.selectedStoreItems) {
        auto* added = record.add_store_items();
        added->set_type_id(item.typeId);
        added->set_tier(item.tier);
    }
    for (const uint16_t id : request.selectedHighlightIds)
        record.add_highlight_ids(id);
}

// Starts a message that carries just its step. The base data and highlight requests send it like
// this, while checking and confirming add a configuration first.
GameclientMessageCharacterTradeConfigurationAction action(ECharacterTradeConfigurationStep step)
{
    GameclientMessageCharacterTradeConfigurationAction message;
    message.set_step(step);
    return message;
}

TCharacterTradeBaseData readBaseData(const CharacterTradeBaseData& record)
{
    TCharacterTradeBaseData data;
    data.characterName = QString::fromStdString(record.name());
    data.level = static_cast<int32_t>(record.level());
    // The displayed name depends on the promoted flag as well as on the vocation, so both go into
    // the lookup.
    data.vocation
        = ::shared::getVocationDisplayName(record.promoted(), protocol::convertProtocolVocation(record.vocation()));
    data.worldType = ::shared::getWorldPvpTypeDisplayName(
        static_cast<uint>(protocol::convertProtocolWorldType(record.world_type())));
    const Outfit& outfit = record.outfit();
    data.outfitId = static_cast<uint16_t>(outfit.outfit_id());
    data.head = static_cast<uint8_t>(outfit.colors().head());
    data.torso = static_cast<uint8_t>(outfit.colors().torso());
    data.legs = static_cast<uint8_t>(outfit.colors().legs());
    data.detail = static_cast<uint8_t>(outfit.colors().detail());
    // The add-ons arrive as bits of one number: 1 is the first and 2 the second, so 3 sets both
    // flags and 2 only the second.
    data.firstAddOn = (outfit.addons() & 1) != 0;
    data.secondAddOn = (outfit.addons() & 2) != 0;
    data.minimumAuctionEnd = static_cast<int32_t>(record.minimum_auction_end_timestamp());
    data.maximumAuctionEnd = static_cast<int32_t>(record.maximum_auction_end_timestamp());
    data.minimumMinimumBid = static_cast<int32_t>(record.lowest_minimum_bid());
    for (const CharacterTradeSellCondition& condition : record.sell_conditions())
        data.sellConditions.push_back({ QString::fromStdString(condition.text()), condition.fulfilled() });
    return data;
}

// Serves the ordinary objects and the store objects alike, as both arrive in the same record type;
// the caller decides which list the result belongs to.
std::vector<TCharacterTradeItem> readItems(const CharacterTradeHighlightsItemsData& record)
{
    std::vector<TCharacterTradeItem> items;
    for (const HighlightsItem& item : record.items())
        items.push_back({ static_cast<uint16_t>(item.type_id()), static_cast<uint8_t>(item.tier()),
            static_cast<int32_t>(item.amount()) });
    return items;
}

std::vector<TCharacterTradeHighlightCategory> readCategories(const CharacterTradeHighlightsTextualData& record)
{
    std::vector<TCharacterTradeHighlightCategory> categories;
    for (const HighlightsCategoryTextual& category : record.categories()) {
        TCharacterTradeHighlightCategory read;
        // A category that cannot be converted throws out of the loop, so the whole list is given
        // up rather than this one category.
        read.category = protocol::convertProtocolValue(
            protocol::EProtocolEnumMap::CharacterTradeHighlightCategory, category.category());
        read.categoryText = QString::fromStdString(category.category_text());
        for (const HighLightsData& highlight : category.highlights())
            read.entries.push_back(
                { static_cast<int32_t>(highlight.highlight_id()), QString::fromStdString(highlight.text()) });
        // Moved to avoid copying the entries; the next pass declares its own empty category.
        categories.push_back(std::move(read));
    }
    return categories;
}

} // namespace

// The storage is used without a null check by the message slot and by the requests that empty
// parts, so it must not be null.
TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> storage)
    : m_storage(std::move(storage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

// Empties nothing, unlike the highlight request: readers keep the previous base data until the
// answer replaces it.
void TCharacterTradeProtocolMessageHandler::requestBaseData()
{
    emit sendCharacterTradeConfigurationAction(action(REQUEST_BASE_DATA));
}

void TCharacterTradeProtocolMessageHandler::requestHighlights()
{
    // Emptying comes before sending; the other way round, an answer handled during the emit would
    // be wiped again.
    m_storage->setHighlightItems({});
    m_storage->setHighlightStoreItems({});
    m_storage->setTextualHighlights({});
    emit sendCharacterTradeConfigurationAction(action(REQUEST_HIGHLIGHTS));
}

void TCharacterTradeProtocolMessageHandler::checkConfiguration(const TCharacterAuctionRequest& request)
{
    GameclientMessageCharacterTradeConfigurationAction message = action(CHECK_CONFIGURATION);
    fillConfigurationRequest(request, *message.mutable_configuration());
    // The message is already complete here, so listeners that react to this announcement cannot
    // alter what is sent. An empty error list with a fee of 0 therefore also stands for a check
    // still pending, not only for one that found no errors.
    m_storage->setSummary({}, 0);
    emit sendCharacterTradeConfigurationAction(message);
}

// Sends the full configuration again instead of referring to the one checked before, and leaves
// the summary of the last check in the storage.
void TCharacterTradeProtocolMessageHandler::confirmConfiguration(const TCharacterAuctionRequest& request)
{
    GameclientMessageCharacterTradeConfigurationAction message = action(CONFIRM_CONFIGURATION);
    fillConfigurationRequest(request, *message.mutable_configuration());
    emit sendCharacterTradeConfigurationAction(message);
}

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const GameserverMessageCharacterTradeConfiguration& CharacterTradeConfigurationMessage)
{
    const auto& message = CharacterTradeConfigurationMessage;
    // The protocol's number goes through the conversion table before the cast, which relies on the
    // table yielding this enum's values.
    const auto kind = static_cast<ECharacterTradeDataType>(
        protocol::convertProtocolValue(protocol::EProtocolEnumMap::CharacterTradeDataKind, message.data_type()));
    switch (kind) {
    case ECharacterTradeDataType::BaseData:
        // The argument is read completely before the setter runs, so a conversion that throws
        // changes nothing and announces nothing.
        m_storage->setBaseData(readBaseData(message.base_data()));
        break;
    case ECharacterTradeDataType::HighlightsItemsData:
        m_storage->setHighlightItems(readItems(message.highlights_items_data()));
        break;
    case ECharacterTradeDataType::HighlightsStoreItemsData:
        // Reads the same message field as the ordinary objects; the data kind alone tells the two
        // lists apart.
        m_storage->setHighlightStoreItems(readItems(message.highlights_items_data()));
        break;
    case ECharacterTradeDataType::HighlightsTextualData:
        m_storage->setTextualHighlights(readCategories(message.highlights_textual_data()));
        break;
    case ECharacterTradeDataType::Summary: {
        std::vector<QString> errors;
        for (const std::string& error : message.summary_data().errors())
            errors.push_back(QString::fromStdString(error));
        // Errors and fee go in with one call, so listeners get a single announcement for both.
        m_storage->setSummary(std::move(errors), static_cast<uint16_t>(message.summary_data().auction_fee()));
        break;
    }
    }
}

} // namespace quarn::trade
