/*
 * Shows the memorial whenever the session's protocol handler requests it. Each request closes an
 * open dialog, stores the data and builds a new QML item from it.
 */
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"

#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"

#include <QUrl>

namespace quarn::gamewindow {

TOutfitMemorialDialogController::TOutfitMemorialDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TOutfitMemorialDialogController::~TOutfitMemorialDialogController() = default;

void TOutfitMemorialDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/OutfitMemorialDialog.qml")));
}

void TOutfitMemorialDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    close();
    // The old handler must be cut off before the session is replaced, or its requests could still
    // open this dialog.
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto handler = m_session->getGameProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &game::TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog, this,
                &TOutfitMemorialDialogController::showOutfitMemorialDialog));
}

void TOutfitMemorialDialogController::showOutfitMemorialDialog(game::TOutfitMemorialData OutfitMemorialData)
{
    close();
    // Stored before the item exists: the properties are CONSTANT, so QML does not hear of later
    // changes.
    m_data = std::move(OutfitMemorialData);
    createQmlItem();
    show();
}

void TOutfitMemorialDialogController::requestClose()
{
    close();
}

} // namespace quarn::gamewindow
