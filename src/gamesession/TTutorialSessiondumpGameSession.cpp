/*
 * Runs a replay that is steered by a hint document. The base initialize calls the overrides here,
 * which add the effect handler and download the hints while the caller waits; after that the hints
 * processor and the progress handler join the action bus. From then on each replay step goes
 * through the hints processor instead of straight to the player. Tutorial mode is switched on at
 * the end of start and off at the first disconnected signal, which the end of the recording also
 * emits.
 */
#include "gamesession/TTutorialSessiondumpGameSession.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/TGameActionRouter.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "input/TEffectGameActionHandler.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace quarn::game {
namespace {

// User name and password are cut from the address, so that they do not end up in an error text
// that may be shown or logged.
QString hintDocumentFailure(const QUrl& address, const QString& reason)
{
    return QStringLiteral("The tutorial's hint document from %1 cannot be used: %2")
        .arg(address.toDisplayString(QUrl::RemoveUserInfo), reason);
}

} // namespace

TTutorialSessiondumpGameSession::TTutorialSessiondumpGameSession(const TServices& services)
    : TSessiondumpGameSession(services, nullptr)
{
}

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession() = default;

void TTutorialSessiondumpGameSession::initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    // Checked before the replay is built, so that parameters of another kind cost no download.
    const std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> pTutorialMetaInfo
        = requireMetaInfoKind<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    // Runs createGameActionHandlers and createSessiondumpPlayer of this class, so m_pHints is
    // filled when it returns. m_pTutorialMetaInfo is still null during the call, so those
    // overrides must not use it. The character id is set afterwards because the base copies the
    // one from the parameters.
    TSessiondumpGameSession::initialize(pMetaInfo);
    // The tutorial always runs with the configuration of no particular character.
    m_characterId = 0;
    m_pTutorialMetaInfo = pTutorialMetaInfo;

    // Qt calls slots in the order of their connection. Connecting after the base has joined the
    // queue to its handlers lets the tutorial's name and outfit replace the recorded ones.
    connect(m_pProtocolMessageQueue.get(), &protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage, this,
        &TTutorialSessiondumpGameSession::onPlayerDataBasicReceived);
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);

    // Takes the hints as they are now, so this has to follow the base initialize that fetched
    // them.
    m_pHintsProcessor = std::make_shared<tutorial::TSessiondumpHintsProcessor>(m_pHints);
    m_pGameActionRouter->connectHandler(m_pHintsProcessor);
    m_pGameActionRouter->connectPublisher(m_pHintsProcessor);

    m_pProgressUploader = std::make_shared<tutorial::TTutorialProgressUploader>(
        m_pTutorialMetaInfo->tutorialProgressUrl, m_pTutorialMetaInfo->clientSessionId,
        m_pTutorialMetaInfo->characterName, std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    m_pTutorialGameActionHandler = std::make_shared<tutorial::TTutorialSessiondumpGameActionHandler>(
        m_pProgressUploader, m_pTutorialMetaInfo->characterName);
    m_pGameActionRouter->connectHandler(m_pTutorialGameActionHandler);
    m_pGameActionRouter->connectPublisher(m_pTutorialGameActionHandler);
}

void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    // The effect storage must exist by now; the base initialize creates the storages before it
    // calls this method.
    m_pEffectGameActionHandler
        = std::make_shared<effects::TEffectGameActionHandler>(m_pEffectStorage, m_services.appearanceInstanceFactory);
    m_pGameActionRouter->connectHandler(m_pEffectGameActionHandler);
}

void TTutorialSessiondumpGameSession::start()
{
    TSessiondumpGameSession::start();
    // Follows the base start, so the character's configuration is already loaded when the
    // interface changes mode.
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
}

void TTutorialSessiondumpGameSession::createSessiondumpPlayer(
    const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    TSessiondumpGameSession::createSessiondumpPlayer(pMetaInfo);
    // A failure here throws out through initialize, before anything has been played.
    m_pHints = fetchHints(pMetaInfo->hintsUrl);
}

// Turns the asynchronous download into a blocking call with a local event loop. Three things end
// the wait: the reply finishes, the deadline passes or the size limit is exceeded. The checks
// after the loop find out which it was, and each failure becomes a std::runtime_error with the
// address and the reason.
std::shared_ptr<tutorial::TSessiondumpHints> TTutorialSessiondumpGameSession::fetchHints(const QUrl& address) const
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire 5 % early, and the error names the time-out as waited in full.
    deadline.setTimerType(Qt::PreciseTimer);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool tooLarge = false;
    // The limit itself is still accepted; one byte more is refused. A reply without a declared
    // length converts to 0 here and passes, which leaves the check to the progress signal.
    const auto refuseAbove = [&](qint64 bytes) {
        if (bytes <= tutorial::TSessiondumpHints::maximumDocumentBytes)
            return;
        tooLarge = true;
        loop.quit();
    };
    // A declared length refuses the document before its body comes; a body without one when it grows too large.
    connect(reply, &QNetworkReply::metaDataChanged, &loop,
        [&] { refuseAbove(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    // Qt reports a total of -1 when the length is unknown. 500 bytes received with total -1 are
    // judged as 500, and 500 received of 2000 as 2000.
    connect(reply, &QNetworkReply::downloadProgress, &loop,
        [&](qint64 received, qint64 total) { refuseAbove(std::max(received, total)); });
    // The reply is tested before the loop is entered, because a finished signal that has already
    // gone out would not end the loop, and the wait would last until the deadline.
    deadline.start(m_hintDocumentTimeout);
    // The rest of the client keeps running meanwhile, but the player's input waits.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The network manager is the reply's parent and would delete it as well. Declared later, this
    // pointer goes first, and a deleted child leaves its parent's list, so the reply is deleted
    // once.
    const std::unique_ptr<QNetworkReply> ownedReply(reply);

    // Tested before the time-out, since a download broken off for its size is unfinished too and
    // would be reported as late. The buffered bytes are counted again for a reply that finished
    // without passing through the loop.
    if (tooLarge || reply->bytesAvailable() > tutorial::TSessiondumpHints::maximumDocumentBytes) {
        reply->abort();
        throw std::runtime_error(hintDocumentFailure(address,
            QStringLiteral("larger than %1 bytes").arg(tutorial::TSessiondumpHints::maximumDocumentBytes))
                                     .toStdString());
    }
    if (!reply->isFinished()) {
        reply->abort();
        throw std::runtime_error(
            hintDocumentFailure(address, QStringLiteral("no reply within %1 ms").arg(m_hintDocumentTimeout.count()))
                .toStdString());
    }
    // A reply that did not come over HTTP has no status and skips this test. It precedes the
    // general error because Qt reports a 404 as an error too, and here the message names the
    // number.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        throw std::runtime_error(
            hintDocumentFailure(address, QStringLiteral("the server answered with HTTP status %1").arg(status.toInt()))
                .toStdString());
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(hintDocumentFailure(address, reply->errorString()).toStdString());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw std::runtime_error(
            hintDocumentFailure(address, QStringLiteral("not JSON (%1)").arg(parseError.errorString())).toStdString());
    // A document such as [1] parses without error but is an array, so it is refused here.
    if (!document.isObject())
        throw std::runtime_error(hintDocumentFailure(address, QStringLiteral("not a JSON object")).toStdString());
    // Only the refusal of the document's content is reworded, so that the message gains the
    // address; other exceptions pass through unchanged.
    try {
        return std::make_shared<tutorial::TSessiondumpHints>(document);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(hintDocumentFailure(address, QString::fromUtf8(error.what())).toStdString());
    }
}

void TTutorialSessiondumpGameSession::processReplayStep()
{
    // The player is handed over instead of being stepped here, because the hints decide how far
    // playback may go.
    m_pHintsProcessor->update(*m_pSessiondumpPlayer);
}

void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    emit disconnected();
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    if (m_tutorialModeLeft)
        return;
    // Set before the action is handled, so that a further disconnected signal raised during the
    // handling returns at once.
    m_tutorialModeLeft = true;
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
}

void TTutorialSessiondumpGameSession::onPlayerDataBasicReceived(
    const protobuf::protocol::GameserverMessagePlayerDataBasic&)
{
    const std::shared_ptr<creatures::TCreature> player = m_pCreatureStorage->getPlayerCreature();
    // Without a player creature there is nothing to rename; the recorded look then stays until
    // another such message arrives.
    if (!player)
        return;
    player->setName(m_pTutorialMetaInfo->characterName);
    // The hints supply the outfit, chosen by the new character's sex. The message's own content is
    // not used.
    player->setOutfitInstance(m_pHints->getOutfit(m_pTutorialMetaInfo->isMale, m_services.appearanceInstanceFactory));
}

} // namespace quarn::game
