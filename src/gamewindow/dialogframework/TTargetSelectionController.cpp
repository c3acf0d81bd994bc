/*
 * Turns action 77 into a running target selection and announces its end as action 79. While a
 * selection runs, an event filter on the whole application catches the input and the shared mouse
 * cursor controller is in crosshair mode. The filter signals the end, and the finish step takes
 * both back before it publishes. One flag tells start, finish and destruction whether a selection
 * is running.
 */
#include "gamewindow/dialogframework/TTargetSelectionController.h"

#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/dialogframework/TTargetSelectionEventFilter.h"
#include "input/TGameActionSimple.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>

namespace quarn::gamewindow {

namespace {
constexpr int32_t startTargetSelectionType = 77;
constexpr int32_t targetSelectionEndedType = 79;
} // namespace

TTargetSelectionController::TTargetSelectionController(QQuickItem* gameWindowItem)
    : QObject(gameWindowItem)
    , m_eventFilter(new TTargetSelectionEventFilter(gameWindowItem, this))
{
    // Queued, so the filter is not removed while it still handles the ending event, and a picked
    // target is told before the end is announced.
    connect(m_eventFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
        &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    if (m_selecting && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_eventFilter);
}

void TTargetSelectionController::startTargetSelection()
{
    setCrosshair(true);
    m_eventFilter->setPendingButtons(QGuiApplication::mouseButtons());
    // A restart during a selection only refreshes the held buttons; the filter is already in
    // place.
    if (!m_selecting)
        QCoreApplication::instance()->installEventFilter(m_eventFilter);
    m_selecting = true;
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != startTargetSelectionType)
        return;
    const auto& dialogs = TDialogStackController::instance();
    if (dialogs && !dialogs->isEmpty()) {
        // Set only to pass the guard of the finish step, so that a 77 refused because of an open
        // dialog is still answered by a 79.
        m_selecting = true;
        onTargetSelectionFinished();
        return;
    }
    startTargetSelection();
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    // Several releases may arrive before the queued end does; the selection ends once.
    if (!m_selecting)
        return;
    // Cleared before publishing, so a listener that starts the next selection from within the
    // signal does not have its flag overwritten.
    m_selecting = false;
    setCrosshair(false);
    QCoreApplication::instance()->removeEventFilter(m_eventFilter);
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(targetSelectionEndedType));
}

void TTargetSelectionController::setCrosshair(bool enabled)
{
    if (const auto& cursor = TMouseCursorController::instance()) {
        cursor->setCrosshairMode(enabled);
        cursor->updateCursor();
    }
}

} // namespace quarn::gamewindow
