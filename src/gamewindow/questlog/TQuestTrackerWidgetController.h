#pragma once
// The quest tracker sidebar widget: the tracked quest flags sorted by quest line and flag name, each highlighted for
// five seconds after the server updated it. An entry's context menu stops tracking it; the options menu opens the
// quest log or stops tracking everything.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QList>
#include <QUrl>

#include <memory>

namespace quarn::gamewindow {

class TQuestTrackerWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questTrackerList READ questTrackerList NOTIFY questTrackerListChanged)

public:
    static const QUrl defaultQmlFile;

    TQuestTrackerWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TQuestTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    QList<QObject*> questTrackerList() const { return m_questTrackerList; }

    Q_INVOKABLE void onShowContextMenuForQuestflag(int QuestflagIDRaw);
    Q_INVOKABLE void requestOpenQuestLogDialog();
    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void questTrackerListChanged();

public slots:
    // Ends the highlights whose five seconds have passed; the widgets manager calls it every frame.
    void triggerUpdate();
    void saveWidgetOptions() override;
    void onTrackedQuestFlagsChanged();

private slots:
    void onWidgetOptionsChanged() override;

private:
    int64_t now() const;
    void publishChange(const std::vector<uint16_t>& ids, int32_t mode);

    QList<QObject*> m_questTrackerList;
    bool m_highlightPending = false;
};

} // namespace quarn::gamewindow
