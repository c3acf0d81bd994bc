/*
 * Carries a game action from the item where a drag starts to the place where it is dropped.
 * startDrag stores the action and installs an application-wide event filter, whose signals then
 * move the icon, record the modifier keys and end the drag. The drop target fetches the action
 * with takeDragPayload or takeDroppedMove, which empties the store. Ending the drag undoes the
 * filter, crosshair and icon but leaves the action in place.
 */
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceType.h"
#include "config/TClientOptions.h"
#include "gamewindow/draganddrop/ObjectContextIdentity.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropControllerEventFilter.h"
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"
#include "input/ContextMenuTemplates.h"
#include "input/TGameActionMoveObject.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace quarn::gamewindow {

namespace {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

constexpr int32_t moveObjectAction = 39;

// The dragged picture sits beside the pointer, not under it.
constexpr QPointF dragIconOffset { 10, 10 };

// The cursor controller may not exist, in which case the drag goes on without a crosshair.
void setCrosshair(bool enabled)
{
    if (const auto cursor = TMouseCursorController::instance()) {
        cursor->setCrosshairMode(enabled);
        cursor->updateCursor();
    }
}

} // namespace

TDragAndDropController::TDragAndDropController(QQuickItem* gameWindowItem, QQuickItem* dragIconItem,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QObject* parent)
    : QObject(parent)
    , m_eventFilter(new TDragAndDropControllerEventFilter(gameWindowItem, this))
    , m_gameWindowItem(gameWindowItem)
    , m_dragIconItem(dragIconItem)
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
{
    // The filter is a child of this controller and reports through these three signals; it is
    // created once and reused for each drag.
    connect(m_eventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
        &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_eventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
        &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_eventFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
        &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    // The application object may already be gone at shutdown, so it is checked before the filter
    // is removed. The filter itself is deleted later, as a child object.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_eventFilter);
}

TDragAndDropController* TDragAndDropController::getDragAndDropController(QQmlContext* context)
{
    if (!context)
        return nullptr;
    // Gives null when the context has no such property or it holds an object of another class, so
    // callers must check the result.
    return qobject_cast<TDragAndDropController*>(
        context->contextProperty(QStringLiteral("quarnDragAndDropController")).value<QObject*>());
}

void TDragAndDropController::startDrag(QObject* source, std::shared_ptr<input::IGameAction> payload)
{
    // The payload is stored first because updateDragIcon builds the picture from it.
    m_dragPayload = std::move(payload);
    // Null when the source isn't a QQuickItem; the drag still runs, and releaseSourceItem then has
    // nothing to release.
    m_sourceItem = qobject_cast<QQuickItem*>(source);
    updateDragIcon();
    QCoreApplication::instance()->installEventFilter(m_eventFilter);
    setCrosshair(true);
}

// Finds the controller through the root context of the object's engine; an object without an
// engine, or a null one, gives null.
TDragAndDropController* TDragAndDropController::ofQmlObject(const QObject* qmlObject)
{
    QQmlEngine* engine = qmlObject ? qmlEngine(qmlObject) : nullptr;
    return engine ? getDragAndDropController(engine->rootContext()) : nullptr;
}

void TDragAndDropController::startDragOfMoveIn(
    QObject* source, const std::vector<std::shared_ptr<input::IGameAction>>& offered)
{
    auto move = input::findGameActionByType(offered, moveObjectAction);
    // The type number alone isn't enough: the action must also be a TGameActionMoveObject. Without
    // such a move among the offered actions no drag starts.
    if (std::dynamic_pointer_cast<input::TGameActionMoveObject>(move))
        startDrag(source, std::move(move));
}

// Hands the payload over once: the move empties the stored pointer, so a second call gives null
// until the next startDrag.
std::shared_ptr<input::IGameAction> TDragAndDropController::takeDragPayload()
{
    releaseSourceItem();
    return std::move(m_dragPayload);
}

// Turns the dragged move into the one to perform. redirect receives the dragged move and returns
// the move for the drop place, or null to refuse it. The payload is used up in either case, even
// when it turns out not to be a move.
std::shared_ptr<input::IGameAction> TDragAndDropController::takeDroppedMove(
    const std::function<std::shared_ptr<input::TGameActionMoveObject>(const input::TGameActionMoveObject&)>& redirect,
    const config::TClientOptions& options)
{
    const auto dragged = std::dynamic_pointer_cast<input::TGameActionMoveObject>(takeDragPayload());
    const auto move = dragged ? redirect(*dragged) : nullptr;
    // The modifier keys come from onDragAndDropConfirmed, so that signal must arrive before this
    // call for the keys of the current drop to count.
    return move ? resolveStackMoveAction(
               move, m_dropModifiers, options.getBoolOption(config::EClientOption::DragAndDropDefaultActionIsMoveAll))
                : nullptr;
}

void TDragAndDropController::updateDragIcon()
{
    // Clears the previous picture first, so a payload that isn't a move of an object leaves the
    // icon without an instance instead of showing the last object.
    m_dragIconInstance.reset();
    const auto* move = dynamic_cast<const input::TGameActionMoveObject*>(m_dragPayload.get());
    const auto* object = move
        ? dynamic_cast<const input::TObjectApperanceTypeGameActionContext*>(move->getObjectContext().get())
        : nullptr;
    if (object && m_appearanceInstanceFactory) {
        // The context doesn't tell whether the type is stackable, so the appearance type is asked.
        const bool cumulative = m_appearanceInstanceFactory
                                    ->getAppearanceType(appearances::EAppearanceKind::OBJECT, object->getTypeId())
                                    .cumulative;
        m_dragIconInstance = m_appearanceInstanceFactory->createObjectInstance(objectIdentityOfContext(*object, cumulative));
    }
    setDragIconProperties();
    if (m_dragIconItem)
        m_dragIconItem->setVisible(true);
}

// Copies the current instance into the icon item's properties. It also serves to clear them:
// without an instance the type id becomes 0.
void TDragAndDropController::setDragIconProperties()
{
    if (!m_dragIconItem)
        return;
    m_dragIconItem->setProperty(
        "typeid", m_dragIconInstance ? uint(m_dragIconInstance->getAppearanceType().id) : 0u);
    m_dragIconItem->setProperty("cumulativeCount", int(TObjectInfo::getQmlCumulativeCount(m_dragIconInstance)));
    m_dragIconItem->setProperty(
        "liquidType", QVariant::fromValue(int(TObjectInfo::getQmlLiquidType(m_dragIconInstance))));
    m_dragIconItem->setProperty(
        "hookDirection", QVariant::fromValue(int(TObjectInfo::getQmlHookDirection(m_dragIconInstance))));
    m_dragIconItem->setProperty("upgradeTier", int(TObjectInfo::getQmlUpgradeTier(m_dragIconInstance)));
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (!m_dragIconItem || !m_gameWindowItem || !m_gameWindowItem->window())
        return;
    // Converts the pointer from screen to window to the icon's parent, because an item's position
    // is relative to its parent. With the window at (100, 50) and an unscaled parent at (20, 0) in
    // it, a pointer at (400, 250) becomes (300, 200), then (280, 200), and the icon goes to (290,
    // 210).
    const QPointF inWindow = m_gameWindowItem->window()->mapFromGlobal(QCursor::pos());
    const QPointF inParent = m_dragIconItem->parentItem()
        ? m_dragIconItem->parentItem()->mapFromScene(inWindow)
        : inWindow;
    m_dragIconItem->setPosition(inParent + dragIconOffset);
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    m_dropModifiers = KeyboardModifiers;
}

// Takes back what startDrag set up. The payload is left for the drop target to fetch.
void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    QCoreApplication::instance()->removeEventFilter(m_eventFilter);
    setCrosshair(false);
    releaseSourceItem();
    m_dragIconInstance.reset();
    // Runs after the instance is reset, so the hidden icon doesn't keep the last object's
    // properties.
    setDragIconProperties();
    if (m_dragIconItem)
        m_dragIconItem->setVisible(false);
}

// Frees the mouse from the item where the drag began. Both takeDragPayload and the end of the drag
// call it; whichever comes second finds no item and does nothing.
void TDragAndDropController::releaseSourceItem()
{
    if (m_sourceItem)
        m_sourceItem->ungrabMouse();
    m_sourceItem.clear();
}

} // namespace quarn::gamewindow
