/*
 * Fills two maps from date string to event entries whenever the dialog is shown, and serves both
 * the view and the tooltips from them. The maps carry plain object pointers that this class has to
 * delete itself, so they are changed through replaceMaps alone. Opening runs from the game action
 * through rebuilding the maps to creating the item; closing and destruction swap in empty maps.
 */
#include "gamewindow/news/TCalendarDialogController.h"

#include "input/IGameAction.h"
#include "news/CalendarMaps.h"
#include "news/TEventQMLEntry.h"
#include "news/TEventsStorage.h"
#include "shared/IClockService.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TextFormatters.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

constexpr int openCalendarAction = 85;

using TEntryList = QList<QObject*>;

// Dropping a map frees none of the objects it points to. Deferred deletion keeps them valid until
// control is back in the event loop, so code still running on them can finish.
void deleteEntriesLater(const QVariantMap& map)
{
    for (const QVariant& value : map)
        for (QObject* entry : value.value<TEntryList>())
            entry->deleteLater();
}

// A date without entries yields an empty text; the separator goes between entries, not after the
// last. Both texts enter through one arg call, so a "%2" inside a title is not taken for a
// placeholder.
QString tooltipOf(const QVariantMap& map, const QString& dateString)
{
    QString tooltip;
    for (QObject* object : map.value(dateString).value<TEntryList>()) {
        const auto* entry = static_cast<const news::TEventQMLEntry*>(object);
        if (!tooltip.isEmpty())
            tooltip += QStringLiteral("<br><br>\n");
        tooltip += QStringLiteral("<u>%1:</u><br>\n%2").arg(entry->getTitle(), entry->getDescription());
    }
    return tooltip;
}

} // namespace

TCalendarDialogController::TCalendarDialogController(std::shared_ptr<::shared::IClockService> clock,
    std::shared_ptr<news::TEventsStorage> eventsStorage, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_clock(std::move(clock))
    , m_eventsStorage(std::move(eventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController()
{
    // The item goes before the entries it displays are queued for deletion.
    destroyQmlItem();
    emit dialogClosed();
    replaceMaps({}, {});
}

void TCalendarDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CalendarDialog.qml")));
}

void TCalendarDialogController::close()
{
    TDialogControllerBase::close();
    replaceMaps({}, {});
}

QString TCalendarDialogController::getCurrentTimeServer() const
{
    return m_clock ? ::shared::formatServerDateTime(m_clock->currentDateTime()) : QString();
}

QDate TCalendarDialogController::getTodayDateServer() const
{
    // Without a clock the date comes from the local machine, in its own time zone.
    if (!m_clock)
        return QDate::currentDate();
    return m_clock->currentDateTime().toTimeZone(quarn::shared::serverTimeZone).date();
}

QDate TCalendarDialogController::getMinimumDate() const
{
    const QDate today = getTodayDateServer();
    return QDate(today.year(), today.month(), 1);
}

QDate TCalendarDialogController::getMaximumDate() const
{
    // With today at 31 March 2024, the range runs from 1 March 2024 to 28 February 2025: addMonths
    // shortens the day to fit the month, so it cannot spill into the next one.
    const QDate lastMonth = getTodayDateServer().addMonths(11);
    return QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
}

void TCalendarDialogController::replaceMaps(QVariantMap eventsMap, QVariantMap seasonalEventsMap)
{
    // After the swap the parameters hold the old entries, and a view that rereads the property on
    // the signal already gets the new map.
    m_eventsMap.swap(eventsMap);
    m_seasonalEventsMap.swap(seasonalEventsMap);
    emit eventsMapChanged();
    deleteEntriesLater(eventsMap);
    deleteEntriesLater(seasonalEventsMap);
}

void TCalendarDialogController::rebuildMaps()
{
    // Only the months the view can show get entries.
    news::TCalendarMaps maps = m_eventsStorage
        ? news::buildCalendarMaps(m_eventsStorage->getEvents(), getMinimumDate(), getMaximumDate())
        : news::TCalendarMaps();
    replaceMaps(std::move(maps.events), std::move(maps.seasonalEvents));
}

void TCalendarDialogController::showDialog()
{
    // The maps are filled first, so the new item finds them complete when its bindings are first
    // evaluated.
    rebuildMaps();
    createQmlItem();
    show();
}

void TCalendarDialogController::closeDialog()
{
    close();
}

void TCalendarDialogController::closeButtonClicked()
{
    close();
}

QString TCalendarDialogController::getTooltipForDay(QString dateString)
{
    return tooltipOf(m_eventsMap, dateString);
}

QString TCalendarDialogController::getSeasonalTooltipForDay(QString dateString)
{
    return tooltipOf(m_seasonalEventsMap, dateString);
}

void TCalendarDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction->getType() == openCalendarAction)
        showDialog();
}

} // namespace quarn::gamewindow
