#pragma once
// The prey sidebar widget: the three prey slots and the three hunting tasks at a glance. It only shows them; a
// click on a row opens the prey dialog on the matching tab.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace quarn::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
} // namespace quarn::prey

namespace quarn::gamewindow {

class TPreyWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollpossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QList<QObject*> preyHuntingTaskList READ preyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    static const QUrl defaultQmlFile;

    TPreyWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TPreyWidgetController() override;

    // Rebuilds both lists from the session's storages; announces the empty lists before the old rows go.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    QList<QObject*> preyList() const { return m_preyList; }
    bool bonusRerollpossible() const;
    bool lockPreyPossible() const;
    QList<QObject*> preyHuntingTaskList() const { return m_preyHuntingTaskList; }

signals:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();

public slots:
    void requestOpenPreyDialog();
    void requestOpenPreyHuntingTasksDialog();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    void clearLists();

    std::shared_ptr<prey::TPreyStorage> m_preyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_huntingTaskStorage;
    QList<QObject*> m_preyList;
    QList<QObject*> m_preyHuntingTaskList;
};

} // namespace quarn::gamewindow
