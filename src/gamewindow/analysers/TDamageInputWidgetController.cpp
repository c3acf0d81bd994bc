/*
 * Shows the damage a character has taken, by type, by source and as a graph, either for the whole
 * session or for recent hits. The figures live in a storage found through the session's character
 * configuration; its signals lead to handlers that refill the models and the graph points and then
 * notify the QML side. One storage setting, read through showSessionValues, chooses the period for
 * totals, lists and graph alike. The context menu changes the storage's settings, and the copied
 * summary is read back from the same models that the widget shows.
 */
#include "gamewindow/analysers/TDamageInputWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "shared/TextFormatters.h"

#include <QQuickItem>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

// Negative amounts become 0. Without the clamp the cast would wrap, and -1 would turn into
// 4294967295.
uint32_t amountOf(int amount)
{
    return static_cast<uint32_t>(std::max(amount, 0));
}

// Typed rows in the order given, with their shares of `total`.
template <typename TPairs> std::vector<TDamageWithType> makeDamageWithTypeList(const TPairs& pairs, uint32_t total)
{
    std::vector<TDamageWithType> rows;
    // A share is a fraction, not a percentage: 25 of a total of 200 gives 0.125. With a total of 0
    // each share is 0.0, which avoids a division of zero by zero.
    for (const auto& [type, amount] : pairs)
        rows.push_back({ type, amountOf(amount), total > 0 ? amountOf(amount) / static_cast<double>(total) : 0.0 });
    return rows;
}

// A source without a name gets a translated text. That shown name is also what the details are
// looked up by, so both the rows and the lookup must take their names from here.
QString sourceDisplayName(const cyclopedia::TDamageSource& source)
{
    return source.name.isEmpty() ? qtTrId("damageinput_other_damage_source") : source.name;
}

// "  name amount (share%)" for every row of a proxy in its order.
void appendRowLines(
    QStringList& lines, const QAbstractItemModel& model, int nameRole, int amountRole, int shareRole, bool orNoData)
{
    // The placeholder depends on the flag because the details of a single source are simply left
    // out when there are none.
    if (model.rowCount() == 0 && orNoData)
        lines << qtTrId("damageinput_nodata");
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // All three texts go into one arg call, which fills the places in a single pass. In
        // chained calls a name that contains "%2" would itself be filled in. The percent sign
        // after %3 is printed as it stands.
        lines << QStringLiteral("  %1 %2 (%3%)")
                     .arg(index.data(nameRole).toString(), index.data(amountRole).toString(),
                         index.data(shareRole).toString());
    }
}

} // namespace

const QUrl TDamageInputWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/DamageInputWidget.qml"));

TDamageInputWidgetController::TDamageInputWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TDamageInputWidgetController::~TDamageInputWidgetController() = default;

void TDamageInputWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    // Null without a session, without a configuration or with a storage of another kind; the
    // getters of this class test for that.
    m_storage = storageOf<cyclopedia::TDamageInputStorage>(
        configuration, &config::TCharacterConfigurationManager::getDamageInputStorage);
    if (!m_storage)
        return;
    using Self = TDamageInputWidgetController;
    using TStorage = cyclopedia::TDamageInputStorage;
    auto& connections = sessionConnections();
    connections.addConnection(connect(
        m_storage.get(), &TStorage::configurationChangedFromUserInput, this, &Self::widgetConfigurationChanged));
    connections.addConnection(
        connect(configuration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &Self::widgetConfigurationChanged));
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
    connections.addConnection(
        connect(m_storage.get(), &TStorage::damageTakenDataChanged, this, &Self::onDamageTakenDataChanged));
    connections.addConnection(
        connect(m_storage.get(), &TStorage::damageTakenGraphChanged, this, &Self::onDamageTakenGraphChanged));
    // The connections report only later changes, so the layout, lists and graph are filled once by
    // hand from what the storage already holds.
    onWidgetOptionsChanged();
    onDamageTakenDataChanged();
    onDamageTakenGraphChanged();
    emit widgetConfigurationChanged();
}

bool TDamageInputWidgetController::showDamageGraph() const
{
    // Without a storage the graph counts as switched off, and the two lists below follow the same
    // rule.
    return m_storage && m_storage->getShowDamageGraph();
}

bool TDamageInputWidgetController::showDamageTypeList() const
{
    return m_storage && m_storage->getShowDamageTypes();
}

bool TDamageInputWidgetController::showDamageSourceList() const
{
    return m_storage && m_storage->getShowDamageSources();
}

bool TDamageInputWidgetController::showSessionValues() const
{
    // False without a storage, which means that the recent values are the default.
    return m_storage && m_storage->getShowSessionValues();
}

QString TDamageInputWidgetController::totalDamageCaption() const
{
    // The recent total leaves out every hit older than five minutes: a plain "total" beside the session's figures
    // of the other analysers would read as the whole hunt.
    return qtTrId(showSessionValues() ? "damageinput_total" : "damageinput_recent_total");
}

QString TDamageInputWidgetController::totalDamageString() const
{
    if (!m_storage)
        return qtTrId("dummy_unknown");
    return ::shared::formatUIntWithEnglishLocale(
        amountOf(showSessionValues() ? m_storage->getSessionTotal() : m_storage->getRecentTotal()));
}

QString TDamageInputWidgetController::maxDpsTakenString() const
{
    if (!m_storage)
        return qtTrId("dummy_unknown");
    return ::shared::formatUIntWithEnglishLocale(amountOf(m_storage->getHighestSecond()));
}

const std::vector<cyclopedia::TDamageSource>& TDamageInputWidgetController::shownSources() const
{
    // The storage is used unchecked here, so a caller must have tested it first, as both callers
    // in this class do.
    return showSessionValues() ? m_storage->getTopSources() : m_storage->getRecentSources();
}

void TDamageInputWidgetController::onDamageTakenDataChanged()
{
    if (!m_storage)
        return;
    const bool session = showSessionValues();
    // The one total for types and sources alike. It must come from the same period as the rows, or
    // the shares would not fit the amounts: 300 of a session total of 1200 is 0.25, but of a
    // recent total of 400 it would be 0.75.
    const uint32_t total = amountOf(session ? m_storage->getSessionTotal() : m_storage->getRecentTotal());
    m_typesModel.typedDamageModel().setElements(session
            ? makeDamageWithTypeList(m_storage->getSessionAmountPerType(), total)
            : makeDamageWithTypeList(m_storage->getRecentAmountPerType(), total));
    std::vector<TDamageWithSource> sources;
    for (const cyclopedia::TDamageSource& source : shownSources())
        sources.push_back({ sourceDisplayName(source), amountOf(source.amount),
            total > 0 ? amountOf(source.amount) / static_cast<double>(total) : 0.0 });
    m_sourcesModel.damageSourceModel().setElements(std::move(sources));
    // The open details belong to one of these sources, so they are refreshed with the lists and
    // before the change is announced.
    updateDetailedSourceTypes(shownSources());
    emit damageTakenValuesChanged();
}

// Refills the type list of the source whose details are open. If that source is no longer among
// the given ones, for instance after its hits have left the recent period, the choice is dropped
// and announced, and the list is emptied. With no choice the list is just emptied.
void TDamageInputWidgetController::updateDetailedSourceTypes(const std::vector<cyclopedia::TDamageSource>& sources)
{
    if (!m_detailedDamageSource.isEmpty()) {
        for (const cyclopedia::TDamageSource& source : sources) {
            // The first source with the shown name wins, so sources that share a name cannot be
            // told apart here.
            if (sourceDisplayName(source) != m_detailedDamageSource)
                continue;
            // These shares refer to the source's own amount, not to the overall total: 50 of one
            // type from a source that dealt 200 gives 0.25, even if the total is 1000.
            m_sourceTypesModel.typedDamageModel().setElements(
                makeDamageWithTypeList(source.amountPerType, amountOf(source.amount)));
            return;
        }
        m_detailedDamageSource.clear();
        emit detailedDamageSourceChanged();
    }
    m_sourceTypesModel.typedDamageModel().setElements({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(QString DamageSourceName)
{
    if (!m_storage)
        return;
    // Asking for the same name again closes the details, so one click opens them and a second one
    // on that source folds them away.
    m_detailedDamageSource = DamageSourceName == m_detailedDamageSource ? QString() : DamageSourceName;
    emit detailedDamageSourceChanged();
    // Can clear the name just set and signal a second time if no shown source bears it.
    updateDetailedSourceTypes(shownSources());
}

void TDamageInputWidgetController::onDamageTakenGraphChanged()
{
    if (!m_storage)
        return;
    // The previous maximum goes in and the adapted one comes out, so m_graphMaxY has to be kept
    // between calls. Three recent values land at x = -0.2, -0.133 and -0.067 minutes, three
    // session values at -3, -2 and -1.
    buildAnalyserGraphPoints(m_graph, m_graphMaxY, m_storage->getGraph(), showSessionValues());
    emit damageTakenGraphChanged();
}

void TDamageInputWidgetController::onShowContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    // The menu is one shared instance, so entries left from an earlier use are removed before new
    // ones are added.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("damageinput_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
        // Tested again when the entry is triggered, because the session, and the storage with it,
        // can change while the menu is open.
        if (m_storage)
            m_storage->resetData();
    });
    // Read once and captured below, so the entry does what its text says even if the setting
    // changes before it is chosen.
    const bool session = showSessionValues();
    connect(menu->addEntry(
                qtTrId(session ? "damageinput_show_recent_values" : "damageinput_show_session_values"), QString()),
        &TContextMenuEntryItem::triggered, this, [this, session] {
            if (m_storage)
                m_storage->setShowSessionValues(!session);
        });
    menu->addSeparator();
    using TStorage = cyclopedia::TDamageInputStorage;
    // Each option pairs its text id with the getter and setter of one setting, so a further list
    // or graph switch is one more row. The macro only marks the id for translation; the text
    // itself is looked up in the loop.
    const std::tuple<const char*, bool (TStorage::*)() const, void (TStorage::*)(bool)> options[] = {
        { QT_TRID_NOOP("damageinput_show_graph"), &TStorage::getShowDamageGraph, &TStorage::setShowDamageGraph },
        { QT_TRID_NOOP("damageinput_show_types_list"), &TStorage::getShowDamageTypes, &TStorage::setShowDamageTypes },
        { QT_TRID_NOOP("damageinput_show_sources_list"), &TStorage::getShowDamageSources,
            &TStorage::setShowDamageSources },
    };
    for (const auto& [textId, isSet, set] : options) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(textId), QString());
        entry->setCheckable(true);
        // Set before the connection is made, so that showing the current state does not call the
        // setter.
        entry->setChecked(m_storage && (m_storage.get()->*isSet)());
        // The setter is captured with an initialiser because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(entry, &TContextMenuEntryItem::toggled, this, [this, set = set](bool checked) {
            if (m_storage)
                (m_storage.get()->*set)(checked);
        });
    }
    menu->addSeparator();
    connect(
        menu->addEntry(qtTrId("damageinput_copy_data"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
            // The summary is built when the entry is chosen, so it holds the figures of that
            // moment and not those of the opening of the menu.
            emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(buildSummaryText()));
        });
    menu->showAtCursor();
}

QString TDamageInputWidgetController::buildSummaryText()
{
    if (!m_storage)
        return QString();
    QStringList lines { qtTrId("damageinput_summary_caption"),
        QStringLiteral("%1 %2").arg(totalDamageCaption(), totalDamageString()),
        QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), maxDpsTakenString()),
        qtTrId("damageinput_damagetype_caption") };
    // Reads the models' text roles instead of the storage, so the copied rows have the order and
    // number format of the lists in the widget.
    appendRowLines(lines, m_typesModel, TTypedDamageModel::TypeNameRole, TTypedDamageModel::ValueStringRole,
        TTypedDamageModel::PercentageFromTotalStringRole, true);
    lines << qtTrId("damageinput_damagesource_caption");
    appendRowLines(lines, m_sourcesModel, TDamageSourceModel::SourceNameRole, TDamageSourceModel::DamageValueStringRole,
        TDamageSourceModel::PercentageFromTotalStringRole, true);
    // Rows exist here only while the details of a source are open; its name then serves as the
    // heading.
    if (m_sourceTypesModel.rowCount() > 0) {
        lines << m_detailedDamageSource;
        appendRowLines(lines, m_sourceTypesModel, TTypedDamageModel::TypeNameRole, TTypedDamageModel::ValueStringRole,
            TTypedDamageModel::PercentageFromTotalStringRole, false);
    }
    return lines.join(QLatin1Char('\n'));
}

void TDamageInputWidgetController::saveWidgetOptions()
{
    // Height and folded state are stored together, in the order in which onWidgetOptionsChanged
    // reads them back.
    if (gameSession() && sidebarOptions())
        sidebarOptions()->setDamageInputAnalyserWidgetOptions({ maximizedContentHeight(), isMaximized() });
}

void TDamageInputWidgetController::onWidgetOptionsChanged()
{
    if (!gameSession() || !sidebarOptions())
        return;
    const config::TSidebarWidgetBase& stored = sidebarOptions()->damageInputAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
