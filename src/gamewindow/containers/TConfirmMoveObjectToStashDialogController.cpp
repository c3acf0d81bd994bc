/*
 * Holds one game action back until the player answers. handleGameAction takes the action out of
 * the question and shows the dialog; yes marks it as confirmed and publishes it, no just closes.
 * Both answers end in close, which drops the held action.
 */
#include "gamewindow/containers/TConfirmMoveObjectToStashDialogController.h"

#include "config/TClientOptions.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/TGameActionStashStowContainerContent.h"

#include <QUrl>

namespace quarn::gamewindow {

namespace {

const QUrl confirmDialogUrl(QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml"));

} // namespace

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_options(std::move(options))
{
}

bool TConfirmMoveObjectToStashDialogController::showThisDialogAgain() const
{
    // Without options the result is false.
    return m_options && m_options->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent);
}

void TConfirmMoveObjectToStashDialogController::createQmlItem() { createQmlItemFromUrl(confirmDialogUrl); }

void TConfirmMoveObjectToStashDialogController::close()
{
    // Cleared on closing, so that a later yes finds nothing left to send.
    m_pendingAction.reset();
    TDialogControllerBase::close();
}

void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Any other type of action fails this cast and is ignored.
    const auto question = std::dynamic_pointer_cast<input::TGameActionShowConfirmMoveObjectToStashDialog>(pGameAction);
    if (!question)
        return;
    // A second question replaces the action held for the first, which is then not sent.
    m_pendingAction = question->getGameAction();
    showDialog();
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    createQmlItem();
    show();
}

void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    // The choice is stored on yes only; no leaves the option as it was.
    if (m_options)
        m_options->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, ShowDialogAgain);
    // Casting an empty pointer gives an empty pointer, so both casts are harmless when no action
    // is held.
    if (const auto move = std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_pendingAction))
        move->setConfirmed(true);
    if (const auto stow = std::dynamic_pointer_cast<input::TGameActionStashStowContainerContent>(m_pendingAction))
        stow->setConfirmed(true);
    if (m_pendingAction)
        emit publishGameAction(m_pendingAction);
    // Must follow the emit, because it empties m_pendingAction.
    close();
}

void TConfirmMoveObjectToStashDialogController::onNoClicked() { close(); }

} // namespace quarn::gamewindow
