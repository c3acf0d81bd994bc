/*
 * Posts login requests and turns the reply into one signal for the outcome. onFinished receives
 * the base class's finished signal, drops the previous login's lists and then takes one of three
 * ways: a failure is mapped from its error code to a signal, an answer about an e-mail code is
 * passed on, and anything else is stored as a successful login. The stored character list outlives
 * the login: while a game session is set, and when it is taken away, its entry for the player can
 * be refreshed from that session.
 */
#include "authentication/weblogin/TLoginRequestUploader.h"

#include "appearances/TAppearanceType.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/login/TEmergencyDialogController.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"

#include <QFile>
#include <QJsonObject>

#include <algorithm>

namespace quarn::authentication {

namespace {
// The service's error codes that the login flow answers with a dialog of its own.
constexpr int tokenRequiredErrorCode = 6;
constexpr int emailCodeRequiredErrorCode = 8;
constexpr int tooManyEMailCodeRequestsErrorCode = 9;
constexpr int emailCodeRequestedRecentlyErrorCode = 10;
} // namespace

// Taken from the dialog controller instead of being written out again, so both name the same
// resource.
const char* const TLoginRequestUploader::balancingMessageResource
    = gamewindow::TEmergencyDialogController::dialogDataResource;

TLoginRequestUploader::TLoginRequestUploader(QObject* parent,
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> sender, const QUrl& serviceUrl,
    std::shared_ptr<TAuthenticationJsonDocumentHelper> helper, std::shared_ptr<::shared::IClockService> clock,
    std::shared_ptr<config::TClientOptions> clientOptions)
    : TJsonDocumentUploaderBase(parent, std::move(sender))
    , m_serviceUrl(serviceUrl)
    , m_helper(std::move(helper))
    , m_clock(std::move(clock))
    , m_clientOptions(std::move(clientOptions))
{
    // Qt needs these types registered to carry them through queued connections. The names are the
    // fully qualified ones with which the signals declare their parameters.
    qRegisterMetaType<TCharacterList>("quarn::authentication::TCharacterList");
    qRegisterMetaType<TWorldList>("quarn::authentication::TWorldList");
    qRegisterMetaType<TPlaySessionData>("quarn::authentication::TPlaySessionData");
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

void TLoginRequestUploader::requestLogin(const TLoginCredentials& credentials)
{
    // The URL only: the document carries the credentials.
    qInfo("Login web service: posting a login request to %s", qUtf8Printable(m_serviceUrl.toDisplayString()));
    post(m_serviceUrl, m_helper->makeLoginRequest(credentials));
}

void TLoginRequestUploader::clearTutorialFlag(const QString& characterName)
{
    // Changes the kept list, not the service's data: the next reply replaces the list. A name that
    // is not in it changes nothing.
    for (TPlayDataCharacter& character : m_characters)
        if (character.name == characterName)
            character.tutorial = false;
}

void TLoginRequestUploader::setTournamentTicketPurchaseState(int state)
{
    m_playSessionData.tournamentTicketPurchaseState = state;
}

void TLoginRequestUploader::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Must come before the move, because the update reads the session that is about to be
    // released. Replacing one session directly with another skips the update.
    if (!session)
        updateCharacterFromGameSession();
    m_gameSession = std::move(session);
}

void TLoginRequestUploader::updateCharacterFromGameSession()
{
    if (!m_gameSession)
        return;
    // The creature is held weakly by the session; the lock keeps it alive until this method
    // returns.
    const std::shared_ptr<creatures::TCreature> player = m_gameSession->getPlayerCreature().lock();
    const std::shared_ptr<game::TPlayerData> playerData = m_gameSession->getPlayerData();
    // Before the world was entered the session knows nothing the list does not.
    if (!player || !playerData)
        return;
    const auto entry = std::find_if(m_characters.begin(), m_characters.end(),
        [&player](const TPlayDataCharacter& character) { return character.name == player->getName(); });
    // The list may have been emptied by a later reply, and then there is no entry to refresh.
    if (entry == m_characters.end())
        return;
    const std::shared_ptr<appearances::TOutfitAppearanceInstance> outfit = player->getOutfitInstance();
    // A missing outfit or one of another kind makes the cast yield null; the entry then keeps its
    // old look while level, vocation and playtimes are still updated.
    if (const auto* customizable
        = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(outfit.get())) {
        const appearances::TOutfitConfiguration look = customizable->getOutfitConfiguration();
        entry->outfitId = customizable->getAppearanceType().id;
        entry->headColor = look.headColor;
        entry->torsoColor = look.torsoColor;
        entry->legsColor = look.legsColor;
        entry->detailColor = look.detailColor;
        entry->firstAddon = look.firstAddOn;
        entry->secondAddon = look.secondAddOn;
    }
    entry->level = playerData->getLevel();
    // The basic data's sixth flag tells whether the vocation is promoted.
    entry->vocation = ::shared::getVocationDisplayName(playerData->isBasicDataFlag6Set(), playerData->getVocation());
    entry->remainingDailyTournamentPlaytime = playerData->getDailyRemainingTournamentPlaytime().count();
    entry->remainingEntireTournamentPlaytime = playerData->getEntireRemainingTournamentPlaytime().count();
    // State 2 (the character has no daily reward) stays; otherwise the session's wall tells whether one waits.
    if (entry->dailyRewardState != 2)
        if (const auto dailyReward = m_gameSession->getDailyRewardStorage())
            entry->dailyRewardState = dailyReward->isDailyRewardReadyToPickUp() ? 1 : 0;
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    // Cleared for every outcome, so after a failed login or an e-mail code answer the getters
    // return empty lists and a default play session. The survey, the payments and the notices are
    // replaced by a successful login alone.
    m_characters.clear();
    m_worlds.clear();
    m_playSessionData = TPlaySessionData();
    m_lastReplyTime = m_clock->currentDateTime().toSecsSinceEpoch();
    // A reply that is not a JSON object gives an empty object here, so the code below needs no
    // check of its own.
    const QJsonObject reply = ReplyFromServerJD.object();
    if (!UploadSuccessful) {
        reportFailure(reply);
        return;
    }
    bool emailCodeSent = false;
    // Has to be asked before the login is taken: this reply also counts as a successful upload and
    // would otherwise be stored as a login without a failure. emailCodeSent carries the answer
    // itself.
    if (m_helper->readEMailCodeRequestSuccessful(reply, emailCodeSent)) {
        qInfo("Login web service: e-mail code request answered, code sent: %s", emailCodeSent ? "yes" : "no");
        emit emailCodeRequestSuccessful(emailCodeSent);
        return;
    }
    takeSuccessfulLogin(reply);
}

void TLoginRequestUploader::takeSuccessfulLogin(const QJsonObject& reply)
{
    m_helper->parsePlayData(reply, m_characters, m_worlds);
    m_helper->parseSession(reply, m_playSessionData);
    // Parsed into a local first, so a reply without a survey cannot leave a half-filled invitation
    // behind.
    TSurveyInvitation invitation;
    if (m_helper->parseSurvey(reply, invitation))
        m_surveyInvitation = invitation;
    else
        m_surveyInvitation.reset();
    // Emptied before parsing, so no payment of an earlier login can remain.
    m_duePayments.clear();
    m_helper->parseCharacterTradePayments(reply, m_duePayments);
    m_returnerNotification = m_helper->hasReturnerNotification(reply);
    // checkImportantBalancingMessage can set this flag but not clear it, so it is reset first.
    m_showImportantBalancingMessage = false;
    checkImportantBalancingMessage();
    qInfo("Login web service: logged in with %zu characters on %zu worlds", m_characters.size(), m_worlds.size());
    // Comes last, so that a receiver that calls the getters from its slot finds the state of this
    // login complete.
    emit loginSuccessful(m_characters, m_worlds, m_playSessionData);
}

void TLoginRequestUploader::reportFailure(const QJsonObject& reply)
{
    const int code = getLastErrorCode();
    qWarning("Login web service: login failed with code %d: %s", code, qUtf8Printable(getLastErrorMessage()));
    switch (code) {
    case tokenRequiredErrorCode:
        emit loginFailedDueToMissingTwoFactorToken();
        break;
    case emailCodeRequiredErrorCode:
        // Read before the signal goes out, so that shouldShowResendButton already answers for this
        // reply.
        m_helper->readShowResendButton(reply, m_showResendButton);
        emit loginFailedDueToMissingEMailLoginCode();
        break;
    case tooManyEMailCodeRequestsErrorCode:
        emit tooManyEmailCodeRequests();
        break;
    case emailCodeRequestedRecentlyErrorCode:
        emit alreadyRequestedEMailCodeRecently();
        break;
    // This code is not among the service's codes above; it comes from the base class.
    case invalidReplyErrorCode:
        emit loginFailedDueToInvalidServerResponse();
        break;
    default:
        // Codes without a signal of their own reach the player through the message text.
        emit loginFailed(getLastErrorMessage());
        break;
    }
}

void TLoginRequestUploader::checkImportantBalancingMessage()
{
    if (!m_clientOptions)
        return;
    QFile resource(QString::fromLatin1(balancingMessageResource));
    // A resource that cannot be opened gives empty text, hence an empty object with id 0. No
    // unsigned version is below 0, so no message is shown in that case.
    const QByteArray text = resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
    const QJsonObject message = QJsonDocument::fromJson(text).object();
    const int id = message.value("id").toInt();
    const int changedAt = message.value("dateOfCurrentChanges").toInt();
    const auto now = static_cast<uint32_t>(m_clock->currentDateTime().toSecsSinceEpoch());
    // Unsigned on purpose of the range check below: with now at 1000 and changes dated 1010 the
    // result wraps to 4294967286, far above the limit of 2419200 seconds, so a message dated in
    // the future is not shown yet.
    const uint32_t sinceChanges = now - static_cast<uint32_t>(changedAt);
    const auto acknowledgedVersion
        = static_cast<uint32_t>(m_clientOptions->getIntOption(config::EClientOption::EmergencyDialogVersion));
    // The last second of the 28 days still counts. With version 3 acknowledged, id 3 stays hidden
    // and id 4 is shown.
    if (sinceChanges <= balancingMessageShownForSeconds && acknowledgedVersion < static_cast<uint32_t>(id))
        m_showImportantBalancingMessage = true;
}

} // namespace quarn::authentication
