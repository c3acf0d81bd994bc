#pragma once
// Reports a rule violation: an offensive name, a chat statement, a bot, a hireling's name or a written
// text, with the violated rule, a comment and a translation. A new report waits 600 seconds after the last
// one unless the server has confirmed that one.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TReportViolationController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(
        QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    enum ERuleViolationReportKind { Name = 0, Statement = 1, Bot = 2, Hireling = 3, Text = 4 };

    struct TRuleViolationReason {
        QString caption;
        QString example;
        int32_t value = -1;
    };

    TReportViolationController(std::shared_ptr<::shared::IClockService> clock, QQmlEngine* engine,
        QQuickItem* parentItem, QObject* parent = nullptr);
    ~TReportViolationController() override;

    void createQmlItem() override;
    // Opens on the report actions, passes a request for a text to report on to the session.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    // The reasons a report of `kind` offers, in order; none for an unknown kind.
    static std::vector<TRuleViolationReason> reasonsOf(int kind);

    QString dialogType() const;
    QStringList ruleViolationReasons() const;
    QString selectedReportReasonDescription() const { return m_reason.example; }
    QString selectedReportReasonName() const { return m_reason.caption; }
    QString reportedCharacterName() const { return m_characterName; }
    QString reportedStatement() const { return m_statement; }

    // Without a chosen reason nothing is sent and the dialog stays open.
    Q_INVOKABLE void submitReport(QString Comment, QString Translation);
    Q_INVOKABLE void cancelReport();
    // An index outside the reasons changes nothing.
    Q_INVOKABLE void selectReportReason(int ModelIndex);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void selectedReportReasonChanged();

public slots:
    void onRuleViolationReportConfirmedByServer();

private:
    void open(int kind, const QString& name, const QString& statement, uint32_t statementId, uint32_t hirelingId,
        uint32_t textId);

    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_connections;
    int m_kind = Name;
    QString m_characterName;
    QString m_statement;
    uint32_t m_hirelingId = 0;
    uint32_t m_statementId = 0;
    uint32_t m_textId = 0;
    TRuleViolationReason m_reason;
    QDateTime m_lastUnconfirmedReport;
};

} // namespace quarn::gamewindow
