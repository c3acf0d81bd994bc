/*
 * Translates between the store's protobuf messages and the client's own records. Outgoing calls
 * fill a message and emit it through a send signal; incoming handlers convert a message and then
 * write to the storage or emit a signal that asks for a dialog or notification. Opening the store
 * and refreshing it after a purchase share requestStoreCategoriesAndOffers(), and the offers that
 * come back open the dialog. Values outside the accepted ranges throw, so conversion is placed
 * ahead of the step it protects.
 */
#include "store/TStoreProtocolMessageHandler.h"

#include "market/TMarketStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "store/StoreCoinTransfer.h"
#include "store/StoreProtocolConversion.h"
#include "store/TStoreStorage.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::store {

namespace pp = protobuf::protocol;
using protocol::convertProtocolValue;
using protocol::EProtocolEnumMap;

namespace {

// Protobuf strings hold UTF-8, which is what fromStdString() reads; toStdString() is its
// counterpart for outgoing texts.
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// 0 to `last` as they stand; anything else throws "unhandled enum value".
int32_t checkedEnumValue(int32_t value, int32_t last)
{
    // With a last value of 4, the value 4 passes while 5 and -1 throw. Callers cast the result
    // directly, so this suits enumerations whose numbers agree on both sides.
    if (value < 0 || value > last)
        throw std::runtime_error("unhandled enum value");
    return value;
}

// A highlight only marks a category or an offer: one the protocol does not declare marks nothing, and what it
// came with is listed all the same.
EStoreHighlightState highlightState(int32_t value)
{
    // Tested before the conversion, so an undeclared value never gets there.
    if (!pp::EStoreOfferState_IsValid(value))
        return EStoreHighlightState::None;
    return static_cast<EStoreHighlightState>(protocol::convertProtocolStoreOfferState(value));
}

// The converter returns a number, and the cast relies on EStoreCurrency using the same numbering.
// There is no fallback here as there is for a highlight.
EStoreCurrency storeCurrency(int32_t value)
{
    return static_cast<EStoreCurrency>(protocol::convertProtocolStoreCurrency(value));
}

EStoreSortOrder storeSortOrder(int32_t value)
{
    return static_cast<EStoreSortOrder>(protocol::convertProtocolStoreSortOrder(value));
}

TStoreProduct storeProduct(const pp::StoreProduct& record)
{
    return { text(record.name()), protocol::convertProtocolStoreVisualisation(record.visualisation()) };
}

// Needs the whole message beside the record: the texts of the disabled reasons are sent once per
// message, and each amount refers to them by index.
TStoreOfferQuantityConfiguration quantityConfiguration(
    const pp::StoreOfferQuantityConfiguration& record, const pp::GameserverMessageStoreOffers& message)
{
    TStoreOfferQuantityConfiguration configuration;
    configuration.offerID = record.store_offer_id();
    configuration.quantity = record.quantity();
    configuration.price = record.price();
    configuration.basePrice = record.base_price();
    configuration.canBeBought = record.can_be_bought();
    configuration.highlightState = highlightState(record.highlight_state());
    configuration.saleEnd = record.sale_end_timestamp();
    configuration.currency = storeCurrency(record.currency());
    // An amount that can be bought keeps an empty list, whatever indexes came with it.
    if (!configuration.canBeBought) {
        // Limits the log to one warning per amount, however many of its indexes are out of range.
        bool reported = false;
        for (const uint32_t index : record.disabled_reason_indexes()) {
            // With 3 reasons in the message, indexes 0 to 2 are read and 3 goes to the warning.
            // Protobuf does not check the index of a repeated field in release builds, so the test
            // has to come first.
            if (index < static_cast<uint32_t>(message.disabled_reasons_size())) {
                configuration.disabledReasons.push_back(text(message.disabled_reasons(static_cast<int>(index))));
            } else if (!reported) {
                // The server named a reason it did not send; the others still show.
                qWarning().noquote() << QStringLiteral("Store offer %1: disabled reason %2 of %3 does not exist")
                                            .arg(configuration.offerID)
                                            .arg(index)
                                            .arg(message.disabled_reasons_size());
                reported = true;
            }
        }
    }
    return configuration;
}

TStoreOffer storeOffer(const pp::StoreOffer& record, const pp::GameserverMessageStoreOffers& message)
{
    TStoreOffer offer;
    for (const pp::StoreProduct& product : record.products())
        offer.products.push_back(storeProduct(product));
    for (const pp::StoreOfferQuantityConfiguration& configuration : record.quantity_configurations())
        offer.quantityConfigurations.push_back(quantityConfiguration(configuration, message));
    offer.name = text(record.name());
    offer.visualisation = protocol::convertProtocolStoreVisualisation(record.visualisation());
    offer.tryOnType
        = static_cast<EStoreTryOnType>(convertProtocolValue(EProtocolEnumMap::StoreTryOnKind, record.try_on()));
    offer.filterTag = text(record.filter_tag());
    offer.popularityKey = record.popularity();
    offer.newestKey = record.recency();
    offer.needsUserConfiguration = record.needs_user_configuration();
    return offer;
}

// Flattens the nested conditions into one record. Protobuf returns a default instance for a
// submessage that was not sent, so absent conditions read as their default values.
TWorldTransferInformation worldTransferInformation(const pp::StoreServiceTypeCharacterWorldTransfer& record)
{
    TWorldTransferInformation information;
    information.expressTransfer = record.express_transfer();
    information.redSkull = record.conditions().red_skull();
    information.blackSkull = record.conditions().black_skull();
    information.guildLeader = record.conditions().guild_leader();
    information.houseOwner = record.conditions().house_owner();
    information.coinOffers = record.conditions().coin_offers();
    for (const pp::WorldTransferTargetWorld& world : record.target_worlds()) {
        information.targetWorlds.push_back({ text(world.name()), world.premium_only(), world.locked_for_transfer(),
            protocol::convertProtocolWorldType(world.pvp_type()) });
    }
    return information;
}

} // namespace

// The market storage may be null, and handleCreditBalanceMessage() tests for that; the store
// storage is used without a test and must be given.
TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(
    std::shared_ptr<TStoreStorage> pStorage, std::shared_ptr<market::TMarketStorage> pMarketStorage)
    : m_pStorage(std::move(pStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
}

void TStoreProtocolMessageHandler::requestStoreCategoriesAndOffers(const TStoreOpenParameters& openParameters)
{
    // Converted first: parameters outside the protocol's tables send nothing.
    pp::GameclientMessageRequestStoreOffers offersMessage;
    *offersMessage.mutable_open_parameters() = protocol::convertClientStoreOpenParameters(openParameters);
    // Once loaded, categories are not requested again. Before a request the old ones are cleared,
    // because handleStoreCategoriesMessage() adds to or updates what is there and would leave
    // dropped categories standing.
    if (!m_pStorage->categoriesLoaded()) {
        m_pStorage->clearCategories();
        emit sendRequestStoreCategories(pp::GameclientMessageRequestStoreCategories());
    }
    emit sendRequestStoreOffers(offersMessage);
    if (openParameters.openType == EStoreOpenType::OfferNameSearch) {
        m_pStorage->setLastSearchText(openParameters.categoryNameOrSearchText);
        // A name search counts as the player's own at first; refreshAfterPurchaseResult() sets the
        // flag again when the search was its doing.
        m_automaticRefresh = false;
    }
}

// The common end of the buy methods: each fills in the fields its kind needs, and this adds the
// offer id and type to the caller's message and sends it.
void TStoreProtocolMessageHandler::buy(
    pp::GameclientMessageBuyStoreOffer& message, TOfferID offerID, pp::EStoreOfferType type)
{
    message.set_offer_id(offerID);
    message.set_offer_type(type);
    emit sendBuyStoreOffer(message);
}

void TStoreProtocolMessageHandler::buyOffer(TOfferID offerID)
{
    pp::GameclientMessageBuyStoreOffer message;
    buy(message, offerID, pp::REGULAR_OFFER);
}

void TStoreProtocolMessageHandler::buyCharacterNameChange(TOfferID offerID, const QString& newName)
{
    pp::GameclientMessageBuyStoreOffer message;
    message.set_new_name(newName.toStdString());
    buy(message, offerID, pp::CHARACTER_NAME_CHANGE);
}

void TStoreProtocolMessageHandler::buyCharacterWorldChange(TOfferID offerID, const QString& worldName)
{
    pp::GameclientMessageBuyStoreOffer message;
    message.set_world_name(worldName.toStdString());
    buy(message, offerID, pp::CHARACTER_WORLD_CHANGE);
}

void TStoreProtocolMessageHandler::buyMainCharacterChange(TOfferID offerID, const QString& characterName)
{
    pp::GameclientMessageBuyStoreOffer message;
    message.set_main_character_name(characterName.toStdString());
    buy(message, offerID, pp::MAIN_CHARACTER_CHANGE);
}

// Sends the same type with which handleRequestPurchaseDataMessage() is told to ask for a
// confirmation.
void TStoreProtocolMessageHandler::buyOfferWithConfirmation(TOfferID offerID)
{
    pp::GameclientMessageBuyStoreOffer message;
    buy(message, offerID, pp::CONFIRMATION_NEEDED);
}

void TStoreProtocolMessageHandler::buyHireling(TOfferID offerID, const QString& hirelingName, int32_t sex)
{
    pp::GameclientMessageBuyStoreOffer message;
    // The hireling's name travels in the field that a character's new name uses too; the offer
    // type tells them apart.
    message.set_new_name(hirelingName.toStdString());
    message.set_hireling_sex(
        static_cast<pp::ECreatureSex>(protocol::convertClientValue(EProtocolEnumMap::CreatureSex, sex)));
    buy(message, offerID, pp::HIRELING);
}

void TStoreProtocolMessageHandler::buyTournamentTicket(
    TOfferID offerID, const QString& regionName, uint8_t vocation, const QString& startingLocationName)
{
    pp::GameclientMessageBuyStoreOffer message;
    message.set_region_name(regionName.toStdString());
    // Vocations 0 to 4 are accepted; 5 throws here, before anything is sent.
    message.set_vocation(static_cast<pp::EVocation>(checkedEnumValue(vocation, 4)));
    message.set_starting_location_name(startingLocationName.toStdString());
    buy(message, offerID, pp::TOURNAMENT_TICKET);
}

void TStoreProtocolMessageHandler::openTransactionHistory(int32_t entriesPerPage)
{
    pp::GameclientMessageOpenTransactionHistory message;
    message.set_entries_per_page(static_cast<uint32_t>(entriesPerPage));
    emit sendOpenTransactionHistory(message);
    // An empty page takes the place of the stored history, so entries from an earlier opening do
    // not stand in for the answer.
    m_pStorage->setTransactionHistory(TStoreTransactionHistoryPage());
}

// Unlike openTransactionHistory(), this leaves the stored page in place until the answer replaces
// it. The page number is sent without an offset, just as handleTransactionHistoryMessage() stores
// the one that comes back.
void TStoreProtocolMessageHandler::requestTransactionHistoryPage(int32_t entriesPerPage, int32_t page)
{
    pp::GameclientMessageGetTransactionHistory message;
    message.set_page(static_cast<uint32_t>(page));
    message.set_entries_per_page(static_cast<uint32_t>(entriesPerPage));
    emit sendGetTransactionHistory(message);
}

bool TStoreProtocolMessageHandler::transferCoins(const QString& recipient, TStoreCredits amount)
{
    // The message holds 32 bits: an amount the player cannot give must not reach it, or -1 would ask for
    // 4,294,967,295 coins.
    const TStoreCredits packetSize = m_pStorage->getCreditPacketSize();
    // The confirmed coins are the limit, the same figure handleCreditBalanceMessage() gives the
    // market as transferable.
    const TStoreCredits transferable = m_pStorage->getBalance().confirmed;
    // Both tests precede the message, so a refusal sends nothing and the narrowing to 32 bits
    // below sees just an accepted amount.
    if (!isCoinTransferRecipient(recipient) || !isTransferableCoinAmount(amount, transferable, packetSize)) {
        qWarning().noquote() << QStringLiteral("Coin transfer of %1 refused: %2 transferable in packets of %3")
                                    .arg(amount)
                                    .arg(transferable)
                                    .arg(packetSize);
        return false;
    }
    pp::GameclientMessageTransferCurrency message;
    message.set_recipient_name(recipient.toStdString());
    message.set_amount(static_cast<uint32_t>(amount));
    emit sendTransferCurrency(message);
    // True means that the request was sent. Whether the transfer succeeded is told later by
    // handleStoreSuccessMessage() or handleStoreErrorMessage().
    return true;
}

// Each call sends a request, so avoiding repeats is up to the caller, as TStoreDescriptionManager
// does with its in-flight set. The answer arrives in handleOfferDescriptionMessage().
void TStoreProtocolMessageHandler::requestOfferDescription(TOfferID offerID)
{
    pp::GameclientMessageGetOfferDescription message;
    message.set_offer_id(offerID);
    emit sendGetOfferDescription(message);
}

// Store events share one message, and the event type tells which field is filled: here the offer
// id, in the reports below the filter, the sort order or the seconds.
void TStoreProtocolMessageHandler::reportOfferViewed(TOfferID offerID)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event_type(pp::STORE_EVENT_TYPE_VIEWOFFER);
    message.set_offer_id(offerID);
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::reportFilterUsed(const QString& filter)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event_type(pp::STORE_EVENT_TYPE_FILTER_USED);
    message.set_filter_tag(filter.toStdString());
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::reportSortUsed(EStoreSortOrder sortOrder)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event_type(pp::STORE_EVENT_TYPE_SORT_USED);
    // Sort orders 0 to 3 pass; another number throws and no event is sent.
    message.set_sort_order(static_cast<pp::EStoreSortOrder>(checkedEnumValue(static_cast<int32_t>(sortOrder), 3)));
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::reportStoreClosed(uint32_t secondsOpen)
{
    pp::GameclientMessageStoreEvent message;
    message.set_event_type(pp::STORE_EVENT_TYPE_STORECLOSED);
    message.set_store_open_seconds(secondsOpen);
    emit sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::requestTransactionDetails(uint32_t transactionID)
{
    pp::GameclientMessageGetTransactionDetails message;
    message.set_transaction_id(transactionID);
    emit sendRequestTransactionDetails(message);
}

// Requests again what the storage says is on show: the current category, or else the last search.
// With neither, nothing is sent. It runs after a successful and a failed purchase alike, provided
// that m_refreshAfterPurchase is set.
void TStoreProtocolMessageHandler::refreshAfterPurchaseResult()
{
    if (!m_refreshAfterPurchase)
        return;
    TStoreOpenParameters parameters;
    // Names the store itself as the source, following the values listed at deepLinkSource.
    parameters.deepLinkSource = 1;
    // The category goes first because a search text may still be stored from an earlier search.
    if (const TStoreCategory* category = m_pStorage->getCurrentCategory()) {
        parameters.openType = EStoreOpenType::CategoryName;
        // The name is copied into the parameters before the request, which may clear the
        // categories and with them the one this pointer refers to.
        parameters.categoryNameOrSearchText = category->name;
        requestStoreCategoriesAndOffers(parameters);
    } else if (!m_pStorage->getLastSearchText().isEmpty()) {
        parameters.openType = EStoreOpenType::OfferNameSearch;
        parameters.categoryNameOrSearchText = m_pStorage->getLastSearchText();
        requestStoreCategoriesAndOffers(parameters);
        // Set after the call, since requestStoreCategoriesAndOffers() resets the flag for each
        // name search and would undo an earlier assignment.
        m_automaticRefresh = true;
    }
}

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess& Message)
{
    // transferCoins() checks amounts against this size, so it has to be stored before a transfer
    // can be judged by the server's value.
    m_pStorage->setCreditPacketSize(static_cast<TStoreCredits>(Message.coin_transfer_packet_size()));
    // Tolerant parsing lets Qt repair small mistakes, such as an unescaped space, where strict
    // parsing would give an invalid URL.
    emit storeImageBaseUrlChanged(QUrl(text(Message.store_image_base_url()), QUrl::TolerantMode));
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(const pp::GameserverMessageStoreCategories& Message)
{
    for (const pp::StoreCategory& record : Message.categories()) {
        TStoreCategory category;
        category.name = text(record.name());
        category.highlightState = highlightState(record.highlight_state());
        for (const std::string& identifier : record.image_identifiers())
            category.imageIdentifiers.push_back(text(identifier));
        // The tree arrives as a flat list in which each record names its parent; placing the
        // category is left to the storage.
        m_pStorage->addOrUpdateCategory(category, text(record.parent_category_name()));
    }
    // An empty list does not count as loaded, so the next opening asks for the categories again.
    if (Message.categories_size() > 0)
        m_pStorage->setCategoriesLoaded(true);
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(const pp::GameserverMessageStoreOffers& Message)
{
    std::vector<QString> filterTags;
    for (const std::string& tag : Message.filter_tags())
        filterTags.push_back(text(tag));
    // Replaced with each offers message, even by an empty list, so the tags of the previous view
    // do not linger.
    m_pStorage->setFilterTags(filterTags);

    // The offers are all converted before the storage receives them, so a value that throws leaves
    // the previously stored offers as they were.
    std::vector<TStoreOffer> offers;
    for (const pp::StoreOffer& record : Message.offers())
        offers.push_back(storeOffer(record, Message));

    const QString categoryName = text(Message.category_name());
    const EStoreSortOrder sortOrder = storeSortOrder(Message.sort_order());
    // "Home" and "Search" are reserved names, compared with case; any other name is taken as a
    // category. Each branch reads extra fields of its own: featured offers for the home page, the
    // flag for further results for a search, the preselected offer for a category.
    if (categoryName == QLatin1String("Home")) {
        std::vector<TStoreFeaturedOffer> featured;
        for (const pp::StoreFeaturedOffer& record : Message.featured_offers())
            featured.push_back({ text(record.image_identifier()),
                protocol::convertProtocolStoreOpenParameters(record.open_parameters()) });
        m_pStorage->setHomePage(
            std::move(featured), Message.featured_offer_display_time(), std::move(offers), sortOrder);
    } else if (categoryName == QLatin1String("Search")) {
        m_pStorage->setSearchResults(std::move(offers), sortOrder, Message.more_search_results_available());
    } else {
        m_pStorage->setCategoryOffers(categoryName, std::move(offers), Message.preselected_offer_id(), sortOrder);
    }
    // Emitted once the offers are stored, so a dialog opened by it finds them. It also follows an
    // automatic refresh, so the receiver has to expect a dialog that is already open.
    emit requestOpenStoreDialog();
    // An empty tag leaves the active filter untouched. This comes after setFilterTags(), so the
    // tag is set against the new list.
    if (!Message.active_filter_tag().empty())
        m_pStorage->setActiveFilterTag(text(Message.active_filter_tag()));
}

// The server wants more input for a purchase. Most cases ask for a dialog whose data fits the buy
// method with the same offer type: HIRELING, for example, goes with buyHireling().
void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const pp::GameserverMessageRequestPurchaseData& Message)
{
    const TOfferID offerID = Message.offer_id();
    switch (Message.offer_type()) {
    case pp::CHARACTER_NAME_CHANGE:
        emit requestCharacterNameChangeInputDialog(offerID);
        break;
    case pp::CHARACTER_WORLD_CHANGE:
        emit requestCharacterWorldChangeInputDialog(offerID, worldTransferInformation(Message.world_transfer_data()));
        break;
    case pp::HIRELING:
        emit requestHirelingInputDialog(offerID);
        break;
    case pp::MAIN_CHARACTER_CHANGE: {
        std::vector<TPossibleMainCharacterInformation> characters;
        for (const pp::PossibleMainCharData& record : Message.possible_main_characters())
            characters.push_back(
                { text(record.character_name()), text(record.world_name()), text(record.vocation()), record.level() });
        emit requestMainCharacterChangeInputDialog(offerID, characters);
        break;
    }
    case pp::TOURNAMENT_TICKET: {
        const pp::StoreServiceTypeRestrictedTournamentTicket& ticket = Message.tournament_ticket_data();
        TTournamentInfoTicketConfigurationData configuration;
        for (const std::string& region : ticket.regions())
            configuration.restrictedRegions.insert(text(region));
        // The same range as in buyTournamentTicket(): a vocation of 5 throws, and no dialog is
        // requested.
        for (const int vocation : ticket.vocations())
            configuration.vocations.insert(static_cast<uint8_t>(checkedEnumValue(vocation, 4)));
        for (const std::string& location : ticket.starting_locations())
            configuration.startingLocations.insert(text(location));
        emit requestTournamentTicketConfigurationDialog(
            offerID, text(ticket.character_name()), configuration, ticket.late_registration());
        break;
    }
    case pp::CONFIRMATION_NEEDED:
        emit requestConfirmationDialog(offerID, text(Message.confirmation_text()));
        break;
    // A type without a dialog, REGULAR_OFFER among them, is ignored.
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(const pp::GameserverMessageCreditBalance& Message)
{
    TStoreBalance balance;
    balance.valid = Message.balance_valid();
    // An invalid balance keeps the record's default amounts, whatever figures the message carries.
    if (balance.valid) {
        balance.total = Message.balance().total_coins();
        balance.confirmed = Message.balance().confirmed_coins();
        balance.reserved = Message.balance().reserved_coins();
        balance.tournament = Message.balance().tournament_coins();
    }
    m_pStorage->setBalance(balance);
    // The market receives the same confirmed figure as the storage, so the two stay in step; for
    // an invalid balance that is the default amount.
    if (m_pMarketStorage)
        m_pMarketStorage->setTransferableCoinBalance(balance.confirmed);
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const pp::GameserverMessageUpdatingShopBalance& Message)
{
    m_pStorage->setBalanceUpdating(Message.balance_updating());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const pp::GameserverMessageTransactionHistory& Message)
{
    TStoreTransactionHistoryPage page;
    page.currentPage = static_cast<int32_t>(Message.current_page());
    page.numberOfPages = static_cast<int32_t>(Message.page_count());
    for (const pp::StoreTransactionHistory& record : Message.entries()) {
        TStoreTransactionHistoryEntry entry;
        entry.transactionID = record.transaction_id();
        entry.time = record.timestamp();
        // History types 0 to 2 are cast as they stand. One record with another value throws before
        // the page is stored, so the whole page is dropped and the old one stays.
        if (record.history_type() < 0 || record.history_type() > 2)
            throw std::invalid_argument("Invalid enum value");
        entry.kind = static_cast<EStoreTransactionHistoryType>(record.history_type());
        entry.amount = record.balance_change();
        entry.description = text(record.description());
        entry.currency = storeCurrency(record.currency());
        entry.detailsAvailable = record.details_available();
        page.entries.push_back(std::move(entry));
    }
    m_pStorage->setTransactionHistory(page);
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(const pp::GameserverMessageStoreSuccess& Message)
{
    switch (Message.success_type()) {
    case pp::STORE_SUCCESS_PURCHASE:
        emit requestPurchaseSuccessNotification(text(Message.text()));
        // A purchase can change what may still be bought, hence the refresh; after a transfer the
        // offers are left alone.
        refreshAfterPurchaseResult();
        break;
    case pp::STORE_SUCCESS_TRANSFER:
        emit requestTransferSuccessNotification(text(Message.text()));
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(const pp::GameserverMessageStoreError& Message)
{
    const QString message = text(Message.text());
    switch (Message.error_type()) {
    // Both purchase errors are shown the same way, and the offers are requested again because the
    // ones on show may be out of date.
    case pp::STORE_ERROR_PURCHASE_FAILED:
    case pp::STORE_ERROR_PURCHASE_ERROR:
        emit requestPurchaseErrorNotification(message);
        refreshAfterPurchaseResult();
        break;
    case pp::STORE_ERROR_TRANSACTION_HISTORY_ERROR:
        emit requestTransactionHistoryErrorNotification(message);
        break;
    case pp::STORE_ERROR_TRANSFER_ERROR:
        emit requestTransferErrorNotification(message);
        break;
    case pp::STORE_ERROR_INFORMATION_ONLY:
        emit requestInformationNotification(message);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const pp::GameserverMessageSetStoreButtonDeeplink& Message)
{
    // The button's target becomes the same kind of parameters that
    // requestStoreCategoriesAndOffers() takes.
    emit storeButtonDeeplinkChanged(protocol::convertProtocolStoreOpenParameters(Message.store_open_parameters()));
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const pp::GameserverMessageStoreButtonIndicators& Message)
{
    emit storeButtonIndicatorsChanged(Message.show_sale_indicator(), Message.show_new_indicator());
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(const pp::GameserverMessageOfferDescription& Message)
{
    // TStoreDescriptionManager connects to this signal and caches the text under the offer id.
    emit storeOfferDescriptionReceived(Message.offer_id(), TStoreOfferDescription { text(Message.description()) });
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(
    const pp::GameserverMessageTransactionDetails& Message)
{
    TStoreTransactionDetails details;
    details.transactionID = Message.transaction_id();
    details.kind = static_cast<EStoreTransactionDetailsKind>(
        convertProtocolValue(EProtocolEnumMap::TransactionDetailsKind, Message.transaction_kind()));
    // Each kind other than Single is read as a multiple transaction. One of the two parts is
    // filled, so a reader must look at the kind first.
    if (details.kind == EStoreTransactionDetailsKind::Single) {
        const pp::SingleTransactionDetails& single = Message.single_transaction();
        // The values fill the record by position, so a member added or moved there has to be
        // matched here.
        details.single = { single.timestamp(), text(single.description()), text(single.character_name()),
            single.coin_balance_change(), static_cast<int64_t>(single.piece_price()), single.gold_balance_change() };
    } else {
        const pp::MultiTransactionDetails& multi = Message.multi_transaction();
        TStoreMultiTransactionDetails& target = details.multi;
        target.characterName = text(multi.character_name());
        target.totalCoins = multi.total_coins();
        target.soldCoins = multi.sold_coins();
        target.coinsRemainingInMarket = multi.coins_remaining_in_market();
        target.piecePrice = static_cast<int64_t>(multi.piece_price());
        target.receivedGold = static_cast<int64_t>(multi.received_gold());
        for (const pp::ChildTransactionDetails& child : multi.child_transactions())
            target.childTransactions.push_back({ child.timestamp(), text(child.description()),
                convertProtocolValue(EProtocolEnumMap::ChildTransactionCurrency, child.currency()),
                child.balance_change() });
    }
    // Stored as a whole at the end, so a currency or kind that throws above leaves the earlier
    // details in place.
    m_pStorage->setTransactionDetails(details);
}

} // namespace quarn::store
