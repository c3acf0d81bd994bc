/*
 * Holds a text back in m_pendingText while a yes/no dialog is open. A matching game action fills
 * the member and opens the dialog; "yes" publishes a new action of the trusted kind with that
 * text, and both answers empty the member again.
 */
#include "gamewindow/hud/TLinkCopyWarningDialogController.h"

#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"

namespace quarn::gamewindow {

namespace {

constexpr int confirmCopyActionType = 143;

} // namespace

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine* engine, QQuickItem* parentItem)
    : QObject(nullptr)
    , m_dialog(engine, parentItem, nullptr)
{
    m_dialog.closeOnButtonClick = true;
    connect(&m_dialog, &TMessageDialogController::buttonClicked, this,
        [this](TMessageDialogButton::EMessageDialogButtonIdentifier identifier, bool) { onButtonClicked(identifier); });
}

TLinkCopyWarningDialogController::~TLinkCopyWarningDialogController() = default;

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != confirmCopyActionType)
        return;
    // The type number alone does not give access to the text, so the object must also be of the
    // matching class; otherwise no dialog opens.
    const auto* copy = dynamic_cast<const input::TGameActionCopyTextToClipboard*>(pGameAction.get());
    if (!copy)
        return;
    // A second warning while one is open replaces the text; the first is never copied.
    m_pendingText = copy->getText();
    m_dialog.showMessage(qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"),
        TMessageDialogButton::createYesNoButtons());
}

void TLinkCopyWarningDialogController::onButtonClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Identifiers other than these two leave the pending text as it is.
    if (ButtonIdentifier == TMessageDialogButton::YES)
        onYesClicked();
    else if (ButtonIdentifier == TMessageDialogButton::NO)
        onNoClicked();
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // The action is built from the pending text before that is cleared, so the order of these two
    // steps matters.
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(m_pendingText));
    m_pendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_pendingText.clear();
}

} // namespace quarn::gamewindow
