#pragma once
// What the store keeps of its catalogue, balances and transactions: plain values that the store storage holds,
// its handler builds from the server's messages and the store dialogs read. The enum numbers are the game
// protocol's.

#include "store/TOfferID.h"
#include "store/TStoreOpenParameters.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace quarn::store {

using TStoreCredits = int64_t;

enum class EStoreCurrency : int32_t {
    Coins = 0,
    TransferableCoins = 1,
    TournamentCoins = 2,
};

enum class EStoreHighlightState : int32_t {
    None = 0,
    New = 1,
    Sale = 2,
    Timed = 3,
};

enum class EStoreVisualisationType : int32_t {
    ImageIdentifier = 0,
    Mount = 1,
    Outfit = 2,
    Object = 3,
    BothGenderOutfits = 4,
};

enum class EStoreTryOnType : int32_t {
    Disabled = 0,
    PlayerOutfit = 1,
    HirelingOutfit = 2,
};

enum class EStoreTransactionHistoryType : int32_t {
    PurchaseOrChange = 0,
    Gift = 1,
    Refund = 2,
};

enum class EStoreTransactionDetailsKind : int32_t {
    Single = 0,
    Multi = 1,
};

struct TStoreBalance {
    TStoreCredits total = 0;
    // The transferable part of the total.
    TStoreCredits confirmed = 0;
    TStoreCredits reserved = 0;
    TStoreCredits tournament = 0;
    // False until a balance with data has arrived.
    bool valid = false;

    bool operator==(const TStoreBalance& other) const
    {
        return total == other.total && confirmed == other.confirmed && reserved == other.reserved
            && tournament == other.tournament && valid == other.valid;
    }
    bool operator!=(const TStoreBalance& other) const { return !(*this == other); }
};

struct TStoreVisualisation {
    EStoreVisualisationType type = EStoreVisualisationType::ImageIdentifier;
    // Names the picture of type 0 on the store's image server.
    QString imageIdentifier;
    // The mount, outfit or object appearance.
    uint16_t appearanceTypeId = 0;
    // Outfit colour indexes.
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    // Type 4 only.
    uint16_t maleAppearanceTypeId = 0;
    uint16_t femaleAppearanceTypeId = 0;
    // 1 male, 2 female.
    int32_t sexToShow = 1;
};

struct TStoreProduct {
    QString name;
    TStoreVisualisation visualisation;
};

// One purchasable amount of an offer.
struct TStoreOfferQuantityConfiguration {
    TOfferID offerID = 0;
    uint32_t quantity = 0;
    uint32_t price = 0;
    // The price before a sale.
    uint32_t basePrice = 0;
    EStoreHighlightState highlightState = EStoreHighlightState::None;
    // Why it cannot be bought; empty when it can.
    std::vector<QString> disabledReasons;
    // Seconds since the epoch, 0 when the sale has no end.
    uint32_t saleEnd = 0;
    bool canBeBought = false;
    EStoreCurrency currency = EStoreCurrency::Coins;
};

struct TStoreOffer {
    QString name;
    // In the server's order.
    std::vector<TStoreOfferQuantityConfiguration> quantityConfigurations;
    TStoreVisualisation visualisation;
    EStoreTryOnType tryOnType = EStoreTryOnType::Disabled;
    QString filterTag;
    uint32_t popularityKey = 0;
    uint32_t newestKey = 0;
    std::vector<TStoreProduct> products;
    // The purchase asks the player for input first.
    bool needsUserConfiguration = false;
};

// One node of the category tree; names are unique in the whole tree.
struct TStoreCategory {
    QString name;
    EStoreHighlightState highlightState = EStoreHighlightState::None;
    std::vector<QString> imageIdentifiers;
    // In the server's order.
    std::vector<TStoreCategory> subcategories;
    // Empty for a top-level category.
    QString parentName;
};

// One banner of the home page.
struct TStoreFeaturedOffer {
    QString imageIdentifier;
    TStoreOpenParameters target;
};

struct TStoreTransactionHistoryEntry {
    uint32_t transactionID = 0;
    // Seconds since the epoch.
    uint32_t time = 0;
    EStoreTransactionHistoryType kind = EStoreTransactionHistoryType::PurchaseOrChange;
    // Negative for spending.
    TStoreCredits amount = 0;
    QString description;
    EStoreCurrency currency = EStoreCurrency::Coins;
    bool detailsAvailable = false;
};

struct TStoreTransactionHistoryPage {
    // Counted from 0.
    int32_t currentPage = 0;
    int32_t numberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntry> entries;
};

struct TStoreSingleTransactionDetails {
    uint32_t date = 0;
    QString description;
    QString characterName;
    int64_t coinBalanceChange = 0;
    int64_t piecePrice = 0;
    int64_t goldBalanceChange = 0;
};

struct TStoreChildTransaction {
    uint32_t time = 0;
    QString description;
    // 0 coins, 1 gold.
    int32_t currency = 0;
    int64_t amount = 0;
};

// A coin sale on the market that went through in several parts.
struct TStoreMultiTransactionDetails {
    QString characterName;
    uint32_t totalCoins = 0;
    uint32_t soldCoins = 0;
    uint32_t coinsRemainingInMarket = 0;
    int64_t piecePrice = 0;
    int64_t receivedGold = 0;
    std::vector<TStoreChildTransaction> childTransactions;
};

// Only the part that the kind names is filled.
struct TStoreTransactionDetails {
    uint32_t transactionID = 0;
    EStoreTransactionDetailsKind kind = EStoreTransactionDetailsKind::Single;
    TStoreSingleTransactionDetails single;
    TStoreMultiTransactionDetails multi;
};

// A target world of a character world transfer.
struct TWorldTransferTargetWorld {
    QString name;
    bool premiumOnly = false;
    bool lockedForTransfer = false;
    // The world's PvP type, 0 to 4.
    int32_t pvpType = 0;
};

struct TWorldTransferInformation {
    bool expressTransfer = false;
    // Each flag names a condition the character does not meet.
    bool redSkull = false;
    bool blackSkull = false;
    bool guildLeader = false;
    bool houseOwner = false;
    bool coinOffers = false;
    std::vector<TWorldTransferTargetWorld> targetWorlds;
};

struct TPossibleMainCharacterInformation {
    QString characterName;
    QString worldName;
    QString vocation;
    uint32_t level = 0;
};

struct TStoreOfferDescription {
    QString text;
};

// What a tournament ticket lets the player choose. The tournament information fills every member; a store offer of
// a restricted-store ticket fills only the restricted regions, the vocations and the starting locations.
struct TTournamentInfoTicketConfigurationData {
    std::set<QString> regularRegions;
    std::set<QString> restrictedRegions;
    // Client vocation values, 0 to 4.
    std::set<uint8_t> vocations;
    std::set<QString> startingLocations;
    // The ticket's present configuration; empty and 0 when the server sent none.
    QString currentRegion;
    uint8_t currentVocation = 0;
    QString currentStartingLocation;
};

} // namespace quarn::store

Q_DECLARE_METATYPE(quarn::store::TStoreOpenParameters)
Q_DECLARE_METATYPE(quarn::store::TWorldTransferInformation)
Q_DECLARE_METATYPE(quarn::store::TStoreOfferDescription)
