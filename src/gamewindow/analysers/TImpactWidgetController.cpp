/*
 * Feeds the damage and healing widget from the character's impact storage and writes the player's
 * choices back to it. Storage signals lead to rebuilt rows and graphs or are passed straight on to
 * QML, which then reads the getters again; these keep no figures of their own and fall back to
 * zero or false without a storage. One flag, read through `showSessionValues`, switches rates,
 * peaks, damage types and graphs between session and recent figures. Gauges and graphs also depend
 * on the premium state, which is held and connected apart from the session.
 */
#include "gamewindow/analysers/TImpactWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TImpactStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "shared/TextFormatters.h"

#include <QQuickItem>

#include <cmath>
#include <limits>

namespace quarn::gamewindow {

namespace {

// Nine digits stay within `int`: the largest entry is 999999999, so `onTargetValueSelected` can
// parse it without overflow.
constexpr int impactTargetTextMaxLength = 9;

// Rounded up into the unsigned range, as the rates and targets are shown.
uint32_t roundedUp(double value)
{
    // 0.2 becomes 1, so a small but real rate is not shown as zero.
    const double up = std::ceil(value);
    // Written as a negation so that NaN, for which every comparison is false, gives 0 along with
    // zero and negative values.
    if (!(up > 0))
        return 0;
    // Converting a double beyond the target's range is undefined behaviour, so large values and
    // infinity stop at the maximum.
    return up >= std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                      : static_cast<uint32_t>(up);
}

QString abbreviatedFigure(double value)
{
    return ::shared::getAbbreviatedUIntStrings(roundedUp(value));
}

QString abbreviatedFigure(int value)
{
    // A negative figure is raised to 0 first; cast directly, -1 would read as 4294967295. Callers
    // pick this overload or the rounding one by their fallback, `0` or `0.0`.
    return ::shared::getAbbreviatedUIntStrings(static_cast<uint32_t>(std::max(value, 0)));
}

std::shared_ptr<TGenericEnterTextDialogController> makeTargetDialog(
    const char* captionId, const char* descriptionId, QQmlEngine* engine, QQuickItem* parentItem)
{
    auto dialog = std::make_shared<TGenericEnterTextDialogController>(
        qtTrId(captionId), qtTrId(descriptionId), impactTargetTextMaxLength, engine, parentItem, nullptr);
    // Digits only, to match the integer parsing in `onTargetValueSelected`.
    dialog->intOnly = true;
    return dialog;
}

} // namespace

const QUrl TImpactWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/ImpactWidget.qml"));

TImpactWidgetController::TImpactWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_dpsTargetDialog(makeTargetDialog(QT_TRID_NOOP("impact_dps_target_input_caption"),
          QT_TRID_NOOP("impact_dps_target_input_description"), engine, gameWindowQuickItem))
    , m_hpsTargetDialog(makeTargetDialog(QT_TRID_NOOP("impact_hps_target_input_caption"),
          QT_TRID_NOOP("impact_hps_target_input_description"), engine, gameWindowQuickItem))
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // Kept apart from the session connections because the dialogs live as long as the controller,
    // across any number of sessions.
    m_dialogConnections.addConnection(connect(m_dpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
        this, &TImpactWidgetController::onDpsTargetValueSelected));
    m_dialogConnections.addConnection(connect(m_hpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
        this, &TImpactWidgetController::onHpsTargetValueSelected));
}

TImpactWidgetController::~TImpactWidgetController()
{
    // Closed while their connections and this controller are still whole.
    m_dpsTargetDialog->close();
    m_hpsTargetDialog->close();
    m_dialogConnections.disconnectAll();
    m_premiumConnections.disconnectAll();
}

void TImpactWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A target dialog left open could otherwise send its text to the storage of the next
    // character.
    m_dpsTargetDialog->close();
    m_hpsTargetDialog->close();
    // Dropped before the session changes, so that a getter called during the switch finds no
    // storage and not the previous one.
    m_impactStorage.reset();
    adoptGameSession(std::move(pGameSession));
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    m_impactStorage = storageOf<cyclopedia::TImpactStorage>(
        configuration, &config::TCharacterConfigurationManager::getImpactStorage);
    auto& connections = sessionConnections();
    using Self = TImpactWidgetController;
    using TStorage = cyclopedia::TImpactStorage;
    if (m_impactStorage) {
        TStorage* storage = m_impactStorage.get();
        // Damage goes through a slot of its own because the rows per damage type have to be
        // rebuilt before QML is told; healing has no such rows and its signal is passed on
        // directly.
        connections.addConnection(connect(storage, &TStorage::damageDataChanged, this, &Self::onDamageValuesChanged));
        connections.addConnection(connect(storage, &TStorage::healingDataChanged, this, &Self::healingValuesChanged));
        connections.addConnection(connect(storage, &TStorage::sessionLengthChanged, this, &Self::sessionLengthChanged));
        connections.addConnection(
            connect(storage, &TStorage::configurationChangedFromUserInput, this, &Self::optionsChanged));
        // The graph points are likewise rebuilt first and announced afterwards.
        connections.addConnection(connect(storage, &TStorage::graphValuesChanged, this, &Self::onGraphValuesChanged));
        connections.addConnection(connect(storage, &TStorage::allTimeMaxChanged, this, &Self::allTimeValuesChanged));
        connections.addConnection(connect(configuration.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this, &Self::optionsChanged));
    }
    if (sidebarOptions()) {
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
        // The connection reports only later changes, so the stored size is applied once by hand.
        onWidgetOptionsChanged();
    }
    // The getters now read another storage, or none, so QML is told to fetch every group of values
    // again.
    emit damageValuesChanged();
    emit healingValuesChanged();
    emit sessionLengthChanged();
    emit optionsChanged();
    emit allTimeValuesChanged();
    onGraphValuesChanged();
}

void TImpactWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Releases the previous premium storage's signal before the pointer is replaced; otherwise
    // both could trigger updates.
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TImpactWidgetController::optionsChanged));
    // Gauge and graph visibility include the premium state, so they count as changed options.
    emit optionsChanged();
}

bool TImpactWidgetController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TImpactWidgetController::showSessionValues() const
{
    // Recent figures are the fallback when there is no storage.
    return m_impactStorage && m_impactStorage->getShowSessionValues();
}

double TImpactWidgetController::rate(const cyclopedia::TImpactRecord& record) const
{
    return showSessionValues() ? record.sessionRate : record.currentRate;
}

double TImpactWidgetController::peakRate(const cyclopedia::TImpactRecord& record) const
{
    return showSessionValues() ? record.sessionRatePeak : record.currentRatePeak;
}

QString TImpactWidgetController::damageSumString() const
{
    // This is the session total in both display modes; `showSessionValues` affects the rates and
    // peaks only.
    return abbreviatedFigure(m_impactStorage ? m_impactStorage->getDamageRecord().session.total : 0);
}

QString TImpactWidgetController::maxDpsString() const
{
    return abbreviatedFigure(m_impactStorage ? peakRate(m_impactStorage->getDamageRecord()) : 0.0);
}

double TImpactWidgetController::damagePerSecond() const
{
    return m_impactStorage ? rate(m_impactStorage->getDamageRecord()) : 0.0;
}

QString TImpactWidgetController::dpsString() const
{
    return abbreviatedFigure(damagePerSecond());
}

bool TImpactWidgetController::isDpsGaugeVisible() const
{
    // The stored choice is left alone when premium is missing, so the gauge returns once premium
    // does. The other gauge and the two graphs follow the same rule.
    return m_impactStorage && m_impactStorage->getDamageGaugeVisible() && isPremium();
}

double TImpactWidgetController::dpsTargetValue() const
{
    return m_impactStorage ? m_impactStorage->getDamageGaugeTarget() : 0.0;
}

QString TImpactWidgetController::dpsTargetValueString() const
{
    return abbreviatedFigure(dpsTargetValue());
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return m_impactStorage && m_impactStorage->getDamageGraphVisible() && isPremium();
}

QString TImpactWidgetController::damageAllTimeMaxString() const
{
    return abbreviatedFigure(m_impactStorage ? m_impactStorage->getHighestDamage() : 0);
}

bool TImpactWidgetController::isDamageTypesVisible() const
{
    // Unlike the gauges and graphs, the damage types need no premium.
    return m_impactStorage && m_impactStorage->getDamageTypesVisible();
}

QString TImpactWidgetController::healingSumString() const
{
    return abbreviatedFigure(m_impactStorage ? m_impactStorage->getHealingRecord().session.total : 0);
}

QString TImpactWidgetController::maxHpsString() const
{
    return abbreviatedFigure(m_impactStorage ? peakRate(m_impactStorage->getHealingRecord()) : 0.0);
}

double TImpactWidgetController::healingPerSecond() const
{
    return m_impactStorage ? rate(m_impactStorage->getHealingRecord()) : 0.0;
}

QString TImpactWidgetController::hpsString() const
{
    return abbreviatedFigure(healingPerSecond());
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return m_impactStorage && m_impactStorage->getHealingGaugeVisible() && isPremium();
}

double TImpactWidgetController::hpsTargetValue() const
{
    return m_impactStorage ? m_impactStorage->getHealingGaugeTarget() : 0.0;
}

QString TImpactWidgetController::hpsTargetValueString() const
{
    return abbreviatedFigure(hpsTargetValue());
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return m_impactStorage && m_impactStorage->getHealingGraphVisible() && isPremium();
}

QString TImpactWidgetController::healingAllTimeMaxString() const
{
    return abbreviatedFigure(m_impactStorage ? m_impactStorage->getHighestHealing() : 0);
}

void TImpactWidgetController::onDamageValuesChanged()
{
    // Stays empty without a storage, which clears the rows below.
    std::vector<TTypedDamage> rows;
    if (m_impactStorage) {
        const cyclopedia::TImpactRecord& record = m_impactStorage->getDamageRecord();
        // The damage types follow the display mode: the whole session, or the last hour.
        const cyclopedia::TImpactSums& sums = showSessionValues() ? record.session : record.lastHour;
        const auto total = static_cast<double>(static_cast<uint32_t>(std::max(sums.total, 0)));
        for (int type = 0; type < cyclopedia::impactDamageTypeCount; ++type) {
            const auto amount = static_cast<uint32_t>(std::max(sums.perType[static_cast<size_t>(type)], 0));
            // Types without damage get no row. For the others the share is a fraction of the
            // total: 100 out of 400 gives 0.25. The check on the total avoids a division by zero.
            if (amount != 0)
                rows.push_back({ type, amount, total > 0 ? amount / total : 0.0 });
        }
    }
    // The proxy keeps its order as rows come, go and change; a new sort would announce a layout change.
    m_typedDamageModel.typedDamageModel().setElements(std::move(rows));
    emit damageValuesChanged();
}

void TImpactWidgetController::onGraphValuesChanged()
{
    if (m_impactStorage) {
        const bool session = showSessionValues();
        // The builder receives both the point list and the upper limit of the y axis, so the two
        // belong to the same graph and mode.
        buildAnalyserGraphPoints(m_dpsGraphData, m_dpsGraphMaxY, m_impactStorage->getDamageGraph(), session);
        buildAnalyserGraphPoints(m_hpsGraphData, m_hpsGraphMaxY, m_impactStorage->getHealingGraph(), session);
    } else {
        m_dpsGraphData.clear();
        m_hpsGraphData.clear();
    }
    emit graphValuesChanged();
}

void TImpactWidgetController::setPremiumOption(TBoolSetter set, bool visible)
{
    // The setter runs only with both premium and a storage; in every other case the action that
    // opens the premium store is published. QML setters and menu entries both pass through here,
    // so the rule sits in one place.
    if (isPremium() && m_impactStorage)
        (m_impactStorage.get()->*set)(visible);
    else
        emit publishGameAction(makeOpenPremiumStoreGameAction());
}

void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDamageGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setHealingGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDamageGraphVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setHealingGraphVisible, Visible);
}

void TImpactWidgetController::onTargetValueSelected(
    const QString& text, void (cyclopedia::TImpactStorage::*set)(double))
{
    bool ok = false;
    const int target = text.toInt(&ok, 10);
    // Empty or non-numeric text leaves the old target as it is. The storage is checked again
    // because the answer arrives long after the dialog was opened.
    if (!ok || !gameSession() || !m_impactStorage)
        return;
    (m_impactStorage.get()->*set)(static_cast<double>(std::max(target, 0)));
}

void TImpactWidgetController::onDpsTargetValueSelected(QString DpsTargetString)
{
    onTargetValueSelected(DpsTargetString, &cyclopedia::TImpactStorage::setDamageGaugeTarget);
}

void TImpactWidgetController::onHpsTargetValueSelected(QString HpsTargetString)
{
    onTargetValueSelected(HpsTargetString, &cyclopedia::TImpactStorage::setHealingGaugeTarget);
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    // Prefilled with plain digits, not the abbreviated text of the getter, because the entry is
    // parsed as an integer: a target of 149.5 appears as 150.
    m_dpsTargetDialog->showWithText(QString::number(roundedUp(dpsTargetValue())));
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    m_hpsTargetDialog->showWithText(QString::number(roundedUp(hpsTargetValue())));
}

void TImpactWidgetController::addPremiumOptionEntry(const char* textId, TBoolGetter isSet, TBoolSetter set)
{
    const bool premium = isPremium();
    // The menu instance is used unchecked, so callers must have made sure that it exists.
    TContextMenuEntryItem* entry = TContextMenuController::instance()->addEntry(
        qtTrId(textId), premium ? QString() : qtTrId("context_premium_feature"));
    entry->setCheckable(true);
    // Shown unchecked without premium even if the choice is stored, in line with what the widget
    // displays.
    entry->setChecked(m_impactStorage && (m_impactStorage.get()->*isSet)() && premium);
    // Connected only after the initial `setChecked`, so building the menu cannot run the setter or
    // open the store. The premium state is tested anew when the player clicks.
    connect(
        entry, &TContextMenuEntryItem::toggled, this, [this, set](bool checked) { setPremiumOption(set, checked); });
}

void TImpactWidgetController::addGaugeEntries(bool damage)
{
    using TStorage = cyclopedia::TImpactStorage;
    // Setting a target is offered only with premium, while the gauge entry below appears for
    // everyone and carries a premium hint where it is missing.
    if (isPremium())
        connect(TContextMenuController::instance()->addEntry(
                    qtTrId(damage ? "impact_set_dps_target" : "impact_set_hps_target"), QString()),
            &TContextMenuEntryItem::triggered, this,
            damage ? &TImpactWidgetController::showDpsTargetSelectionDialog
                   : &TImpactWidgetController::showHpsTargetSelectionDialog);
    if (damage)
        addPremiumOptionEntry(
            QT_TRID_NOOP("impact_show_dps_gauge"), &TStorage::getDamageGaugeVisible, &TStorage::setDamageGaugeVisible);
    else
        addPremiumOptionEntry(QT_TRID_NOOP("impact_show_hps_gauge"), &TStorage::getHealingGaugeVisible,
            &TStorage::setHealingGaugeVisible);
}

void TImpactWidgetController::onShowContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    using TStorage = cyclopedia::TImpactStorage;
    // The instance is shared with other menus, whose entries would otherwise remain.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("impact_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
        if (!m_impactStorage)
            return;
        // The axis limits go back first, so that a rebuild set off by the reset itself has the
        // last word. The signal afterwards makes QML read them in any case.
        m_dpsGraphMaxY = 1.0;
        m_hpsGraphMaxY = 1.0;
        m_impactStorage->resetImpactData();
        emit graphValuesChanged();
    });
    connect(
        menu->addEntry(qtTrId("impact_reset_all_time"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
            if (m_impactStorage)
                m_impactStorage->resetHighestImpacts();
        });
    // Captured once for both label and action: the entry names the mode it leads to and sets
    // exactly that one, even if the mode changes while the menu is open.
    const bool session = showSessionValues();
    connect(menu->addEntry(qtTrId(session ? "impact_show_recent_values" : "impact_show_session_values"), QString()),
        &TContextMenuEntryItem::triggered, this, [this, session] {
            if (m_impactStorage)
                m_impactStorage->setShowSessionValues(!session);
        });
    menu->addSeparator();
    addGaugeEntries(true);
    addPremiumOptionEntry(
        QT_TRID_NOOP("impact_show_dps_graph"), &TStorage::getDamageGraphVisible, &TStorage::setDamageGraphVisible);
    menu->addSeparator();
    TContextMenuEntryItem* types = menu->addEntry(qtTrId("impact_show_damage_types"), QString());
    types->setCheckable(true);
    types->setChecked(isDamageTypesVisible());
    // Goes straight to the storage and not through `setPremiumOption`, since this choice is free
    // of the premium rule. As above, it is connected after the initial state is set.
    connect(types, &TContextMenuEntryItem::toggled, this, [this](bool checked) {
        if (m_impactStorage)
            m_impactStorage->setDamageTypesVisible(checked);
    });
    menu->addSeparator();
    addGaugeEntries(false);
    addPremiumOptionEntry(
        QT_TRID_NOOP("impact_show_hps_graph"), &TStorage::getHealingGraphVisible, &TStorage::setHealingGraphVisible);
    menu->showAtCursor();
}

void TImpactWidgetController::showOnlyEntries(const std::function<void()>& addEntries)
{
    const auto& menu = TContextMenuController::instance();
    // This check also covers `addEntries`, whose helpers use the menu instance without testing it.
    if (!menu)
        return;
    menu->clearEntries();
    addEntries();
    menu->showAtCursor();
}

void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    // The lambda runs inside `showOnlyEntries`, before this method returns, and offers the same
    // gauge entries as the full menu.
    showOnlyEntries([this] { addGaugeEntries(true); });
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    showOnlyEntries([this] { addGaugeEntries(false); });
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    using TStorage = cyclopedia::TImpactStorage;
    showOnlyEntries([this] {
        addPremiumOptionEntry(
            QT_TRID_NOOP("impact_show_dps_graph"), &TStorage::getDamageGraphVisible, &TStorage::setDamageGraphVisible);
    });
}

void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    using TStorage = cyclopedia::TImpactStorage;
    showOnlyEntries([this] {
        addPremiumOptionEntry(QT_TRID_NOOP("impact_show_hps_graph"), &TStorage::getHealingGraphVisible,
            &TStorage::setHealingGraphVisible);
    });
}

void TImpactWidgetController::saveWidgetOptions()
{
    // These options consist of the size alone, so they can be written whole; display choices such
    // as gauges and graphs are kept in the impact storage.
    if (sidebarOptions())
        sidebarOptions()->setImpactAnalyserWidgetOptions({ maximizedContentHeight(), isMaximized() });
}

void TImpactWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& stored = sidebarOptions()->impactAnalyserWidgetOptions();
    // Restores the pair written by `saveWidgetOptions`, in the same order: height, then maximized
    // state.
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
