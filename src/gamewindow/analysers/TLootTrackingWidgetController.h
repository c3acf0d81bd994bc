#pragma once
// The loot tracker: the items the player tracks, newest first (as many as the account may track), each with its
// value, its drop count and its recent drops with the monster and the time. A tracked drop flashes the widget.
// Its menus remove tracked items and set the value above which drops are tracked on their own.

#include "cyclopedia/TItemTrackingStorage.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace quarn::cyclopedia {
class TItemPriceStorage;
}

namespace quarn::gamewindow {

class TGenericEnterTextDialogController;

class TLootTrackingWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> trackedItems READ trackedItems NOTIFY trackedItemsChanged FINAL)

public:
    static const QUrl defaultQmlFile;

    TLootTrackingWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TLootTrackingWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    QList<QObject*> trackedItems() const { return m_trackedItems; }
    const std::shared_ptr<TGenericEnterTextDialogController>& valueDialog() const { return m_valueDialog; }

    Q_INVOKABLE void requestOpenItemInfoDialog();
    // `TrackedItemIndex` is the tracked item's object type id.
    Q_INVOKABLE void requestContextMenu(int TrackedItemIndex);
    Q_INVOKABLE void requestConfigurationMenu();

signals:
    void trackedItemsChanged();

public slots:
    void saveWidgetOptions() override;
    void onCharacterConfigurationLoaded();
    void onItemDropTracked(quarn::cyclopedia::TTrackedItem TrackedItem, quarn::cyclopedia::TDroppedLoot Loot);
    void onRecentLootDropsChanged();
    void onAutoTrackLootValueChanged(QString Text);

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void replaceTrackedItems(QList<QObject*> items);

    ::shared::TQtConnectionManager m_dialogConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_valueDialog;
    QList<QObject*> m_trackedItems;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_storage;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_prices;
};

} // namespace quarn::gamewindow
