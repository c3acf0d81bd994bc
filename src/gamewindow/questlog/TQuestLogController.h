#pragma once
// The quest log dialog: the character's quest lines sorted by name, the quest flags of the line the player picks,
// and the tracking of the selected flag. Every opening asks the server for the quest log anew.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "questlog/QuestLogRecords.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TQuestLogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questLines READ questLines NOTIFY questLinesChanged)
    Q_PROPERTY(QList<QObject*> selectedQuestLineParts READ selectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
    Q_PROPERTY(bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)

public:
    TQuestLogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TQuestLogController() override;

    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    QList<QObject*> questLines() const { return m_questLines; }
    QList<QObject*> selectedQuestLineParts() const { return m_selectedQuestLineParts; }
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    bool isTracked() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    void trackingChanged();

public slots:
    void showDialog();
    // Shows the dialog for the open-quest-log action (147) wherever it comes from.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(quarn::questlog::TQuestLine UpdatedQuestLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();
    void closeButtonPressed();
    void questLineDetailsRequest(int QuestLineID);
    void setTrackingOfQuestflag(bool IsTracked);
    void selectedQuestflag(int QuestflagID);
    void questTrackerButtonPressed();

private:
    // Deletes the list's objects and empties it.
    static void clearObjects(QList<QObject*>& objects);

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    QList<QObject*> m_questLines;
    QList<QObject*> m_selectedQuestLineParts;
    int m_requestedQuestLineId = 0;
    int m_selectedQuestFlagId = 0;
};

} // namespace quarn::gamewindow
