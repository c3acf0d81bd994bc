/*
 * Turns an inspect action into a request to the server and shows the answer in a dialog.
 * handleGameAction first connects to the answer signal, then requestInspection picks the protocol
 * handler to ask; the reply arrives later and reaches showDialog, which wraps each record in an
 * entry object for QML. showDialog, closeDialog and okButtonClicked all go through close, which
 * ends the listening, so one request opens the dialog at most once.
 */
#include "gamewindow/inspection/TInspectObjectDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionInspectObject.h"
#include "input/TLocationNpcTradeGameActionContext.h"
#include "input/TLocationPlayerTradeGameActionContext.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <QUrl>

namespace quarn::gamewindow {

TInspectObjectDialogController::TInspectObjectDialogController(
    std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController() = default;

void TInspectObjectDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // A null session is accepted and makes handleGameAction ignore whatever comes in.
    m_session = std::move(session);
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type check is what makes the static_cast to TGameActionInspectObject below valid. An
    // action of another type leaves an open dialog and a pending answer untouched.
    if (!m_session || !pGameAction || pGameAction->getType() != 11)
        return;
    const auto handler = m_session->getGameProtocolMessageHandler();
    // A second inspection before the first answer replaces the listener; with both kept, one
    // answer would run showDialog twice.
    m_connections.disconnectAll();
    // The connection is made before the request goes out, so the answer cannot arrive unheard.
    // With `this` as context object, Qt drops it when the controller is destroyed.
    if (handler)
        m_connections.addConnection(connect(handler.get(), &game::TGameProtocolMessageHandler::inspectObjectDataReceived,
            this, [this](std::vector<TInspectObjectData> list, game::EInspectionListWindow window) {
                // The cyclopedia's item information asks for its own lists.
                if (window == game::EInspectionListWindow::Inspect)
                    showDialog(std::move(list));
            }));
    requestInspection(static_cast<const input::TGameActionInspectObject&>(*pGameAction).getLocationContext());
}

void TInspectObjectDialogController::requestInspection(const std::shared_ptr<input::IGameActionContext>& context)
{
    if (!context)
        return;
    // The kind decides which class the context is cast to, so a case must name the kind that its
    // class reports.
    switch (context->getKind()) {
    // Objects in a trade window are asked about through the trade's own handlers.
    case input::GAME_ACTION_CONTEXT_NPC_TRADE:
        if (const auto handler = m_session->getNPCTradeProtocolMessageHandler())
            handler->inspectTraderObject(
                static_cast<const input::TLocationNpcTradeGameActionContext&>(*context).getObject());
        return;
    case input::GAME_ACTION_CONTEXT_PLAYER_TRADE:
        if (const auto handler = m_session->getPlayerTradeProtocolMessageHandler()) {
            const auto& place = static_cast<const input::TLocationPlayerTradeGameActionContext&>(*context);
            // Only the two sides exist; the context is made by the trade widget.
            if (place.getSide() == 0 || place.getSide() == 1)
                handler->inspectTradeObject(place.getIndex(), place.getSide());
        }
        return;
    default:
        if (const auto handler = m_session->getGameProtocolMessageHandler())
            handler->requestObjectInspection(context);
    }
}

void TInspectObjectDialogController::showDialog(std::vector<TInspectObjectData> InspectObjectList)
{
    // close removes the previous entries and also the listener of handleGameAction. The new list
    // is complete before the item is created, so the QML finds its entries on the first read.
    close();
    for (const TInspectObjectData& data : InspectObjectList)
        m_list.push_back(new TInspectObjectQMLData(data, this));
    emit inspectObjectListChanged();
    createQmlItem();
    show();
}

void TInspectObjectDialogController::close()
{
    m_connections.disconnectAll();
    clearList();
    TDialogControllerBase::close();
}

void TInspectObjectDialogController::clearList()
{
    // The member is emptied and the change signalled while the old entries still exist. Deleting
    // them first would let inspectObjectList hand out freed pointers.
    const std::vector<TInspectObjectQMLData*> old = std::move(m_list);
    m_list.clear();
    emit inspectObjectListChanged();
    qDeleteAll(old);
}

void TInspectObjectDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

void TInspectObjectDialogController::closeDialog()
{
    close();
}

void TInspectObjectDialogController::okButtonClicked()
{
    close();
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString text;
    // Without entries the text stays empty and the action is still published.
    for (const TInspectObjectQMLData* entry : m_list)
        text += entry->getClipboardReadyText();
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(text));
}

QList<QObject*> TInspectObjectDialogController::inspectObjectList() const
{
    // The controller keeps ownership; the pointers hold only until the next clearList.
    return QList<QObject*>(m_list.begin(), m_list.end());
}

bool TInspectObjectDialogController::clientSettingSmoothFiltering() const
{
    // Missing options count as off. The property is CONSTANT, so QML is not told when the option
    // changes.
    return m_clientOptions && m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode) == 1;
}

} // namespace quarn::gamewindow
