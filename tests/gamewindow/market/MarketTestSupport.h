/*
 * Lets the market and depot search tests run real storages and a real protocol handler on a few
 * made-up object types. A list of short type descriptions is turned into appearances. The session
 * builds its market storage on these and on the player, and the handler on that storage, so
 * whatever a test changes in the shared objects reaches the dialog through them. The depot search
 * tests take only the appearances, with a list of their own. Offers are made apart from the
 * session and count once they are put into its storage.
 */
#pragma once
// A game session with a market storage and its protocol handler over four object types of the market's categories
// (one of them classified), and offers of those types made by one bidder.

#include "appearances/EObjectCategory.h"
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "store/TStoreStorage.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::market::markettest {

using appearances::EObjectCategory;

constexpr uint16_t slateHelmet = 5101; // helmets, not classified
constexpr uint16_t glimmerMail = 5102; // armours, classified
constexpr uint16_t murkDraught = 5103; // potions
constexpr uint16_t cinderRune = 5104; // runes

// One object type sold on the market.
struct TMarketType {
    uint16_t id;
    QString name;
    EObjectCategory category;
    // Empty means that the type is not classified, which is what `{}` stands for in the lists of
    // types.
    std::optional<uint8_t> classification;
    // Last and with a default, so a list entry names it only for a container.
    bool container = false;
};

// Appearances that know only the given types; by default the four above.
class TMarketAppearances : public appearances::TAppearancesManager {
public:
    explicit TMarketAppearances(const std::vector<TMarketType>& types = {
                                    { slateHelmet, "slate helmet", EObjectCategory::CATEGORY_HELMETS_AND_HATS, {} },
                                    { glimmerMail, "glimmer mail", EObjectCategory::CATEGORY_ARMORS, 2 },
                                    { murkDraught, "murk draught", EObjectCategory::CATEGORY_POTIONS, {} },
                                    { cinderRune, "cinder rune", EObjectCategory::CATEGORY_RUNES, {} } })
    {
        for (const TMarketType& type : types)
            add(type);
    }
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        // Throws std::out_of_range for an id that was not given, so callers have to ask
        // hasAppearanceType() first. The kind is ignored here and there.
        return m_types.at(id);
    }
    bool hasAppearanceType(appearances::EAppearanceKind, uint16_t id) const override { return m_types.count(id) > 0; }
    std::vector<appearances::TAppearanceType> getMarketAppearanceTypes() const override
    {
        std::vector<appearances::TAppearanceType> types;
        // Copies the types in ascending order of their ids, the order of the map, whatever order
        // they were given in.
        for (const auto& [id, type] : m_types)
            types.push_back(type);
        return types;
    }

private:
    void add(const TMarketType& marketType)
    {
        // The entry is created on first use. An id given twice keeps one entry, with the fields of
        // the later description.
        appearances::TAppearanceType& type = m_types[marketType.id];
        type.id = marketType.id;
        type.name = marketType.name;
        type.marketCategory = marketType.category;
        type.upgradeClassification = marketType.classification;
        type.container = marketType.container;
        // Name and category are held both by the type and by its market properties, so both are
        // filled from the same description to agree.
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->name = marketType.name;
        market->category = marketType.category;
        // Each type is shown as itself and not under another type's id.
        market->showAsObjectId = marketType.id;
        type.marketProperties = market;
        type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    }

    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

class TMarketSession : public game::IGameSession {
public:
    std::shared_ptr<TMarketStorage> getMarketStorage() const override { return storage; }
    std::shared_ptr<TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override { return handler; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return store; }

    std::shared_ptr<appearances::TAppearancesManager> appearances = std::make_shared<TMarketAppearances>();
    std::shared_ptr<store::TStoreStorage> store = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    // Members are initialised in declaration order: the storage needs the appearances and the
    // player above it, and the handler below needs the storage. Moving one of them would pass an
    // empty pointer on.
    std::shared_ptr<TMarketStorage> storage = std::make_shared<TMarketStorage>(appearances, player);
    std::shared_ptr<TMarketProtocolMessageHandler> handler = std::make_shared<TMarketProtocolMessageHandler>(storage);
};

// Leaves `state` at 0 by default, which the dialog shows as active.
inline TMarketOffer offer(EMarketOfferKind kind, uint16_t typeId, uint32_t amount, uint64_t price, uint32_t state = 0)
{
    TMarketOffer made;
    made.kind = kind;
    made.item.typeId = typeId;
    made.offerTimestamp = 1'800'000'000;
    // The counter is taken from the amount and the timestamp is fixed, so offers made here differ
    // in identity only by their amounts: 5 and 2 pieces get the counters 5 and 2.
    made.offerCounter = static_cast<int32_t>(amount);
    made.amount = amount;
    made.piecePrice = price;
    made.state = state;
    made.characterName = QStringLiteral("Orvy Tallow");
    return made;
}

} // namespace quarn::market::markettest
