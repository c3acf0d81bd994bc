/*
 * Keeps one table for loot and one for waste, keyed by type id, where each entry holds a total, a
 * value per object and an amount per minute. Additions go into the running minute and publish new
 * metrics at once; update publishes when a minute ends or prices have changed. All entries gain
 * minutes together, so their last slots mean the same minute and sums line up from the end.
 * Amounts are stored instead of values, so a new price also revalues past minutes. Either injected
 * storage may be null: without prices values are 0, without object infos names stay as delivered.
 */
#include "cyclopedia/TGainWasteStorage.h"

#include "appearances/TAppearanceInstance.h"
#include "config/CharacterConfigurationKeys.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "cyclopedia/AnalyserHistory.h"
#include "cyclopedia/ObjectAmount.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "shared/GraphScale.h"
#include "shared/JsonGetters.h"
#include "shared/MovingAverageWeights.h"

#include <algorithm>
#include <array>

namespace quarn::cyclopedia {

namespace {

// The minutes before an entry's first one, so that the smoothed rate starts from nothing.
constexpr size_t leadingMinutes = 15;
constexpr int64_t minuteMs = 60'000;

// The value an amount gained in one minute stands for per hour.
double hourlyValue(int amount, uint64_t valuePerObject)
{
    return static_cast<double>(amount) * 60.0 * static_cast<double>(valuePerObject);
}

} // namespace

TGainWasteEntry::TGainWasteEntry(std::shared_ptr<appearances::TAppearanceInstance> objectInstance, QString objectName)
    : instance(std::move(objectInstance))
    , minuteAmounts(minuteCount, leadingMinutes, 0)
    , totalAmount(objectAmountOf(instance.get()))
    , typeId(instance ? instance->getAppearanceType().id : 0)
    , name(std::move(objectName))
{
    // The first amount becomes slot 16, after the 15 empty minutes. computeMetrics relies on no
    // entry being shorter than that.
    minuteAmounts.push_back(totalAmount);
}

TGainWasteStorage::TGainWasteStorage(std::shared_ptr<TItemPriceStorage> itemPriceStorage,
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectInfoStorage)
    : m_itemPriceStorage(std::move(itemPriceStorage))
    , m_objectInfoStorage(std::move(objectInfoStorage))
{
    if (m_itemPriceStorage) {
        connect(m_itemPriceStorage.get(), &TItemPriceStorage::configurationChangedFromUserInput, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
        // Newly arrived market prices can change values just as a user's price settings do, so
        // both signals lead to the same slot.
        connect(m_itemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TGainWasteStorage::onItemPriceConfigurationChanged);
    }
    if (m_objectInfoStorage)
        connect(m_objectInfoStorage.get(), &container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
            &TGainWasteStorage::onObjectInfosChanged);
}

TGainWasteStorage::~TGainWasteStorage() = default;

QString TGainWasteStorage::getSectionName() const
{
    return config::keys::gainAndWasteSection;
}

QJsonObject TGainWasteStorage::saveSection() const
{
    return { { config::keys::gainGaugeVisible, m_gainGaugeVisible },
        { config::keys::wasteGaugeVisible, m_wasteGaugeVisible },
        { config::keys::gainGraphVisible, m_gainGraphVisible },
        { config::keys::wasteGraphVisible, m_wasteGraphVisible }, { config::keys::gainGaugeTarget, m_gainGaugeTarget },
        { config::keys::wasteGaugeTarget, m_wasteGaugeTarget } };
}

// Sets the fields without the setters, so loading does not report a change made by the user.
void TGainWasteStorage::loadSection(const QJsonObject& section)
{
    using ::shared::getJsonBool;
    m_gainGaugeVisible = getJsonBool(section, config::keys::gainGaugeVisible, false);
    m_wasteGaugeVisible = getJsonBool(section, config::keys::wasteGaugeVisible, false);
    m_gainGraphVisible = getJsonBool(section, config::keys::gainGraphVisible, false);
    m_wasteGraphVisible = getJsonBool(section, config::keys::wasteGraphVisible, false);
    m_gainGaugeTarget = ::shared::getJsonDoubleClamped(section, config::keys::gainGaugeTarget, 0, 2147483647, 0);
    m_wasteGaugeTarget = ::shared::getJsonDoubleClamped(section, config::keys::wasteGaugeTarget, 0, 2147483647, 0);
}

// Returns true when the type is not in the table yet and the caller has to insert the entry.
// Otherwise only the amounts are merged, and the stored entry keeps its own name, instance and
// value: 3 objects and then 2 in the same minute leave 5 in both the last slot and the total.
bool TGainWasteStorage::addToTable(TTable& table, TGainWasteEntry& entry)
{
    const auto found = table.find(entry.typeId);
    if (found == table.end())
        return true;
    addClamped(found->second.minuteAmounts.back(), entry.totalAmount);
    addClamped(found->second.totalAmount, entry.totalAmount);
    return false;
}

void TGainWasteStorage::addLootedItem(TGainWasteEntry entry)
{
    if (addToTable(m_lootedItems, entry)) {
        entry.valuePerObject = m_itemPriceStorage ? m_itemPriceStorage->getLootValue(entry.typeId) : 0;
        // Passes the name on so that addWastedItem can find it under the same key. This happens
        // for the first entry of a type only, not when amounts are merged.
        if (!entry.name.isEmpty() && m_objectInfoStorage)
            m_objectInfoStorage->setName(appearances::makeObjectInstanceDescription(entry.instance), entry.name);
        m_lootedItems.emplace(entry.typeId, std::move(entry));
    }
    m_lootedMetrics = computeMetrics(m_lootedItems);
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
}

void TGainWasteStorage::addWastedItem(TGainWasteEntry entry)
{
    if (addToTable(m_wastedItems, entry)) {
        const auto key = appearances::makeObjectInstanceDescription(entry.instance);
        const QString known = m_objectInfoStorage ? m_objectInfoStorage->getName(key) : QString();
        // A name already stored wins over the delivered one. Otherwise the name is requested, and
        // an entry still without one gets it later through onObjectInfosChanged.
        if (!known.isEmpty())
            entry.name = known;
        else
            emit requestGetObjectInfo(key);
        entry.valuePerObject = m_itemPriceStorage ? m_itemPriceStorage->getWasteValue(entry.typeId) : 0;
        m_wastedItems.emplace(entry.typeId, std::move(entry));
    }
    m_wastedMetrics = computeMetrics(m_wastedItems);
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
}

TGainWasteMetrics TGainWasteStorage::computeMetrics(const TTable& table) const
{
    TGainWasteMetrics metrics;
    std::array<double, leadingMinutes + 1> minuteValues {};
    for (const auto& [typeId, entry] : table) {
        // A negative total would turn into a huge unsigned number, so it counts as 0.
        metrics.totalValue += entry.valuePerObject * static_cast<uint64_t>(std::max(0, entry.totalAmount));
        // Picks the last 16 minutes: an entry with 20 slots starts at 4. A shorter entry would
        // wrap this unsigned difference.
        const size_t first = entry.minuteAmounts.size() - minuteValues.size();
        for (size_t j = 0; j < minuteValues.size(); ++j)
            minuteValues[j] += hourlyValue(entry.minuteAmounts[first + j], entry.valuePerObject);
    }
    // The oldest of the 16 minutes only lines the window up; the running minute weighs most.
    const std::vector<double>& weights = ::shared::movingAverageWeights15;
    for (size_t k = 0; k < weights.size(); ++k)
        metrics.valuePerHour += weights[k] * minuteValues[k + 1];
    return metrics;
}

void TGainWasteStorage::update(int64_t timeMs)
{
    // Two separate reasons to publish: a finished minute, or changed prices. The second one alone
    // must not open a new minute.
    const bool minuteDue = timeMs >= m_nextMinute;
    if (!minuteDue && !m_valuesDirty)
        return;
    // Computed before the new minute is appended, so the minute just finished still has the
    // largest weight in the published figures.
    m_lootedMetrics = computeMetrics(m_lootedItems);
    m_wastedMetrics = computeMetrics(m_wastedItems);
    emit lootedItemsMetricsChanged();
    emit lootedItemsChanged();
    emit wastedItemsMetricsChanged();
    emit wastedItemsChanged();
    m_valuesDirty = false;
    if (!minuteDue)
        return;
    // Counts from this call, not from the time that was due. If minute 60000 is handled only at
    // 200000, one slot is added and the next is due at 260000.
    m_nextMinute = timeMs + minuteMs;
    for (TTable* table : { &m_lootedItems, &m_wastedItems }) {
        // Entries without a gain get their zero too; this keeps the slots of all entries on the
        // same minutes.
        for (auto& [typeId, entry] : *table)
            entry.minuteAmounts.push_back(0);
    }
}

// Clears before emitting, so listeners that read the items see the empty table. The minute timer
// runs on, and the next item of a type starts a fresh entry.
void TGainWasteStorage::resetLootedItems()
{
    m_lootedItems.clear();
    m_lootedMetrics = {};
    emit lootedItemsChanged();
    emit lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    m_wastedItems.clear();
    m_wastedMetrics = {};
    emit wastedItemsChanged();
    emit wastedItemsMetricsChanged();
}

std::vector<TGainWasteItem> TGainWasteStorage::getLootedItems() const
{
    return getItems(EGainWasteTable::LOOTED);
}

std::vector<TGainWasteItem> TGainWasteStorage::getItems(EGainWasteTable which) const
{
    std::vector<TGainWasteItem> items;
    for (const auto& [typeId, entry] : table(which)) {
        if (entry.totalAmount != 0)
            items.push_back({ typeId, entry.name, entry.totalAmount, entry.valuePerObject, entry.instance });
    }
    return items;
}

const TGainWasteStorage::TTable& TGainWasteStorage::table(EGainWasteTable which) const
{
    return which == EGainWasteTable::LOOTED ? m_lootedItems : m_wastedItems;
}

// Unlike getItems, sums the minute slots instead of using the total, so entries without a recent
// gain drop out.
std::vector<TGainWasteItem> TGainWasteStorage::getItemsOfLastHour(EGainWasteTable which) const
{
    std::vector<TGainWasteItem> items;
    for (const auto& [typeId, entry] : table(which)) {
        int amount = 0;
        // Skips the first 15 slots, which are the empty lead of a young entry and minutes beyond
        // the counted span in a full one. With 20 slots, the five from 15 to 19 are summed.
        for (size_t j = leadingMinutes; j < entry.minuteAmounts.size(); ++j)
            addClamped(amount, entry.minuteAmounts[j]);
        if (amount != 0)
            items.push_back({ typeId, entry.name, amount, entry.valuePerObject, entry.instance });
    }
    return items;
}

// The maximum is read as well as written: pass in the one of the previous call. Points carry only
// y; x stays 0 and the position in the vector gives the order.
QVector<QPointF> TGainWasteStorage::computeValueGraph(EGainWasteTable which, double& maximum) const
{
    std::array<double, TGainWasteEntry::minuteCount> series {};
    for (const auto& [typeId, entry] : table(which)) {
        const size_t size = entry.minuteAmounts.size();
        // Aligns each entry to the right, so that its last slot meets the running minute. This
        // needs size to be at most minuteCount, or the index wraps.
        for (size_t j = 0; j < size; ++j)
            series[series.size() - size + j] += hourlyValue(entry.minuteAmounts[j], entry.valuePerObject);
    }
    const std::vector<double>& weights = ::shared::movingAverageWeights15;
    QVector<QPointF> points;
    points.reserve(graphPointCount);
    double largest = 0.0;
    for (int i = 0; i < graphPointCount; ++i) {
        double y = 0.0;
        // Point i weighs the slots i + 1 to i + 15, so the series must hold at least
        // graphPointCount + 15 minutes. The last point ends at the running minute only when it
        // holds exactly that many.
        for (size_t k = 0; k < weights.size(); ++k)
            y += weights[k] * series[static_cast<size_t>(i) + k + 1];
        points.append(QPointF(0.0, y));
        largest = std::max(largest, y);
    }
    maximum = shared::adjustGraphMaximum(maximum, largest);
    return points;
}

// Only replaces the prices and marks the values as outdated; the next update recomputes and emits.
// Several price signals between two updates thus cost one recomputation. Ten objects going from 50
// to 60 then count 600 instead of 500, past minutes included.
void TGainWasteStorage::onItemPriceConfigurationChanged()
{
    if (m_itemPriceStorage) {
        for (auto& [typeId, entry] : m_lootedItems)
            entry.valuePerObject = m_itemPriceStorage->getLootValue(typeId);
        for (auto& [typeId, entry] : m_wastedItems)
            entry.valuePerObject = m_itemPriceStorage->getWasteValue(typeId);
    }
    m_valuesDirty = true;
}

// Requires m_objectInfoStorage, which the caller checks. Names already present are left alone, and
// the result tells whether at least one was filled in.
bool TGainWasteStorage::fillMissingNames(TTable& table) const
{
    bool filled = false;
    for (auto& [typeId, entry] : table) {
        if (!entry.name.isEmpty())
            continue;
        const QString name = m_objectInfoStorage->getName(appearances::makeObjectInstanceDescription(entry.instance));
        if (!name.isEmpty()) {
            entry.name = name;
            filled = true;
        }
    }
    return filled;
}

void TGainWasteStorage::onObjectInfosChanged()
{
    if (!m_objectInfoStorage)
        return;
    // Emits only for a table that gained a name. The metrics do not depend on names, so their
    // signals are not needed.
    if (fillMissingNames(m_wastedItems))
        emit wastedItemsChanged();
    if (fillMissingNames(m_lootedItems))
        emit lootedItemsChanged();
}

// Reports real changes only, so setting the same value again does not emit. Both arguments must
// have the same type T, here bool or double.
template <class T> void TGainWasteStorage::setOption(T& option, T value)
{
    if (option == value)
        return;
    option = value;
    emit configurationChangedFromUserInput();
}

void TGainWasteStorage::setGainGaugeTarget(double target)
{
    setOption(m_gainGaugeTarget, target);
}

void TGainWasteStorage::setWasteGaugeTarget(double target)
{
    setOption(m_wasteGaugeTarget, target);
}

void TGainWasteStorage::setGainGaugeVisible(bool visible)
{
    setOption(m_gainGaugeVisible, visible);
}

void TGainWasteStorage::setGainGraphVisible(bool visible)
{
    setOption(m_gainGraphVisible, visible);
}

void TGainWasteStorage::setWasteGaugeVisible(bool visible)
{
    setOption(m_wasteGaugeVisible, visible);
}

void TGainWasteStorage::setWasteGraphVisible(bool visible)
{
    setOption(m_wasteGraphVisible, visible);
}

} // namespace quarn::cyclopedia
