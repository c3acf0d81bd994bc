/*
 * Lists the tracked bosses with their cooldowns, which are worked out against a clock time kept in
 * the model. Storage updates replace the rows, while advanceTime moves the clock and refreshes the
 * rows whose cooldown display depends on it. The proxy on top filters by name and sorts by
 * remaining cooldown or name. The sort key is read from and saved to the sidebar options, while
 * the name filter lives in the proxy alone.
 */
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"

#include "bossbestiary/TBossTrackerStorage.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "shared/IClockService.h"
#include "shared/TPartialUpdateVectorAbstractListModel.h"
#include "shared/TextFormatters.h"

#include <QQuickItem>
#include <QSortFilterProxyModel>

#include <tuple>

namespace quarn::gamewindow {

namespace {

using bossbestiary::TBossTrackerEntry;

constexpr int32_t bosstiaryOpenKind = 6;

// Looks at the race id alone, so two entries of one race count as equivalent whatever else
// differs.
struct TRaceLess {
    bool operator()(const TBossTrackerEntry& left, const TBossTrackerEntry& right) const
    {
        return left.raceId < right.raceId;
    }
};

// The rows share the storage's outfit objects, and every tracking message makes new ones: an update always
// rewrites its rows.
struct TSameEntry {
    bool operator()(const TBossTrackerEntry& left, const TBossTrackerEntry& right) const
    {
        // The outfit is compared as a pointer, not by what it looks like.
        return std::tie(left.raceId, left.name, left.outfit, left.cooldownEnd)
            == std::tie(right.raceId, right.name, right.outfit, right.cooldownEnd);
    }
};

int64_t wholeSeconds(int64_t milliseconds)
{
    // Drops the fraction: 5999 ms is still second 5. Cooldown ends are kept in whole seconds, the
    // clock in milliseconds.
    return milliseconds / 1000;
}

} // namespace

const QUrl TBossTrackerWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/BossTrackingWidget.qml"));

class TBossTrackerWidgetController::TBossTrackerModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TBossTrackerEntry, TRaceLess, TSameEntry> {
public:
    QHash<int, QByteArray> roleNames() const override
    {
        return { { NameRole, "name" }, { BossRaceIdRole, "bossRaceId" }, { OutfitRole, "outfit" },
            { HasCooldownRole, "hasCooldown" }, { CooldownEndStringRole, "cooldownEndString" },
            { CooldownEndRole, "cooldownEnd" } };
    }

    // A later whole second refreshes the rows whose cooldown still ran at the previous time, so the one that just
    // ended shows as ended once more; the clock going back changes nothing.
    void advanceTo(int64_t milliseconds)
    {
        // From 5200 to 5900 ms nothing happens and the stored time stays 5200; 6000 ms is the next
        // step that counts.
        if (wholeSeconds(milliseconds) <= wholeSeconds(m_currentTime))
            return;
        const int64_t previous = m_currentTime;
        // Stored before the signals below, because views answer dataChanged by reading the roles,
        // which use this time. The old value is kept for the row test.
        m_currentTime = milliseconds;
        for (size_t row = 0; row < m_elements.size(); ++row) {
            // Widened before the multiplication, which would overflow 32 bits. Take a cooldown
            // ending at second 10: the step from 9500 to 10000 ms refreshes it, as 10000 > 9500,
            // and it now shows as ended. The next step starts from 10000 and skips it.
            if (int64_t { m_elements[row].cooldownEnd } * 1000 > previous) {
                const QModelIndex at = index(static_cast<int>(row));
                emit dataChanged(at, at, { CooldownEndStringRole, HasCooldownRole });
            }
        }
    }

protected:
    QVariant dataForElement(const TBossTrackerEntry& entry, int role) const override
    {
        switch (role) {
        case NameRole:
            return entry.name;
        case BossRaceIdRole:
            return int { entry.raceId };
        case OutfitRole:
            return QVariant::fromValue<QObject*>(entry.outfit.get());
        case HasCooldownRole:
            // Strictly greater, so a cooldown ending at second 10 is already over when the clock
            // reaches 10.
            return int64_t { entry.cooldownEnd } > wholeSeconds(m_currentTime);
        case CooldownEndStringRole:
            return ::shared::formatDurationShort(int64_t { entry.cooldownEnd } - wholeSeconds(m_currentTime));
        case CooldownEndRole:
            return uint { entry.cooldownEnd };
        default:
            return {};
        }
    }

private:
    // At 0 every entry with a nonzero end counts as still on cooldown, and the first advanceTo
    // refreshes all of these.
    int64_t m_currentTime = 0;
};

class TBossTrackerWidgetController::TBossTrackerSortProxyModel : public QSortFilterProxyModel {
public:
    explicit TBossTrackerSortProxyModel(TBossTrackerModel* model)
    {
        setSourceModel(model);
        // A QSortFilterProxyModel keeps the source order until sort() is called. From then on
        // lessThan decides.
        sort(0, Qt::AscendingOrder);
    }

    int sortKey() const { return m_sortKey; }
    void setSortKey(int key)
    {
        if (key == m_sortKey)
            return;
        m_sortKey = key;
        invalidate();
    }
    void setNameFilter(const QString& filter)
    {
        if (filter == m_nameFilter)
            return;
        m_nameFilter = filter;
        invalidate();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
        if (!row.isValid())
            return false;
        // The filter matches anywhere in the name and ignores case: "dra" finds both Dragon and
        // Hydra. An empty filter lets every boss through.
        return m_nameFilter.isEmpty()
            || row.data(NameRole).toString().indexOf(m_nameFilter, 0, Qt::CaseInsensitive) >= 0;
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const QString leftName = left.data(NameRole).toString().toLower();
        const QString rightName = right.data(NameRole).toString().toLower();
        // Any key other than Name falls through to the cooldown order.
        if (m_sortKey == Name)
            return leftName < rightName;
        const bool leftCooldown = left.data(HasCooldownRole).toBool();
        const bool rightCooldown = right.data(HasCooldownRole).toBool();
        // An ended cooldown counts as 0, so old end times do not order the bosses that are ready;
        // their names do.
        const uint leftEnd = leftCooldown ? left.data(CooldownEndRole).toUInt() : 0;
        const uint rightEnd = rightCooldown ? right.data(CooldownEndRole).toUInt() : 0;
        // false sorts before true, so running cooldowns lead, the soonest to end first. With A
        // ending at 100, B at 50 and C already over, the order is B, A, C.
        return std::make_tuple(!leftCooldown, leftEnd, leftName) < std::make_tuple(!rightCooldown, rightEnd, rightName);
    }

private:
    // Applies until the stored options set another key.
    int m_sortKey = RemainingCooldown;
    QString m_nameFilter;
};

// Members are initialised in the order the class declares them, so m_model has to be declared
// before m_proxy, which takes its pointer.
TBossTrackerWidgetController::TBossTrackerWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& qmlFile)
    : TSidebarWidgetControllerWithFocusHandling(qmlFile, gameWindowQuickItem, engine, std::move(eventFilterManager))
    , m_model(std::make_unique<TBossTrackerModel>())
    , m_proxy(std::make_unique<TBossTrackerSortProxyModel>(m_model.get()))
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

// Defined here because the nested model classes are complete only in this source, and unique_ptr
// needs the complete type to delete them.
TBossTrackerWidgetController::~TBossTrackerWidgetController() = default;

void TBossTrackerWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    if (const auto storage = gameSession()->getBossTrackerStorage())
        sessionConnections().addConnection(
            connect(storage.get(), &bossbestiary::TBossTrackerStorage::bossEntriesChanged, this,
                &TBossTrackerWidgetController::onBossTrackingEntriesChanged));
    // The clock is set before the rows are loaded, so that new rows are judged against the
    // session's time and not against the model's initial 0.
    if (const auto clock = gameSession()->getClockService())
        advanceTime(clock->milliseconds());
    onBossTrackingEntriesChanged();
    if (sidebarOptions()) {
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::bossTrackerWidgetOptionsChanged, this,
                &TBossTrackerWidgetController::onWidgetOptionsChanged));
        onWidgetOptionsChanged();
    }
}

void TBossTrackerWidgetController::advanceTime(int64_t milliseconds)
{
    m_model->advanceTo(milliseconds);
}

QObject* TBossTrackerWidgetController::bosses()
{
    return m_proxy.get();
}

bool TBossTrackerWidgetController::hasUnlockedAnyBosses() const
{
    // Asks the storage and not the proxy, so a name filter that hides every row does not change
    // the answer.
    const auto storage = gameSession() ? gameSession()->getBossTrackerStorage() : nullptr;
    return storage && !storage->getBossEntries().empty();
}

int TBossTrackerWidgetController::sortKey() const
{
    return m_proxy->sortKey();
}

void TBossTrackerWidgetController::setSortKey(int key)
{
    m_proxy->setSortKey(key);
}

void TBossTrackerWidgetController::onBossTrackingEntriesChanged()
{
    const auto storage = gameSession() ? gameSession()->getBossTrackerStorage() : nullptr;
    if (!storage)
        return;
    m_model->setElements(storage->getBossEntries());
    // Sent after the rows are in place, so a listener reads the new state. It is sent on every
    // update, even when the number of bosses stays the same.
    emit bossCountChanged();
}

void TBossTrackerWidgetController::requestWidgetConfigurationMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    menu->clearEntries();
    const auto addSortKey = [&](const char* captionId, int key) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(captionId), QString());
        entry->setCheckable(true);
        entry->setChecked(sortKey() == key);
        // Connected after setChecked, so ticking the current key while building the menu does not
        // reach the handler. The new state is ignored: clicking the current key again simply
        // applies and saves it once more.
        connect(entry, &TContextMenuEntryItem::toggled, this, [this, key](bool) {
            setSortKey(key);
            saveWidgetOptions();
        });
    };
    addSortKey(QT_TRID_NOOP("bosstracker_sort_remaining_cooldown"), RemainingCooldown);
    addSortKey(QT_TRID_NOOP("bosstracker_sort_name"), Name);
    menu->showAtCursor();
}

void TBossTrackerWidgetController::requestFilterByBossName(QString Filter)
{
    m_proxy->setNameFilter(Filter);
}

void TBossTrackerWidgetController::requestOpenBosstiary(int BossRaceID)
{
    // BossRaceID must lie between 0 and 65535, as the cast keeps only the low 16 bits.
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(bosstiaryOpenKind, static_cast<uint16_t>(BossRaceID)));
}

void TBossTrackerWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Works on a copy of the stored record, so fields not set here are written back unchanged.
    config::TBossCooldownsSettings record = sidebarOptions()->bossTrackerWidgetOptions();
    record.base = { maximizedContentHeight(), isMaximized() };
    record.sortKey = sortKey();
    sidebarOptions()->setBossTrackerWidgetOptions(record);
}

void TBossTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TBossCooldownsSettings stored = sidebarOptions()->bossTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(stored.base.contentHeight, stored.base.contentMaximized);
    setSortKey(stored.sortKey);
}

} // namespace quarn::gamewindow
