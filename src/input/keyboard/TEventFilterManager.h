#pragma once
// Decides which application-wide input filters are installed for the current focus state
// (in game, dialog, context menu, tutorial overlay, hotkey recording, game window), relays
// recorded shortcuts and announces when a dialog takes or gives back the keyboard.

#include "input/keyboard/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/keyboard/TDiscardUnhandledMouseButtonsEventFilter.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include <QKeySequence>
#include <QMetaObject>
#include <QObject>

#include <memory>

namespace quarn::input {

class TEventFilterManager : public QObject {
    Q_OBJECT
public:
    TEventFilterManager(std::shared_ptr<TKeyboardShortcutHandler> keyboardShortcutHandler,
        std::shared_ptr<TKeyEventHandler> keyEventHandler,
        std::shared_ptr<TRecordKeyboardShortcutHandler> recordKeyboardShortcutHandler);
    // Removes every filter it installed.
    ~TEventFilterManager() override;

    // Installs and removes the filters so that they match the focus flags; a caller sets
    // one flag and then calls this.
    void updateEventFilters();
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* getDiscardAllKeyboardInputEventFilter() const;

    // The focus flags.
    bool hotkeysEnabled = false;
    bool movementKeysEnabled = false;
    bool shortcutRecordingActive = false;
    bool dialogHasFocus = false;
    // The dialog with the focus lets the player leave the game with a hotkey (log out or quit).
    bool leavingGameAllowedInDialog = false;
    bool contextMenuOpen = false;
    bool tutorialOverlayActive = false;
    bool gameWindowPresent = false;
    // The open context menu's connection of escapePressed to its close request.
    QMetaObject::Connection escapeConnection;

signals:
    // Emitted by whoever sets dialogHasFocus, right after updateEventFilters.
    void requestDialogFocus();
    // Emitted by whoever clears dialogHasFocus, right after updateEventFilters.
    void releaseDialogFocus();
    void keyboardShortcutRecorded(QKeySequence KeySequence);

private:
    // Installs or removes `filter` on the application as `wanted` says; returns whether it was removed now.
    bool setInstalled(QObject* filter, bool& installed, bool wanted);

    std::shared_ptr<TKeyboardShortcutHandler> m_keyboardShortcutHandler;
    std::shared_ptr<TKeyEventHandler> m_keyEventHandler;
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_recordKeyboardShortcutHandler;
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter* m_discardAllKeyboardInputEventFilter;
    TDiscardUnhandledMouseButtonsEventFilter* m_discardUnhandledMouseButtonsEventFilter;
    bool m_keyboardShortcutFilterInstalled = false;
    bool m_keyEventHandlerInstalled = false;
    bool m_recordKeyboardShortcutHandlerInstalled = false;
    bool m_discardAllKeyboardInputInstalled = false;
    bool m_discardUnhandledMouseButtonsInstalled = false;
};

} // namespace quarn::input
