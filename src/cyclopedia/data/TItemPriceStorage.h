#pragma once
// What one object of a type is worth in gold, for the whole client: from what NPCs pay and charge, the
// market's average prices of the current world and the player's own values, with six value tiers and colours.

#include "config/ICharacterConfigurationBase.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

namespace quarn::appearances {
class TAppearancesManager;
}

namespace quarn::game {
class TPremiumTimeStorage;
}

namespace quarn::cyclopedia {

enum class EPrimaryLootValueSource : int32_t { NPC = 0, MARKET = 1 };

class TItemPriceStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // Object type id to the market's average price in gold.
    using TPriceTable = std::unordered_map<uint16_t, uint64_t>;

    // Either may be empty; without a premium-time storage own values never count.
    TItemPriceStorage(std::shared_ptr<appearances::TAppearancesManager> appearances,
        std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    ~TItemPriceStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    // Replaces the value sources and the own values; unreadable members are skipped.
    void loadSection(const QJsonObject& section) override;

    // What NPCs pay for one object (coins by their face value); 0 for unknown types.
    virtual uint32_t getNpcBuyPrice(uint16_t typeId) const;
    // What NPCs charge for one object; 0 for unknown types.
    virtual uint32_t getNpcSalePrice(uint16_t typeId) const;
    // Asks the server once per world while the current world has no price table.
    virtual uint64_t getMarketPrice(uint16_t typeId);
    virtual bool setCustomPrice(uint16_t typeId, uint32_t value);
    virtual uint32_t getCustomPrice(uint16_t typeId) const;
    // One looted object: the own value while premium, else by the primary source with the other as fallback.
    virtual uint64_t getLootValue(uint16_t typeId);
    // One used-up object: NPC sale price and market price, own values play no part.
    virtual uint64_t getWasteValue(uint16_t typeId);
    virtual int getValueTier(uint16_t typeId);
    // Black for a tier outside 0 to 5.
    virtual QColor getValueTierColor(int tier) const;
    // "{#rrggbb|text}" in the colour of the type's value tier, for coloured loot texts.
    virtual QString formatWithValueColor(uint16_t typeId, const QString& text);
    virtual bool setPrimaryLootValueSource(uint16_t typeId, EPrimaryLootValueSource source);
    virtual EPrimaryLootValueSource getPrimaryLootValueSource(uint16_t typeId) const;
    virtual void setCurrentWorld(const QString& worldName);
    virtual bool hasMarketPrices() const;
    virtual void requestMarketPricesIfMissing();
    // Keeps an existing table of the current world; announces the prices in either case.
    virtual void setMarketPrices(TPriceTable prices);

    QString currentWorld() const { return m_currentWorld; }

public slots:
    void onPremiumTimeChanged();

signals:
    void requestMarketStatistics();
    void marketPricesAvailable();

private:
    // The NPC trade entries in gold of the type; calls back with each (buy price, sale price).
    template <class TPick> uint32_t largestNpcPrice(uint16_t typeId, TPick pick) const;

    std::shared_ptr<appearances::TAppearancesManager> m_appearances;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::unordered_map<uint16_t, uint64_t> m_customPrices;
    std::map<QString, TPriceTable> m_marketPrices;
    std::map<uint16_t, EPrimaryLootValueSource> m_primaryLootValueSources;
    QString m_currentWorld;
    bool m_premium = false;
    bool m_marketStatisticsRequested = false;
    std::map<int, QColor> m_valueTierColors;
};

} // namespace quarn::cyclopedia
