/*
 * Matches loot drops against a list of tracked items, counts them and announces the hits in the
 * server log and the status line. Drops enter through trackLootDrops, which handles them at once
 * or parks them while automatic tracking lacks market prices. Parked drops are released when
 * prices come, the queue fills up or update finds them too old. Handled drops stay in a recent
 * list until they expire, and automatically added items leave with their last recent drop. Most
 * follow-up signals are collected in pending flags and sent together by one short timer.
 */
#include "cyclopedia/TItemTrackingStorage.h"

#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/text/THtmlFormattingHelper.h"
#include "chat/text/TTextStorage.h"
#include "config/CharacterConfigurationKeys.h"
#include "config/TClientOptions.h"
#include "cyclopedia/AnalyserHistory.h"
#include "cyclopedia/ObjectAmount.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"

#include <QDateTime>
#include <QJsonArray>
#include <QtDebug>

#include <algorithm>

namespace quarn::cyclopedia {

namespace {

// Also used in reverse: update subtracts it from an expiry time to get the kill time back, so both
// places must share this value.
constexpr int64_t recentDropLifetimeMs = 60'000;
constexpr int32_t trackedDropScreenshot = 52;

} // namespace

TDroppedLoot TDroppedLoot::make(const QUuid& killId, const std::shared_ptr<appearances::TAppearanceInstance>& object,
    const QString& monsterName, std::shared_ptr<appearances::TAppearanceInstance> monsterPicture, int64_t killTimeMs,
    int killTimeSeconds)
{
    TDroppedLoot drop;
    drop.killId = killId;
    // A missing object still yields a drop, with type id 0.
    drop.typeId = object ? object->getAppearanceType().id : 0;
    drop.count = objectAmountOf(object.get());
    drop.monsterName = monsterName;
    drop.monsterPicture = std::move(monsterPicture);
    // In milliseconds, on the same clock as the time given to update: a kill at 5000 expires at
    // 65000. The kill time below is a separate value in seconds.
    drop.expiryTime = killTimeMs + recentDropLifetimeMs;
    drop.killTime = killTimeSeconds;
    return drop;
}

TItemTrackingStorage::TItemTrackingStorage(std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
    std::shared_ptr<chat::TChatChannelStorage> serverLog, std::shared_ptr<chat::TTextStorage> textStorage,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<TItemPriceStorage> itemPriceStorage)
    : m_instanceFactory(std::move(instanceFactory))
    , m_serverLog(std::move(serverLog))
    , m_textStorage(std::move(textStorage))
    , m_clientOptions(std::move(clientOptions))
    , m_itemPriceStorage(std::move(itemPriceStorage))
{
    // Qt needs both types registered to carry them as arguments through queued connections.
    qRegisterMetaType<TTrackedItem>();
    qRegisterMetaType<TDroppedLoot>();
    // Starting a running timer begins its wait again, so drops less than 100 ms apart hold the
    // signals back until there is a pause.
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(100);
    connect(&m_updateTimer, &QTimer::timeout, this, &TItemTrackingStorage::onUpdateSignalTimerExpired);
    if (m_itemPriceStorage)
        connect(m_itemPriceStorage.get(), &TItemPriceStorage::marketPricesAvailable, this,
            &TItemTrackingStorage::onMarketPricesAvailable);
    if (m_clientOptions)
        connect(m_clientOptions.get(), &config::TClientOptions::itemTrackingStorageOptionsChanged, this,
            &TItemTrackingStorage::onItemTrackingStorageOptionsChanged);
    // The signal reports later changes only, so the current setting is read once here.
    onItemTrackingStorageOptionsChanged();
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

QString TItemTrackingStorage::getSectionName() const
{
    return config::keys::itemTrackingSection;
}

QJsonObject TItemTrackingStorage::saveSection() const
{
    QJsonArray items;
    for (const TTrackedItem& item : m_trackedItems) {
        // Automatic items are left out: they live only as long as their recent drops, and
        // loadSection would bring them back as items chosen by the user.
        if (!item.automaticallyTracked)
            items.append(QJsonObject { { config::keys::objectType, item.typeId },
                { config::keys::recordStartTimestamp, static_cast<qint64>(item.recordStartTime) },
                { config::keys::dropCount, static_cast<qint64>(item.dropCount) } });
    }
    return { { config::keys::trackedItems, items },
        { config::keys::autoTrackAboveValue, static_cast<qint64>(m_autoTrackThreshold) } };
}

void TItemTrackingStorage::loadSection(const QJsonObject& section)
{
    // The section replaces the whole list. Entries that lack a key or name an unknown type are
    // skipped, and of two entries with the same type the first wins.
    m_trackedItems.clear();
    for (const QJsonValue& value : section.value(config::keys::trackedItems).toArray()) {
        const QJsonObject item = value.toObject();
        if (!item.contains(config::keys::objectType) || !item.contains(config::keys::recordStartTimestamp)
            || !item.contains(config::keys::dropCount))
            continue;
        const auto typeId = static_cast<uint16_t>(item.value(config::keys::objectType).toInt());
        if (isItemTracked(typeId) || !isKnownType(typeId))
            continue;
        m_trackedItems.push_back({ m_instanceFactory->createObjectInstance(typeId, {}, {}), typeId,
            item.value(config::keys::recordStartTimestamp).toInt(), item.value(config::keys::dropCount).toInt(),
            false });
    }
    // A section without the key keeps the present threshold. The value goes through QVariant
    // because toInt returns 0 for numbers beyond int, and a threshold of 3000000000 would then
    // switch automatic tracking off.
    if (section.contains(config::keys::autoTrackAboveValue))
        m_autoTrackThreshold
            = static_cast<uint32_t>(section.value(config::keys::autoTrackAboveValue).toVariant().toLongLong());
}

void TItemTrackingStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Until this is set, or when it is null, the character counts as not premium, which also keeps
    // automatic tracking off.
    m_premiumTimeStorage = std::move(premiumTimeStorage);
}

bool TItemTrackingStorage::isKnownType(uint16_t typeId) const
{
    // The factory would stand in an empty type for an unknown one.
    return m_instanceFactory && m_instanceFactory->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
}

bool TItemTrackingStorage::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TItemTrackingStorage::isAutomaticTrackingActive() const
{
    // A threshold of 0 means off, not "track everything". The test for the price storage lets
    // callers use it without a check of their own once this is true.
    return isPremium() && m_autoTrackThreshold != 0 && m_itemPriceStorage;
}

std::deque<TTrackedItem>::iterator TItemTrackingStorage::findTrackedItem(uint16_t typeId)
{
    return std::find_if(m_trackedItems.begin(), m_trackedItems.end(),
        [typeId](const TTrackedItem& item) { return item.typeId == typeId; });
}

bool TItemTrackingStorage::isItemTracked(uint16_t typeId) const
{
    return std::any_of(m_trackedItems.begin(), m_trackedItems.end(),
        [typeId](const TTrackedItem& item) { return item.typeId == typeId; });
}

void TItemTrackingStorage::trackLootDrops(const std::vector<TDroppedLoot>& drops)
{
    // The whole kill is parked, including drops of items already tracked, because prices may still
    // add others to the same message.
    if (isAutomaticTrackingActive() && !m_itemPriceStorage->hasMarketPrices()) {
        m_itemPriceStorage->requestMarketPricesIfMissing();
        m_pendingDrops.insert(m_pendingDrops.end(), drops.begin(), drops.end());
        // Bounds the queue when no prices come; the drops just added are released along with the
        // older ones.
        if (m_pendingDrops.size() >= pendingDropLimit)
            stopWaitingForPrices();
        return;
    }
    processDrops(drops, isAutomaticTrackingActive());
}

// Handles the drops of one kill, as the message names a single monster. A hit rotates the tracked
// list: with A, B, C a drop of B gives B, C, A. Callers pass true for automaticTracking only while
// isAutomaticTrackingActive holds, since the price storage is used here without a null check.
void TItemTrackingStorage::processDrops(const std::vector<TDroppedLoot>& drops, bool automaticTracking)
{
    const appearances::TSpecialMeaningAppearanceIds& coins = appearances::specialMeaningAppearanceIds;
    bool trackedAutomatically = false;
    QStringList names;
    QString monsterName;
    for (const TDroppedLoot& drop : drops) {
        auto item = findTrackedItem(drop.typeId);
        // Coins are not added automatically, though a coin already on the list still counts. A
        // value equal to the threshold qualifies. trackItem stands last because it changes the
        // list; if it refuses, for example at the limit, the drop is ignored.
        if (item == m_trackedItems.end() && automaticTracking && drop.typeId != coins.goldCoinId
            && drop.typeId != coins.platinumCoinId
            && m_itemPriceStorage->getLootValue(drop.typeId) >= m_autoTrackThreshold
            && trackItem(drop.typeId, true, false)) {
            trackedAutomatically = true;
            // Adding to the deque invalidated the earlier iterator, so the item has to be looked
            // up again.
            item = findTrackedItem(drop.typeId);
        }
        if (item == m_trackedItems.end())
            continue;
        monsterName = drop.monsterName;
        // The plain name is escaped before the colour is added; afterwards the colour codes
        // themselves would be escaped too.
        const QString name = chat::THtmlFormattingHelper::escapeCodingCharacters(
            getItemDisplayName(item->instance->getAppearanceType()));
        names.append(
            m_colorNames && m_itemPriceStorage ? m_itemPriceStorage->formatWithValueColor(drop.typeId, name) : name);
        addClamped(item->dropCount, drop.count);
        // The count already includes this drop. A directly connected slot must not add or remove
        // tracked items, because the iterator is used again for the rotation below.
        emit itemDropTracked(*item, drop);
        m_recentDrops.push_back(drop);
        // The item with the newest drop leads; the order of the others stays cyclic.
        std::rotate(m_trackedItems.begin(), item, m_trackedItems.end());
    }
    // A changed list is reported through the configuration signal; without one, the recent-drop
    // signal below is used instead.
    if (trackedAutomatically) {
        m_configurationChangedPending = true;
        m_updateTimer.start();
    }
    if (names.isEmpty())
        return;
    announceDrops(names, monsterName);
    // Goes out with the timer in both cases: it was started above if an item was added, and is
    // started below if not.
    m_screenshotPending = true;
    if (!trackedAutomatically) {
        m_recentDropsChangedPending = true;
        m_updateTimer.start();
    }
}

void TItemTrackingStorage::announceDrops(const QStringList& names, const QString& monsterName)
{
    const QColor colour = chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT);
    QStringList newestFirst = names;
    // The last drop handled is named first, in line with the tracked list, where it now leads.
    std::reverse(newestFirst.begin(), newestFirst.end());
    const QString separator = m_colorNames && m_itemPriceStorage
        ? QStringLiteral("{%1|%2}").arg(m_itemPriceStorage->getValueTierColor(0).name(), QStringLiteral(", "))
        : QStringLiteral(", ");
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls a "%2" inside an item name would be taken for a place.
    const QString text
        = qtTrId("loottracker_itemdrop_notification")
              .arg(newestFirst.join(separator), chat::THtmlFormattingHelper::escapeCodingCharacters(monsterName));
    if (m_serverLog)
        m_serverLog->addEntryToServerLog(QDateTime::currentDateTime(), colour, text);
    if (m_textStorage) {
        // Escaping comes first and the colour codes become tags afterwards; the other way round
        // the new tags would be escaped and shown as text. The server log above gets the text with
        // its codes unchanged.
        QString html = text.toHtmlEscaped();
        chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(html);
        m_textStorage->setStatusMessage(html, colour, true);
    }
}

void TItemTrackingStorage::processPendingDrops(bool automaticTracking)
{
    // The queue is taken over before any drop is handled, so drops parked by a slot meanwhile land
    // in the emptied member and not in the list being walked.
    const std::vector<TDroppedLoot> pending = std::move(m_pendingDrops);
    m_pendingDrops.clear();
    // Each kill is handled on its own, as it would have been when it came.
    for (auto run = pending.begin(); run != pending.end();) {
        // A run ends at the first different kill id, so only neighbours are grouped: ids A, A, B
        // give one call with two drops and one with a single drop.
        const auto end
            = std::find_if(run, pending.end(), [&run](const TDroppedLoot& drop) { return drop.killId != run->killId; });
        processDrops(std::vector<TDroppedLoot>(run, end), automaticTracking);
        run = end;
    }
}

void TItemTrackingStorage::stopWaitingForPrices()
{
    // Without an answer about prices (a replay never asks) parked drops would wait for ever.
    if (!m_pendingTimeoutLogged) {
        qWarning() << "No market prices arrived for automatic loot tracking; drops are tracked without them";
        m_pendingTimeoutLogged = true;
    }
    // Without prices no item is added automatically; drops of items already tracked still count.
    processPendingDrops(false);
}

void TItemTrackingStorage::onMarketPricesAvailable()
{
    // Asked again here, because premium time or the threshold may have changed while the drops
    // were waiting.
    processPendingDrops(isAutomaticTrackingActive());
}

void TItemTrackingStorage::update(int64_t timeMs)
{
    // Expiry minus lifetime is the kill time, so an expiry of 65000 means a kill at 5000, and the
    // timeout runs from there. The front drop was parked first and decides for the whole queue.
    if (!m_pendingDrops.empty()
        && timeMs >= m_pendingDrops.front().expiryTime - recentDropLifetimeMs + pendingDropTimeoutMs)
        stopWaitingForPrices();
    // Looks at the front drop alone to spare a full scan on most frames. Past this point that drop
    // at least has expired, so the signal requested below reports a real change.
    if (m_recentDrops.empty() || timeMs <= m_recentDrops.front().expiryTime)
        return;
    m_recentDrops.erase(std::remove_if(m_recentDrops.begin(), m_recentDrops.end(),
                            [timeMs](const TDroppedLoot& drop) { return drop.expiryTime < timeMs; }),
        m_recentDrops.end());
    // Has to follow the removal above: an automatic item goes once no recent drop of its type is
    // left. Items the user chose stay, whatever their drops.
    m_trackedItems.erase(std::remove_if(m_trackedItems.begin(), m_trackedItems.end(),
                             [this](const TTrackedItem& item) {
                                 return item.automaticallyTracked && getRecentLootDropsOfType(item.typeId).empty();
                             }),
        m_trackedItems.end());
    m_configurationChangedPending = true;
    m_updateTimer.start();
}

// Returns false and changes nothing if the type is already tracked, the list is full or the type
// is unknown. The last test also covers a missing factory, which is used right after it. Without
// fromUserInput no signal is sent, and the caller has to report the change, as processDrops does
// through its pending flag.
bool TItemTrackingStorage::trackItem(uint16_t typeId, bool automatically, bool fromUserInput)
{
    if (isItemTracked(typeId) || static_cast<int>(m_trackedItems.size()) >= getTrackedItemLimit()
        || !isKnownType(typeId))
        return false;
    // The count starts at 0 even for an automatic item; processDrops then adds the drop that
    // brought it in.
    m_trackedItems.push_back({ m_instanceFactory->createObjectInstance(typeId, {}, {}), typeId,
        static_cast<int>(QDateTime::currentSecsSinceEpoch()), 0, automatically });
    if (fromUserInput)
        emit configurationChangedFromUserInput();
    return true;
}

// Checked when an item is added, not when a section is loaded or premium time ends, so a longer
// list is kept and merely cannot grow.
int TItemTrackingStorage::getTrackedItemLimit() const
{
    return isPremium() ? premiumTrackedItemLimit : trackedItemLimit;
}

bool TItemTrackingStorage::untrackItem(uint16_t typeId)
{
    const auto item = findTrackedItem(typeId);
    if (item == m_trackedItems.end())
        return false;
    m_trackedItems.erase(item);
    emit configurationChangedFromUserInput();
    // Recent drops of the type go as well; otherwise getRecentLootDropsOfType would go on
    // returning them for an item no longer tracked.
    m_recentDrops.erase(std::remove_if(m_recentDrops.begin(), m_recentDrops.end(),
                            [typeId](const TDroppedLoot& drop) { return drop.typeId == typeId; }),
        m_recentDrops.end());
    emit recentLootDropAddedOrRemoved();
    return true;
}

std::vector<TDroppedLoot> TItemTrackingStorage::getRecentLootDropsOfType(uint16_t typeId) const
{
    std::vector<TDroppedLoot> drops;
    // Walks from the back, so the drop added last comes first. The result holds copies and stays
    // valid when update removes expired drops.
    for (auto drop = m_recentDrops.rbegin(); drop != m_recentDrops.rend(); ++drop) {
        if (drop->typeId == typeId)
            drops.push_back(*drop);
    }
    return drops;
}

void TItemTrackingStorage::setAutoTrackThreshold(uint32_t threshold)
{
    if (threshold == m_autoTrackThreshold)
        return;
    m_autoTrackThreshold = threshold;
    emit configurationChangedFromUserInput();
}

void TItemTrackingStorage::resetRecentLootDrops()
{
    // Tracked items and their counts are not touched.
    m_recentDrops.clear();
    emit recentLootDropAddedOrRemoved();
}

QString TItemTrackingStorage::getItemDisplayName(const appearances::TAppearanceType& type)
{
    // The market name takes precedence, even for a coin. Coins without one get a translated name
    // by their id, and the type's own name comes after that, with a translated placeholder if it
    // is empty.
    if (const auto market = type.getMarketProperties())
        return market->name;
    const appearances::TSpecialMeaningAppearanceIds& coins = appearances::specialMeaningAppearanceIds;
    if (type.id == coins.goldCoinId)
        return qtTrId("gold_coin");
    if (type.id == coins.platinumCoinId)
        return qtTrId("platinum_coin");
    if (type.id == coins.crystalCoinId)
        return qtTrId("crystal_coin");
    return type.name.isEmpty() ? qtTrId("dummy_unknown") : type.name;
}

// Each flag is cleared before its signal, so a slot that causes a new change sets it again and
// gets a further timer round instead of losing the change.
void TItemTrackingStorage::onUpdateSignalTimerExpired()
{
    if (m_configurationChangedPending) {
        m_configurationChangedPending = false;
        emit configurationChangedFromUserInput();
    }
    if (m_recentDropsChangedPending) {
        m_recentDropsChangedPending = false;
        emit recentLootDropAddedOrRemoved();
    }
    if (m_screenshotPending) {
        m_screenshotPending = false;
        emit publishGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(trackedDropScreenshot));
    }
}

void TItemTrackingStorage::onItemTrackingStorageOptionsChanged()
{
    // Style 0 or missing options mean plain names. Where names are built, the price storage is
    // tested as well, because the colours come from it.
    m_colorNames = m_clientOptions && m_clientOptions->getColorizeLootStyle() != 0;
}

} // namespace quarn::cyclopedia
