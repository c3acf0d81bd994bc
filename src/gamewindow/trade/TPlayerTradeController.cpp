/*
 * Mirrors the two offers of a trade storage as lists of QML objects and passes the player's
 * decisions on to the protocol handler. A change signal from the storage leads to a full rebuild
 * of the list for that side, followed by the signal that makes QML read list and name again. A
 * slot's index in the list is also its index in the storage's offer, and look and inspect use it
 * to address the object. Accepting leaves the widget open here, while each way of closing it goes
 * through rejectTrade().
 */
#include "gamewindow/trade/TPlayerTradeController.h"

#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/trade/TPlayerTradeObject.h"
#include "input/TGameActionInspectObject.h"
#include "input/TLocationPlayerTradeGameActionContext.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

// Both numbers leave this code, through lookAtTradeObject() and the inspect action's location, so
// they cannot be renumbered here alone.
constexpr int32_t ownSide = 0;
constexpr int32_t counterOfferSide = 1;

// Deletes the list's objects and makes one per object of the offer.
void rebuild(QList<trade::TPlayerTradeObject*>& list, const trade::TPlayerTradeObjects& objects)
{
    // The entries are made without a parent, so the list is their only owner and has to delete
    // them. clear() must follow, because qDeleteAll leaves the dangling pointers in the list.
    qDeleteAll(list);
    list.clear();
    for (size_t index = 0; index < objects.size(); ++index) {
        auto* entry = new trade::TPlayerTradeObject();
        entry->setSlotId(static_cast<int32_t>(index));
        // An empty pointer in the offer still gets an entry, which keeps the later slots in step
        // with the storage: for three objects the ids are 0, 1 and 2.
        entry->setObject(objects[index]);
        list.append(entry);
    }
}

QList<QObject*> asObjects(const QList<trade::TPlayerTradeObject*>& list)
{
    // A list of derived pointers does not convert to a list of QObject pointers, hence the copy
    // element by element. Only pointers are copied; the controller still owns the objects.
    return QList<QObject*>(list.begin(), list.end());
}

} // namespace

const QUrl TPlayerTradeController::defaultQmlFile(QStringLiteral("qrc:/qml/playertrade.qml"));

TPlayerTradeController::TPlayerTradeController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TPlayerTradeController::~TPlayerTradeController()
{
    clearLists();
}

void TPlayerTradeController::clearLists()
{
    // Both lists are emptied before the first signal goes out, so a getter called in response
    // finds an empty list and no deleted objects.
    qDeleteAll(m_ownOffer);
    m_ownOffer.clear();
    qDeleteAll(m_counterOffer);
    m_counterOffer.clear();
    emit ownOfferChanged();
    emit counterOfferChanged();
}

void TPlayerTradeController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The argument is moved from here; the lines below have to ask gameSession() instead.
    adoptGameSession(std::move(pGameSession));
    // Done before the check for a storage, so that without a session the widget shows no objects
    // of the previous one.
    clearLists();
    const auto storage = gameSession() ? gameSession()->getPlayerTradeStorage() : nullptr;
    if (!storage)
        return;
    sessionConnections().addConnection(connect(
        storage.get(), &trade::TPlayerTradeStorage::ownOfferChanged, this, &TPlayerTradeController::onOwnOfferChanged));
    sessionConnections().addConnection(connect(storage.get(), &trade::TPlayerTradeStorage::counterOfferChanged, this,
        &TPlayerTradeController::onCounterOfferChanged));
    // The signals report only later changes, so what the storage already holds has to be fetched
    // once by hand.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

void TPlayerTradeController::onOwnOfferChanged()
{
    const auto storage = gameSession() ? gameSession()->getPlayerTradeStorage() : nullptr;
    if (!storage)
        return;
    rebuild(m_ownOffer, storage->getOwnOffer());
    emit ownOfferChanged();
}

void TPlayerTradeController::onCounterOfferChanged()
{
    const auto storage = gameSession() ? gameSession()->getPlayerTradeStorage() : nullptr;
    if (!storage)
        return;
    rebuild(m_counterOffer, storage->getCounterOffer());
    emit counterOfferChanged();
}

QString TPlayerTradeController::ownName() const
{
    const auto storage = gameSession() ? gameSession()->getPlayerTradeStorage() : nullptr;
    // The name has no signal of its own: QML reads it again with ownOfferChanged, and shows the
    // placeholder text while there is no storage.
    return storage ? storage->getOwnName() : qtTrId("dummy_unknown");
}

QList<QObject*> TPlayerTradeController::ownOffer() const
{
    return asObjects(m_ownOffer);
}

QString TPlayerTradeController::tradePartnerName() const
{
    const auto storage = gameSession() ? gameSession()->getPlayerTradeStorage() : nullptr;
    return storage ? storage->getTradePartnerName() : qtTrId("dummy_unknown");
}

QList<QObject*> TPlayerTradeController::counterOffer() const
{
    return asObjects(m_counterOffer);
}

void TPlayerTradeController::acceptTrade()
{
    if (const auto handler = gameSession() ? gameSession()->getPlayerTradeProtocolMessageHandler() : nullptr)
        handler->acceptTrade();
}

void TPlayerTradeController::rejectTrade()
{
    if (const auto handler = gameSession() ? gameSession()->getPlayerTradeProtocolMessageHandler() : nullptr)
        handler->rejectTrade();
    // Sent even when there is no handler, so the widget can be closed without a session.
    emit widgetClosed();
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

const QList<trade::TPlayerTradeObject*>& TPlayerTradeController::side(int32_t side) const
{
    // Every value other than ownSide selects the counter offer.
    return side == ownSide ? m_ownOffer : m_counterOffer;
}

// The parameter is not called side, since that would hide the method side() used for the range
// check.
void TPlayerTradeController::look(int slotIndex, int32_t tradeSide)
{
    const auto handler = gameSession() ? gameSession()->getPlayerTradeProtocolMessageHandler() : nullptr;
    // The check for negative values must precede the cast, which would turn -1 into 4294967295.
    // With three objects, 0 to 2 pass; other indices are ignored.
    if (handler && slotIndex >= 0 && slotIndex < side(tradeSide).size())
        handler->lookAtTradeObject(static_cast<uint32_t>(slotIndex), tradeSide);
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    look(SlotIndex, ownSide);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    look(SlotIndex, counterOfferSide);
}

void TPlayerTradeController::showContextMenu(int slotIndex, int32_t tradeSide)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    // The menu is one shared instance, so entries from its previous use would otherwise still be
    // there.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("context_look"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, slotIndex, tradeSide] { look(slotIndex, tradeSide); });
    connect(menu->addEntry(qtTrId("context_inspect_object"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, slotIndex, tradeSide] {
            // Checked when the entry is triggered, because the offer may change while the menu is
            // open. If it shrinks from three objects to two, an entry opened for slot 2 does
            // nothing; look() makes the same check itself.
            if (slotIndex >= 0 && slotIndex < side(tradeSide).size())
                emit publishGameAction(std::make_shared<input::TGameActionInspectObject>(
                    std::make_shared<input::TLocationPlayerTradeGameActionContext>(
                        static_cast<uint32_t>(slotIndex), tradeSide)));
        });
    menu->showAtCursor();
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, ownSide);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, counterOfferSide);
}

} // namespace quarn::gamewindow
