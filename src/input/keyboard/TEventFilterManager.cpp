/*
 * Keeps five input filters on the application in step with the public focus flags.
 * updateEventFilters turns the flags into one wanted state per filter and hands each to
 * setInstalled, which compares it with the remembered state and touches the application only on a
 * change. Changing a flag has no effect on the filters until updateEventFilters runs. Three
 * filters belong to shared handlers; the two discarding ones are children of the manager.
 */
#include "input/keyboard/TEventFilterManager.h"

#include <QCoreApplication>

namespace quarn::input {

TEventFilterManager::TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> keyboardShortcutHandler,
    std::shared_ptr<TKeyEventHandler> keyEventHandler,
    std::shared_ptr<TRecordKeyboardShortcutHandler> recordKeyboardShortcutHandler)
    : m_keyboardShortcutHandler(std::move(keyboardShortcutHandler))
    , m_keyEventHandler(std::move(keyEventHandler))
    , m_recordKeyboardShortcutHandler(std::move(recordKeyboardShortcutHandler))
    , m_discardAllKeyboardInputEventFilter(new TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter(this))
    , m_discardUnhandledMouseButtonsEventFilter(new TDiscardUnhandledMouseButtonsEventFilter(this))
{
    connect(m_recordKeyboardShortcutHandler.get(), &TRecordKeyboardShortcutHandler::shortcutPressed, this,
        [this](const QKeySequence& keySequence) { emit keyboardShortcutRecorded(keySequence); });
}

TEventFilterManager::~TEventFilterManager()
{
    // The shortcut, movement and recording filters outlive the manager; none may stay
    // installed without anyone left to remove it.
    setInstalled(m_keyboardShortcutHandler->getEventFilter(), m_keyboardShortcutFilterInstalled, false);
    setInstalled(m_keyEventHandler.get(), m_keyEventHandlerInstalled, false);
    setInstalled(m_recordKeyboardShortcutHandler.get(), m_recordKeyboardShortcutHandlerInstalled, false);
    setInstalled(m_discardAllKeyboardInputEventFilter, m_discardAllKeyboardInputInstalled, false);
    setInstalled(m_discardUnhandledMouseButtonsEventFilter, m_discardUnhandledMouseButtonsInstalled, false);
}

void TEventFilterManager::updateEventFilters()
{
    const bool overlayBlocks = contextMenuOpen || tutorialOverlayActive;
    setInstalled(m_keyboardShortcutHandler->getEventFilter(), m_keyboardShortcutFilterInstalled,
        hotkeysEnabled && !overlayBlocks && !shortcutRecordingActive);
    // A dialog does not take the shortcut filter out; the handler stays in the path and decides
    // per action what may publish.
    m_keyboardShortcutHandler->setDialogOpen(dialogHasFocus);
    // The flag counts only together with a focused dialog, so a value left over from a closed one
    // has no effect.
    m_keyboardShortcutHandler->setLeavingGameAllowedInDialog(dialogHasFocus && leavingGameAllowedInDialog);
    // With the filter gone, key releases no longer reach the storage, so a key held at that moment
    // could seem held from then on; setInstalled returns true just for this removal.
    if (setInstalled(m_keyEventHandler.get(), m_keyEventHandlerInstalled,
            movementKeysEnabled && !dialogHasFocus && !overlayBlocks && !shortcutRecordingActive))
        m_keyEventHandler->getKeyboardStatusStorage()->forgetKeys(false);
    setInstalled(m_recordKeyboardShortcutHandler.get(), m_recordKeyboardShortcutHandlerInstalled,
        shortcutRecordingActive && !overlayBlocks);
    setInstalled(m_discardAllKeyboardInputEventFilter, m_discardAllKeyboardInputInstalled,
        overlayBlocks && !shortcutRecordingActive);
    setInstalled(m_discardUnhandledMouseButtonsEventFilter, m_discardUnhandledMouseButtonsInstalled, gameWindowPresent);
}

TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter*
TEventFilterManager::getDiscardAllKeyboardInputEventFilter() const
{
    return m_discardAllKeyboardInputEventFilter;
}

bool TEventFilterManager::setInstalled(QObject* filter, bool& installed, bool wanted)
{
    // Installing a filter twice would move it to the front of Qt's filter order, so an unchanged
    // state must not reach the application.
    if (wanted == installed)
        return false;
    // Without an application (at shutdown) there is nothing to filter any more.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (wanted)
            application->installEventFilter(filter);
        else
            application->removeEventFilter(filter);
    }
    installed = wanted;
    return !wanted;
}

} // namespace quarn::input
