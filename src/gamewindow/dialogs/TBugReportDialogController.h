#pragma once
// The bug report: a classification (map, typo, technical, other) and a comment; a map report carries a
// field, a typo report the speaker and the text the typo was seen in. Opened by the bug-report game
// actions once the server has allowed the player to report bugs.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TWorldMapCoordinate.h"

#include <QStringList>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TBugReportDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)

public:
    TBugReportDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TBugReportDialogController() override;

    void createQmlItem() override;
    // Also forgets the classification, field, speaker and text of the report.
    void close() override;
    // Reports are refused until the new session's login allows them.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    int preselectedClassificationIndex() const;
    QStringList classifications() const;

    Q_INVOKABLE void requestClose();
    // An index outside the classifications sends an "other" report.
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, QString Comment);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showReportOtherDialog();
    void showReportMapBugDialog(quarn::worldmap::TWorldMapCoordinate ReportedCoordinate);
    void showReportTypoDialog(QString SpeakerName, QString Text);
    void closeDialog();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

protected slots:
    void onCanReportBugsSettingReceived(bool CanReportBugs);

private:
    void reopen();
    // The stored field, else the player's, else (0, 0, 0).
    worldmap::TWorldMapCoordinate reportCoordinate() const;

    std::shared_ptr<game::IGameSession> m_gameSession;
    int m_classification = 3;
    worldmap::TWorldMapCoordinate m_coordinate;
    QString m_speakerName;
    QString m_typoText;
    ::shared::TQtConnectionManager m_connections;
    bool m_canReportBugs = false;
};

} // namespace quarn::gamewindow
