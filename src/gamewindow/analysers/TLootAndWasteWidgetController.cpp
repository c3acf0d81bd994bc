/*
 * Runs the loot or the waste view on one storage, with m_wasteMode picking the matching half of it
 * in each accessor. setGameSession takes the storage from the character configuration, connects
 * its signals and then calls the handlers once by hand to fill the view. Item changes wait for a
 * short timer before they are merged into the grid, while metric changes rebuild the graph points
 * at once. Menu entries and the target dialog write only to the storage, and the view follows when
 * the storage reports the change. Premium time comes through its own setter and gates the gauge
 * and the graph.
 */
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "shared/TextFormatters.h"

#include <QQuickItem>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace quarn::gamewindow {

namespace {

// Nine plain digits reach 999999999, which is below largestGaugeTarget, but a short text such as
// "1e12" can still exceed it, so the slot that takes the text clamps as well.
constexpr int gainWasteTargetTextMaxLength = 9;

// Negative values and NaN fail the comparison and give 0, since converting them to an unsigned
// integer would be undefined. Fractions are cut off, so 1999.9 is formatted as 1999.
QString abbreviatedGold(double value)
{
    return ::shared::getAbbreviatedInt64Strings(value > 0 ? static_cast<uint64_t>(value) : 0);
}

} // namespace

const QUrl TLootAndWasteWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/LootAndWasteWidget.qml"));

// modeText is already called in the initialiser list, which works because the base class and
// m_wasteMode are initialised before m_targetDialog.
TLootAndWasteWidgetController::TLootAndWasteWidgetController(
    bool wasteMode, QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_wasteMode(wasteMode)
    , m_targetDialog(std::make_shared<TGenericEnterTextDialogController>(
          modeText(QT_TRID_NOOP("loot_gaugetarget_caption"), QT_TRID_NOOP("waste_gaugetarget_caption")),
          modeText(QT_TRID_NOOP("loot_gaugetarget_description"), QT_TRID_NOOP("waste_gaugetarget_description")),
          gainWasteTargetTextMaxLength, engine, gameWindowQuickItem, nullptr))
{
    m_dialogConnections.addConnection(connect(m_targetDialog.get(), &TGenericEnterTextDialogController::textEntered,
        this, &TLootAndWasteWidgetController::onGaugeTargetValueChanged));
    // The variant is made for QObject* explicitly, a type QML can use without the concrete class
    // being registered.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // Several item signals in one turn of the event loop make one refresh.
    m_refreshTimer.setInterval(1);
    // Single shot, and a start while it is running begins the interval again, so a burst of
    // signals ends in one timeout.
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TLootAndWasteWidgetController::refreshItems);
}

// The dialog is shared and may outlive this object, so it is closed and its connection cut while
// the members are still intact.
TLootAndWasteWidgetController::~TLootAndWasteWidgetController()
{
    m_targetDialog->close();
    m_dialogConnections.disconnectAll();
    m_premiumConnections.disconnectAll();
}

QString TLootAndWasteWidgetController::modeText(const char* lootId, const char* wasteId) const
{
    // Both ids are passed at every call because qtTrId needs the complete id; QT_TRID_NOOP at the
    // call sites marks them for the translation tools.
    return qtTrId(m_wasteMode ? wasteId : lootId);
}

// Replaces the session, and may be given null. The steps depend on their order: adopt the session,
// fetch the storage, connect, then fill the view. Without a storage it stops before connecting,
// and the accessors fall back to zero or false.
void TLootAndWasteWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The menu is a shared instance whose entries may show check marks read from the previous
    // storage, so they are dropped before the storage changes.
    if (const auto& menu = TContextMenuController::instance())
        menu->clearEntries();
    adoptGameSession(std::move(pGameSession));
    // The parameter has been moved from, so the session is read back through gameSession() from
    // here on.
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    using TManager = config::TCharacterConfigurationManager;
    m_storage = storageOf<cyclopedia::TGainWasteStorage>(configuration, &TManager::getGainWasteStorage);
    if (!m_storage)
        return;
    using Self = TLootAndWasteWidgetController;
    using TStorage = cyclopedia::TGainWasteStorage;
    auto& connections = sessionConnections();
    connections.addConnection(connect(m_storage.get(),
        m_wasteMode ? &TStorage::wastedItemsChanged : &TStorage::lootedItemsChanged, this, &Self::onItemsChanged));
    // The grid is also rebuilt when the user changes item prices, even if no item was added.
    if (const auto prices = storageOf<cyclopedia::TItemPriceStorage>(configuration, &TManager::getItemPriceStorage))
        connections.addConnection(connect(prices.get(),
            &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this, &Self::onItemsChanged));
    connections.addConnection(connect(m_storage.get(),
        m_wasteMode ? &TStorage::wastedItemsMetricsChanged : &TStorage::lootedItemsMetricsChanged, this,
        &Self::onItemsMetricsChanged));
    connections.addConnection(connect(m_storage.get(), &TStorage::configurationChangedFromUserInput, this,
        &Self::onCharacterBasedLootWasteOptionsChanged));
    // Options announced before the character's configuration is loaded are ignored by the slot, so
    // the end of loading has to trigger it again.
    connections.addConnection(connect(configuration.get(), &TManager::configurationLoadedForCharacter, this,
        &Self::onCharacterBasedLootWasteOptionsChanged));
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            m_wasteMode ? &config::TSidebarOptions::wasteAnalyserWidgetOptionsChanged
                        : &config::TSidebarOptions::lootAnalyserWidgetOptionsChanged,
            this, &Self::onWidgetOptionsChanged));
    // The connections report only later changes, so the present state is pulled in here. The grid
    // is filled directly, without waiting for the timer.
    refreshItems();
    onItemsMetricsChanged();
    onCharacterBasedLootWasteOptionsChanged();
    onWidgetOptionsChanged();
    emit gainWasteValueChanged();
}

void TLootAndWasteWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Dropped before the pointer is replaced, so the old premium storage can no longer refresh
    // this view.
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(
            connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged));
    // Emitted for null too: isPremium is then false, and the gauge and graph disappear.
    emit characterBasedWidgetOptionsChanged();
}

bool TLootAndWasteWidgetController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

QString TLootAndWasteWidgetController::gainWasteValueString() const
{
    if (!m_storage)
        return QStringLiteral("0");
    return ::shared::getAbbreviatedInt64Strings(
        (m_wasteMode ? m_storage->getWastedMetrics() : m_storage->getLootedMetrics()).totalValue);
}

double TLootAndWasteWidgetController::gainWastePerHour() const
{
    if (!m_storage)
        return 0.0;
    return (m_wasteMode ? m_storage->getWastedMetrics() : m_storage->getLootedMetrics()).valuePerHour;
}

QString TLootAndWasteWidgetController::gainWastePerHourString() const
{
    return abbreviatedGold(gainWastePerHour());
}

QString TLootAndWasteWidgetController::translationPrefix() const
{
    return m_wasteMode ? QStringLiteral("waste_") : QStringLiteral("loot_");
}

QString TLootAndWasteWidgetController::imagePrefix() const
{
    return m_wasteMode ? QStringLiteral("waste") : QStringLiteral("loot");
}

// Premium and the stored option must both hold. The option itself is left alone when premium ends,
// so a gauge that was switched on shows again once premium returns.
bool TLootAndWasteWidgetController::isGaugeVisible() const
{
    return isPremium() && m_storage
        && (m_wasteMode ? m_storage->getWasteGaugeVisible() : m_storage->getGainGaugeVisible());
}

bool TLootAndWasteWidgetController::isGraphVisible() const
{
    return isPremium() && m_storage
        && (m_wasteMode ? m_storage->getWasteGraphVisible() : m_storage->getGainGraphVisible());
}

// Not gated by premium, unlike the visibility, so the target remains readable while the gauge is
// hidden.
double TLootAndWasteWidgetController::gaugeTargetValue() const
{
    if (!m_storage)
        return 0.0;
    return m_wasteMode ? m_storage->getWasteGaugeTarget() : m_storage->getGainGaugeTarget();
}

QString TLootAndWasteWidgetController::gaugeTargetValueString() const
{
    return abbreviatedGold(gaugeTargetValue());
}

void TLootAndWasteWidgetController::onItemsChanged()
{
    // Restarts the countdown if it is already running; refreshItems does the work on timeout.
    m_refreshTimer.start();
}

void TLootAndWasteWidgetController::refreshItems()
{
    // With no storage the model is left untouched, which also covers a timeout that comes after
    // the session has gone.
    if (m_storage)
        m_items.mergeItems(m_storage->getItems(
            m_wasteMode ? cyclopedia::EGainWasteTable::WASTED : cyclopedia::EGainWasteTable::LOOTED));
}

// Rebuilds the whole history instead of appending to it, then emits the signal that total, hourly
// value, points and scale share, so QML rereads them together.
void TLootAndWasteWidgetController::onItemsMetricsChanged()
{
    m_history.clear();
    if (m_storage) {
        const QVector<QPointF> values = m_storage->computeValueGraph(
            m_wasteMode ? cyclopedia::EGainWasteTable::WASTED : cyclopedia::EGainWasteTable::LOOTED, m_graphMaxY);
        const int count = values.size();
        // The x values count up to -1 at the last point: three values land at -3, -2 and -1. Only
        // y is taken from the storage's points, so the right edge stays in place as the graph
        // grows.
        for (int i = 0; i < count; ++i)
            m_history.append(
                QVariant::fromValue(QVector2D(static_cast<float>(i - count), static_cast<float>(values[i].y()))));
    }
    emit gainWasteValueChanged();
}

void TLootAndWasteWidgetController::onGaugeTargetValueChanged(QString Text)
{
    bool ok = false;
    const double target = Text.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no gauge can aim at them.
    if (!ok || !std::isfinite(target) || !m_storage)
        return;
    const double kept = std::clamp(target, 0.0, largestGaugeTarget);
    if (m_wasteMode)
        m_storage->setWasteGaugeTarget(kept);
    else
        m_storage->setGainGaugeTarget(kept);
}

// Passes the signal on only once the character's configuration is loaded, so QML does not reread
// options that are not there yet.
void TLootAndWasteWidgetController::onCharacterBasedLootWasteOptionsChanged()
{
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    if (configuration && configuration->isCharacterConfigurationLoaded())
        emit characterBasedWidgetOptionsChanged();
}

// The caller must have checked that the menu instance exists, as it is used here without a test.
void TLootAndWasteWidgetController::addSetTargetEntry()
{
    connect(TContextMenuController::instance()->addEntry(
                modeText(QT_TRID_NOOP("loot_set_gauge_target"), QT_TRID_NOOP("waste_set_gauge_target")), QString()),
        &TContextMenuEntryItem::triggered, this, [this] {
            // The upper bound is the largest int32_t, so the clamp keeps the cast in range. The
            // fraction is lost: a target of 1500.75 is offered as 1500.
            m_targetDialog->showWithText(
                QString::number(static_cast<int32_t>(std::clamp(gaugeTargetValue(), 0.0, largestGaugeTarget))));
        });
}

// Takes the accessors of both modes and uses the pair that fits. A locked option is still listed,
// with a premium hint, and toggling it opens the store instead of changing the storage.
void TLootAndWasteWidgetController::addOptionEntry(const char* lootId, const char* wasteId, TBoolGetter lootGet,
    TBoolGetter wasteGet, TBoolSetter lootSet, TBoolSetter wasteSet, bool premiumOnly)
{
    const bool locked = premiumOnly && !isPremium();
    TContextMenuEntryItem* entry = TContextMenuController::instance()->addEntry(
        modeText(lootId, wasteId), locked ? qtTrId("context_premium_feature") : QString());
    entry->setCheckable(true);
    // Set before toggled is connected, so that showing the stored state does not write it back or
    // open the store.
    entry->setChecked(m_storage && (m_storage.get()->*(m_wasteMode ? wasteGet : lootGet))());
    const TBoolSetter set = m_wasteMode ? wasteSet : lootSet;
    connect(entry, &TContextMenuEntryItem::toggled, this, [this, set, premiumOnly](bool checked) {
        // Premium is tested again when the entry is toggled, because it may have started or ended
        // since the menu was built.
        if (premiumOnly && !isPremium())
            emit publishGameAction(makeOpenPremiumStoreGameAction());
        else if (m_storage)
            (m_storage.get()->*set)(checked);
    });
}

// False drops both the premium hint and the check on toggling, for the gauge's own menu;
// isGaugeVisible already requires premium.
void TLootAndWasteWidgetController::addGaugeEntry(bool premiumOnly)
{
    using TStorage = cyclopedia::TGainWasteStorage;
    addOptionEntry(QT_TRID_NOOP("loot_show_gauge"), QT_TRID_NOOP("waste_show_gauge"), &TStorage::getGainGaugeVisible,
        &TStorage::getWasteGaugeVisible, &TStorage::setGainGaugeVisible, &TStorage::setWasteGaugeVisible, premiumOnly);
}

void TLootAndWasteWidgetController::addGraphEntry(bool premiumOnly)
{
    using TStorage = cyclopedia::TGainWasteStorage;
    addOptionEntry(QT_TRID_NOOP("loot_show_graph"), QT_TRID_NOOP("waste_show_graph"), &TStorage::getGainGraphVisible,
        &TStorage::getWasteGraphVisible, &TStorage::setGainGraphVisible, &TStorage::setWasteGraphVisible, premiumOnly);
}

// Does nothing until both storages are set. The target entry is left out without premium, while
// the gauge and graph options stay in the list as locked entries.
void TLootAndWasteWidgetController::requestConfigurationContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !m_storage || !m_premiumTimeStorage)
        return;
    menu->clearEntries();
    connect(menu->addEntry(modeText(QT_TRID_NOOP("loot_reset"), QT_TRID_NOOP("waste_reset")), QString()),
        &TContextMenuEntryItem::triggered, this, [this] {
            // The entry may be triggered after the session has changed, so the storage is tested
            // again.
            if (!m_storage)
                return;
            // Returned to its starting value before the reset, so that a graph computed in
            // response to the reset does not begin from the old maximum.
            m_graphMaxY = 1.0;
            if (m_wasteMode)
                m_storage->resetWastedItems();
            else
                m_storage->resetLootedItems();
        });
    menu->addSeparator();
    if (isPremium())
        addSetTargetEntry();
    addGaugeEntry(true);
    addGraphEntry(true);
    menu->showAtCursor();
}

void TLootAndWasteWidgetController::requestGaugeContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !m_storage)
        return;
    menu->clearEntries();
    addSetTargetEntry();
    addGaugeEntry(false);
    menu->showAtCursor();
}

void TLootAndWasteWidgetController::requestGraphContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !m_storage)
        return;
    menu->clearEntries();
    addGraphEntry(false);
    menu->showAtCursor();
}

// Saves the maximized height together with the state, so the height is kept for a minimised widget
// as well. The initialisers must follow the order of the record's fields, height first.
void TLootAndWasteWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase record { maximizedContentHeight(), isMaximized() };
    if (m_wasteMode)
        sidebarOptions()->setSupplyAnalyserWidgetOptions(record);
    else
        sidebarOptions()->setLootAnalyserWidgetOptions(record);
}

// The counterpart of saveWidgetOptions; waste mode uses the supply analyser's record in both, and
// the two must keep agreeing on it.
void TLootAndWasteWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& stored
        = m_wasteMode ? sidebarOptions()->supplyAnalyserWidgetOptions() : sidebarOptions()->lootAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
