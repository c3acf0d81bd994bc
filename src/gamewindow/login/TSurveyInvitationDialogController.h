#pragma once
// The invitation to an online survey that the login service announced: yes opens the survey,
// no declines it for good, ask later offers it again at the next login.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TSurveyInvitationDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ getInvitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ getDateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ getShowAskLater NOTIFY contentChanged)

public:
    TSurveyInvitationDialogController(
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent, std::shared_ptr<config::TClientOptions> clientOptions);

    void createQmlItem() override;
    // Creates the item and shows the dialog.
    virtual void showDialog();
    // `date`: seconds since the epoch until which the survey can be reached.
    virtual void setSurvey(uint32_t surveyId, const QString& invitationText, const QString& token, uint32_t date);
    virtual void setShowAskLater(bool showAskLater);

    const QString& getInvitationText() const { return m_invitationText; }
    // The end date in local time, as "March 4, 2026".
    QString getDateString() const;
    bool getShowAskLater() const { return m_showAskLater; }

signals:
    void contentChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

private:
    // Keeps `status` as the state of the options' survey record and reports the dialog closed.
    void closeWithRecordStatus(int status);

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    uint32_t m_surveyId = 0;
    QString m_invitationText;
    QString m_token;
    uint32_t m_date = 0;
    bool m_showAskLater = true;
};

} // namespace quarn::gamewindow
