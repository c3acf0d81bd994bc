/*
 * Works out gold values from NPC trade entries, market tables kept per world and the player's own
 * prices. getLootValue and getWasteValue choose among these sources, and tier, colour and coloured
 * text all build on the loot value. Throughout, a price of 0 means that none is known, which is
 * what triggers the fallbacks. Market prices arrive later than they are asked for: a lookup
 * without a table returns 0 and emits requestMarketStatistics, and setMarketPrices then stores the
 * table for the current world and announces it. Own prices count only once onPremiumTimeChanged
 * has found the player to be premium.
 */
#include "cyclopedia/data/TItemPriceStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "config/CharacterConfigurationKeys.h"
#include "game/TPremiumTimeStorage.h"

#include <QJsonValue>

#include <array>
#include <limits>
#include <stdexcept>

namespace quarn::cyclopedia {

namespace {

const QString primaryLootValueSourcesKey = QStringLiteral("primaryLootValueSources");
const QString customSalePricesKey = QStringLiteral("customSalePrices");
const QString marketSourceText = QStringLiteral("market");

struct TValueTier {
    uint64_t upperBound;
    QColor color;
};

// Inclusive upper bounds of the loot value; the first bound not below a value gives its tier.
const std::array<TValueTier, 6> valueTiers { {
    { 0, QColor(240, 240, 240) },
    { 999, QColor(170, 170, 170) },
    { 9'999, QColor(0, 240, 0) },
    { 99'999, QColor(32, 160, 255) },
    { 999'999, QColor(255, 104, 255) },
    { std::numeric_limits<uint64_t>::max(), QColor(240, 240, 0) },
} };

// Section keys are type ids in decimal; 0 and anything that is not a number name no type.
uint16_t typeIdOfKey(const QString& key)
{
    bool ok = false;
    const qlonglong parsed = key.toLongLong(&ok);
    return ok ? static_cast<uint16_t>(parsed) : 0;
}

} // namespace

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<appearances::TAppearancesManager> appearances,
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
    : m_appearances(std::move(appearances))
    , m_premiumTimeStorage(std::move(premiumTimeStorage))
{
    // The position in the table is the tier number, so the colours get the keys 0 to 5.
    for (size_t tier = 0; tier < valueTiers.size(); ++tier)
        m_valueTierColors.emplace(static_cast<int>(tier), valueTiers[tier].color);
    if (m_premiumTimeStorage)
        connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TItemPriceStorage::onPremiumTimeChanged);
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::getSectionName() const
{
    return config::keys::itemPricesSection;
}

QJsonObject TItemPriceStorage::saveSection() const
{
    QJsonObject sources;
    // NPC is what getPrimaryLootValueSource returns for a type without an entry, so only market
    // choices need saving.
    for (const auto& [typeId, source] : m_primaryLootValueSources) {
        if (source != EPrimaryLootValueSource::NPC)
            sources.insert(QString::number(typeId), marketSourceText);
    }
    QJsonObject prices;
    for (const auto& [typeId, value] : m_customPrices) {
        // A value of 0 stands for no own price and is left out. The detour through qint64 keeps
        // prices above the signed 32-bit range positive in the JSON.
        if (value != 0)
            prices.insert(QString::number(typeId), static_cast<qint64>(static_cast<uint32_t>(value)));
    }
    return { { primaryLootValueSourcesKey, sources }, { customSalePricesKey, prices } };
}

void TItemPriceStorage::loadSection(const QJsonObject& section)
{
    // Both maps are emptied before reading, or choices from a previously loaded section would
    // survive for types the new one does not mention.
    m_primaryLootValueSources.clear();
    const QJsonObject sources = section.value(primaryLootValueSourcesKey).toObject();
    for (auto it = sources.begin(); it != sources.end(); ++it) {
        const uint16_t typeId = typeIdOfKey(it.key());
        if (typeId != 0 && it.value().toString() == marketSourceText)
            m_primaryLootValueSources[typeId] = EPrimaryLootValueSource::MARKET;
    }
    m_customPrices.clear();
    const QJsonObject prices = section.value(customSalePricesKey).toObject();
    for (auto it = prices.begin(); it != prices.end(); ++it) {
        const uint16_t typeId = typeIdOfKey(it.key());
        // Text that is not a number converts to 0 and is dropped by the test below, just like a
        // stored 0.
        const auto value = static_cast<uint32_t>(it.value().toVariant().toLongLong());
        if (typeId != 0 && value != 0)
            m_customPrices[typeId] = value;
    }
}

// The pick function selects which price of an entry is compared, so buying and selling share the
// lookup and the currency filter.
template <class TPick> uint32_t TItemPriceStorage::largestNpcPrice(uint16_t typeId, TPick pick) const
{
    if (!m_appearances)
        return 0;
    std::shared_ptr<std::vector<appearances::TNpcTradeData>> entries;
    // A lookup that throws std::invalid_argument counts as a type without a price, so callers get
    // 0 and no exception.
    try {
        entries = m_appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).getNpcTradeData();
    } catch (const std::invalid_argument&) {
        return 0;
    }
    // Remains 0 if no entry is in gold. Gold prices of 50 and 80 beside a 500 in another currency
    // give 80.
    uint32_t largest = 0;
    if (!entries)
        return largest;
    // Entries in another currency (an object type or a quest flag) say nothing about gold.
    for (const appearances::TNpcTradeData& entry : *entries) {
        if (!entry.currency)
            largest = std::max(largest, pick(entry));
    }
    return largest;
}

uint32_t TItemPriceStorage::getNpcBuyPrice(uint16_t typeId) const
{
    // Coins are answered before the trade data is consulted, so their worth does not depend on any
    // NPC entry.
    const appearances::TSpecialMeaningAppearanceIds& ids = appearances::specialMeaningAppearanceIds;
    if (typeId == ids.goldCoinId)
        return 1;
    if (typeId == ids.platinumCoinId)
        return 100;
    if (typeId == ids.crystalCoinId)
        return 10'000;
    return largestNpcPrice(typeId, [](const appearances::TNpcTradeData& entry) { return entry.buyPrice; });
}

uint32_t TItemPriceStorage::getNpcSalePrice(uint16_t typeId) const
{
    return largestNpcPrice(typeId, [](const appearances::TNpcTradeData& entry) { return entry.salePrice; });
}

uint64_t TItemPriceStorage::getMarketPrice(uint16_t typeId)
{
    // Only a missing table leads to a request. A table that lacks this type simply gives 0,
    // without asking again.
    const auto table = m_marketPrices.find(m_currentWorld);
    if (table == m_marketPrices.end()) {
        requestMarketPricesIfMissing();
        return 0;
    }
    const auto price = table->second.find(typeId);
    return price == table->second.end() ? 0 : price->second;
}

bool TItemPriceStorage::setCustomPrice(uint16_t typeId, uint32_t value)
{
    const auto found = m_customPrices.find(typeId);
    // A type without an entry reads as 0, so setting 0 there is no change. Setting 0 over an
    // existing price keeps an entry of 0, which getCustomPrice reports as no price and saveSection
    // skips.
    const uint64_t stored = found == m_customPrices.end() ? 0 : found->second;
    if (stored == value)
        return false;
    m_customPrices[typeId] = value;
    emit configurationChangedFromUserInput();
    return true;
}

uint32_t TItemPriceStorage::getCustomPrice(uint16_t typeId) const
{
    const auto found = m_customPrices.find(typeId);
    return found == m_customPrices.end() ? 0 : static_cast<uint32_t>(found->second);
}

uint64_t TItemPriceStorage::getLootValue(uint16_t typeId)
{
    if (m_premium) {
        if (const uint32_t custom = getCustomPrice(typeId); custom != 0)
            return custom;
    }
    // With NPC as the source, an NPC price of 0 and a market price of 250 give 250. The second
    // source is looked up only if the first gives 0, so a type with an NPC price does not cause a
    // market request here.
    switch (getPrimaryLootValueSource(typeId)) {
    case EPrimaryLootValueSource::NPC:
        if (const uint64_t npc = getNpcBuyPrice(typeId); npc != 0)
            return npc;
        return getMarketPrice(typeId);
    case EPrimaryLootValueSource::MARKET:
        if (const uint64_t market = getMarketPrice(typeId); market != 0)
            return market;
        return getNpcBuyPrice(typeId);
    }
    return 0;
}

uint64_t TItemPriceStorage::getWasteValue(uint16_t typeId)
{
    // Follows the same source choice as the loot value, but takes what NPCs charge, since a
    // used-up object has to be bought again.
    switch (getPrimaryLootValueSource(typeId)) {
    case EPrimaryLootValueSource::NPC:
        if (const uint64_t npc = getNpcSalePrice(typeId); npc != 0)
            return npc;
        return getMarketPrice(typeId);
    case EPrimaryLootValueSource::MARKET:
        if (const uint64_t market = getMarketPrice(typeId); market != 0)
            return market;
        return getNpcSalePrice(typeId);
    }
    return 0;
}

int TItemPriceStorage::getValueTier(uint16_t typeId)
{
    const uint64_t value = getLootValue(typeId);
    int tier = 0;
    // The last bound is the largest uint64_t, so the loop ends inside the table. A value of 999
    // stops at tier 1, while 1,000 passes the bounds 0 and 999 and stops at tier 2.
    while (valueTiers[static_cast<size_t>(tier)].upperBound < value)
        ++tier;
    return tier;
}

QColor TItemPriceStorage::getValueTierColor(int tier) const
{
    const auto found = m_valueTierColors.find(tier);
    return found == m_valueTierColors.end() ? QColor(Qt::black) : found->second;
}

QString TItemPriceStorage::formatWithValueColor(uint16_t typeId, const QString& text)
{
    // Both arguments go into one arg call, so a %1 or %2 inside the text is not replaced in a
    // second pass.
    return QStringLiteral("{%1|%2}").arg(getValueTierColor(getValueTier(typeId)).name(), text);
}

bool TItemPriceStorage::setPrimaryLootValueSource(uint16_t typeId, EPrimaryLootValueSource source)
{
    // emplace leaves an existing entry alone, and the inserted flag tells a first choice from a
    // changed one. A first choice counts as a change even if it is NPC.
    const auto [entry, inserted] = m_primaryLootValueSources.emplace(typeId, source);
    if (!inserted) {
        if (entry->second == source)
            return false;
        entry->second = source;
    }
    emit configurationChangedFromUserInput();
    return true;
}

EPrimaryLootValueSource TItemPriceStorage::getPrimaryLootValueSource(uint16_t typeId) const
{
    const auto found = m_primaryLootValueSources.find(typeId);
    return found == m_primaryLootValueSources.end() ? EPrimaryLootValueSource::NPC : found->second;
}

void TItemPriceStorage::setCurrentWorld(const QString& worldName)
{
    if (worldName == m_currentWorld)
        return;
    // Each world switch allows one new request. The world has to be set before hasMarketPrices,
    // which looks up the current one; tables of worlds seen earlier are kept, so returning to one
    // announces its prices at once.
    m_marketStatisticsRequested = false;
    m_currentWorld = worldName;
    if (hasMarketPrices())
        emit marketPricesAvailable();
}

bool TItemPriceStorage::hasMarketPrices() const
{
    return m_marketPrices.count(m_currentWorld) > 0;
}

void TItemPriceStorage::requestMarketPricesIfMissing()
{
    if (hasMarketPrices() || m_marketStatisticsRequested)
        return;
    // Set before the signal, so a directly connected slot that asks for a price again does not
    // cause a second request.
    m_marketStatisticsRequested = true;
    emit requestMarketStatistics();
}

void TItemPriceStorage::setMarketPrices(TPriceTable prices)
{
    m_marketPrices.emplace(m_currentWorld, std::move(prices));
    emit marketPricesAvailable();
}

void TItemPriceStorage::onPremiumTimeChanged()
{
    // Without a premium-time storage this stays false, and getLootValue then ignores own prices.
    m_premium = m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

} // namespace quarn::cyclopedia
