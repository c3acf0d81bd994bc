#pragma once
// The imbuement tracker: the worn objects with imbuement slots and the time each imbuement has left, filtered by
// the time groups the player picks in the widget's menu. A click on an object offers its look, inspect, cyclopedia
// and quick-loot actions. The server reports the times only while the widget is shown (the widgets manager switches
// the tracking); in between the list counts down itself.

#include "gamewindow/analysers/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QUrl>

#include <memory>

namespace quarn::imbuing {
class TImbuementDurationsStorage;
}

namespace quarn::gamewindow {

class TImbuementTrackerWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* imbuedObjectsModel READ imbuedObjectsModelObject CONSTANT FINAL)

public:
    static const QUrl defaultQmlFile;

    TImbuementTrackerWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TImbuementTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    TImbuedObjectsSortFilterProxyModel& imbuedObjects() { return m_imbuedObjects; }

public slots:
    // Only the slot (the object's inventory position) matters; the button and modifiers are not used.
    void onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void optionsContextMenu();
    void onImbuedObjectsChanged();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    QObject* imbuedObjectsModelObject() { return &m_imbuedObjects; }

    TImbuedObjectsSortFilterProxyModel m_imbuedObjects;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> m_durations;
};

} // namespace quarn::gamewindow
