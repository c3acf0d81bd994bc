#pragma once
// The event calendar: the current month and the eleven after it in the server's time zone, each
// day with the events running on it and their tooltips, seasonal events held apart.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QDate>
#include <QVariantMap>

#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::input {
class IGameAction;
}
namespace quarn::news {
class TEventsStorage;
}

namespace quarn::gamewindow {

class TCalendarDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString currentTimeServer READ getCurrentTimeServer CONSTANT)
    Q_PROPERTY(QDate todayDateServer READ getTodayDateServer CONSTANT)
    Q_PROPERTY(QDate minimumDate READ getMinimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ getMaximumDate CONSTANT)
    // Announced whenever the maps are rebuilt or cleared, so the view drops the old entries before
    // they are deleted.
    Q_PROPERTY(QVariantMap eventsMap READ getEventsMap NOTIFY eventsMapChanged)

public:
    TCalendarDialogController(std::shared_ptr<::shared::IClockService> clock,
        std::shared_ptr<news::TEventsStorage> eventsStorage, QQmlEngine* engine, QQuickItem* parentItem);
    ~TCalendarDialogController() override;

    void createQmlItem() override;
    // Also lets go of every event entry.
    void close() override;

    QString getCurrentTimeServer() const;
    QDate getTodayDateServer() const;
    QDate getMinimumDate() const;
    QDate getMaximumDate() const;
    QVariantMap getEventsMap() const { return m_eventsMap; }
    QVariantMap getSeasonalEventsMap() const { return m_seasonalEventsMap; }

signals:
    void eventsMapChanged();

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    QString getTooltipForDay(QString dateString);
    QString getSeasonalTooltipForDay(QString dateString);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void rebuildMaps();
    // Replaces both maps and announces it; the entries of the old maps are deleted once the view
    // has let go of them.
    void replaceMaps(QVariantMap eventsMap, QVariantMap seasonalEventsMap);

    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<news::TEventsStorage> m_eventsStorage;
    QVariantMap m_eventsMap;
    QVariantMap m_seasonalEventsMap;
};

} // namespace quarn::gamewindow
