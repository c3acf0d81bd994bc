/*
 * Opens the blessings dialog when the session's message handler delivers data, and keeps the data
 * object only as long as that dialog. showDialog closes the previous dialog, creates the data and
 * then the item, in that order. Every way of closing ends in close, which drops both the item and
 * the data. The store requests publish a game action and then close the dialog. Session and
 * premium connections are kept apart, so either source can be replaced without touching the other.
 */
#include "gamewindow/blessings/TBlessingsDialogController.h"

#include "game/IGameSession.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TQmlBlessingDialogData.h"
#include "store/TGameActionOpenStore.h"

#include <QQmlEngine>
#include <QUrl>

#include <map>

namespace quarn::gamewindow {

namespace {

const QUrl blessingsDialogUrl(QStringLiteral("qrc:/qml/BlessingsDialog.qml"));

// The store's offer of each blessing that the store sells; the adventurer's blessing is not sold.
const std::map<int, int32_t> blessingStoreOffers { { 2, 12 }, { 4, 4 }, { 8, 5 }, { 16, 6 }, { 32, 7 }, { 64, 8 },
    { 128, 9 }, { 256, 10 } };

} // namespace

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TBlessingsDialogController::~TBlessingsDialogController()
{
    delete m_data;
}

void TBlessingsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closed first, so that no dialog goes on showing the data of the former session. A null
    // session leaves the controller disconnected and idle.
    closeDialog();
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getBlessingsProtocolMessageHandler())
        m_connections.addConnection(
            connect(handler.get(), &game::TBlessingsProtocolMessageHandler::requestBlessingsDialog, this,
                &TBlessingsDialogController::showDialog));
}

void TBlessingsDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TBlessingsDialogController::onPremiumStatusChanged));
}

QObject* TBlessingsDialogController::blessingsData() const
{
    return m_data;
}

bool TBlessingsDialogController::hasPremiumStatus() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

void TBlessingsDialogController::showDialog(game::TBlessingDialogData BlessingDialogData)
{
    // A new answer makes a new item, which reads the new data once.
    closeDialog();
    // Has to exist before the item is created: blessingsData is a CONSTANT property, so an item
    // that read it earlier would keep a null pointer.
    m_data = new game::TQmlBlessingDialogData(std::move(BlessingDialogData), hasPremiumStatus());
    // States that C++ keeps the object, so the garbage collector of the QML engine leaves it
    // alone; close or the destructor deletes it.
    QQmlEngine::setObjectOwnership(m_data, QQmlEngine::CppOwnership);
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
}

void TBlessingsDialogController::close()
{
    destroyQmlItem();
    // Emitted even when no dialog was open, since showDialog and setGameSession pass through here
    // as a first step. Receivers must cope with repeated signals.
    emit dialogClosed();
    // After the item, which the event loop deletes first.
    if (m_data)
        m_data->deleteLater();
    // Cleared at once, although the object lives until the event loop deletes it, so a premium
    // change in between no longer reaches it.
    m_data = nullptr;
}

void TBlessingsDialogController::closeDialog()
{
    close();
}

void TBlessingsDialogController::requestClose()
{
    close();
}

void TBlessingsDialogController::createQmlItem()
{
    createQmlItemFromUrl(blessingsDialogUrl);
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    // Without an open dialog there is nothing to update, as showDialog reads the status afresh.
    if (m_data)
        m_data->setPremium(hasPremiumStatus());
}

void TBlessingsDialogController::requestOpenStoreWithPremiumCategory()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
    close();
}

void TBlessingsDialogController::requestOpenStoreWithBlessingOffer(int BlessingId)
{
    // The id 16 leads to offer 6, for example. An id that is not a key, such as 1, publishes
    // nothing and leaves the dialog open.
    const auto offer = blessingStoreOffers.find(BlessingId);
    if (offer == blessingStoreOffers.end())
        return;
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = offer->second;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
    close();
}

} // namespace quarn::gamewindow
