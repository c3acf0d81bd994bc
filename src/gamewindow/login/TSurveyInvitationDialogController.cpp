/*
 * Presents a survey invitation and records the player's answer in the client options. The setters
 * fill the fields and emit contentChanged, so a dialog already on screen follows them. Each answer
 * first destroys the item and then goes through closeWithRecordStatus, which stores the status and
 * announces the closing.
 */
#include "gamewindow/login/TSurveyInvitationDialogController.h"

#include "config/TClientOptions.h"
#include "input/TGameActionOpenSurveyUrl.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl surveyInvitationDialogUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml"));
constexpr int surveyRecordPostponed = 1;
constexpr int surveyRecordDone = 2;
} // namespace

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent, std::shared_ptr<config::TClientOptions> clientOptions)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
{
}

void TSurveyInvitationDialogController::createQmlItem() { createQmlItemFromUrl(surveyInvitationDialogUrl); }

void TSurveyInvitationDialogController::showDialog()
{
    createQmlItem();
    show();
}

void TSurveyInvitationDialogController::setSurvey(
    uint32_t surveyId, const QString& invitationText, const QString& token, uint32_t date)
{
    m_surveyId = surveyId;
    m_invitationText = invitationText;
    m_token = token;
    m_date = date;
    emit contentChanged();
}

void TSurveyInvitationDialogController::setShowAskLater(bool showAskLater)
{
    m_showAskLater = showAskLater;
    emit contentChanged();
}

QString TSurveyInvitationDialogController::getDateString() const
{
    // The fixed locale keeps the month name English whatever the system language. A date of 86400
    // reads "January 2, 1970" where local time is UTC.
    return QLocale(QLocale::English, QLocale::UnitedKingdom)
        .toString(QDateTime::fromSecsSinceEpoch(m_date), QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::onYesClicked()
{
    destroyQmlItem();
    // Published before dialogClosed, so directly connected receivers get the survey action while
    // the dialog has not yet been reported closed.
    emit publishGameAction(std::make_shared<input::TGameActionOpenSurveyUrl>(m_surveyId, m_token));
    closeWithRecordStatus(surveyRecordDone);
}

void TSurveyInvitationDialogController::onNoClicked()
{
    destroyQmlItem();
    closeWithRecordStatus(surveyRecordDone);
    // Follows dialogClosed, so a listener to both signals hears of the closing first. Only the no
    // answer emits it.
    emit abort();
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    destroyQmlItem();
    closeWithRecordStatus(surveyRecordPostponed);
}

void TSurveyInvitationDialogController::closeWithRecordStatus(int status)
{
    if (m_clientOptions) {
        config::TSurveyInvitationOptions record = m_clientOptions->getSurveyInvitationOptions();
        // Only the status is replaced and the rest of the record is written back as read.
        // Postponing again when the status is already 1 writes nothing.
        if (record.status != status) {
            record.status = status;
            m_clientOptions->setSurveyInvitationOptions(record);
        }
    }
    emit contentChanged();
    // Emitted directly because the answers do not call close(), which would announce the closing a
    // second time.
    emit dialogClosed();
}

} // namespace quarn::gamewindow
