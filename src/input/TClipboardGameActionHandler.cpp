/*
 * Carries out copy-to-clipboard actions taken from the game-action bus. Codes 58 and 141 go
 * through a link check that may publish a confirmation request instead of copying, while 59 and
 * 142 copy at once.
 */
#include "input/TClipboardGameActionHandler.h"

#include "config/TClientOptions.h"
#include "input/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnUrlTools.h"

namespace quarn::input {

// None of the three pointers may be null, since the handlers dereference them without a check.
TClipboardGameActionHandler::TClipboardGameActionHandler(std::shared_ptr<shared::TQuarnClipboardHelper> clipboardHelper,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<shared::TQuarnUrlTools> urlTools)
    : m_clipboardHelper(std::move(clipboardHelper))
    , m_clientOptions(std::move(clientOptions))
    , m_urlTools(std::move(urlTools))
{
}

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> action)
{
    if (!action)
        return;
    const int32_t type = action->getType();
    const bool untrusted = type == 58 || type == 141;
    const bool trusted = type == 59 || type == 142;
    if (!untrusted && !trusted)
        return;
    // The code alone does not prove the class, so an action with a matching code but another class
    // is dropped silently.
    auto copyAction = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(action);
    if (!copyAction)
        return;
    if (untrusted)
        handleCopyTextToClipboardGameAction(std::move(copyAction));
    else
        handleCopyTrustedTextToClipboardGameAction(std::move(copyAction));
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> action)
{
    const QString& text = action->getText();
    // The text is examined for links only when the option is on; with it off, the text is copied
    // directly.
    if (m_clientOptions->getBoolOption(config::EClientOption::LinkCopyWarningEnabled)
        && m_urlTools->mayContainLink(text)) {
        emit publishGameAction(std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(text));
        // Returning here leaves the clipboard untouched; the published request carries the text
        // onward.
        return;
    }
    m_clipboardHelper->copyText(text);
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<TGameActionCopyTextToClipboard> action)
{
    m_clipboardHelper->copyText(action->getText());
}

} // namespace quarn::input
