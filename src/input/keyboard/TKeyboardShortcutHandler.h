#pragma once
// Turns key presses into game actions: keeps the bindings of the current hotkey set for the
// current chat mode, converts a bound key's action setting, paces held keys, drops what must
// not run while a dialog has focus, and answers the actions that change the hotkey set.

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "config/TQuarnHotkeyActionSetting.h"
#include "input/IGameAction.h"
#include "input/keyboard/TKeyboardShortcutHandlerEventFilter.h"
#include "shared/IClockService.h"

#include <QKeySequence>
#include <QObject>

#include <cstdint>
#include <map>
#include <memory>

namespace quarn::game {
class TSpellInfoStorage;
}

namespace quarn::input {

class TKeyboardShortcutHandler : public QObject {
    Q_OBJECT
public:
    // The spell information storage is not owned and must outlive the handler.
    TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<chat::TChatModeManager> chatModeManager, std::shared_ptr<::shared::IClockService> clockService,
        game::TSpellInfoStorage* spellInfoStorage);
    ~TKeyboardShortcutHandler() override;

    // The filter that TEventFilterManager installs on the application while hotkeys apply.
    TKeyboardShortcutHandlerEventFilter* getEventFilter() const;
    // Written by TEventFilterManager: while set, only actions allowed with an open dialog publish.
    void setDialogOpen(bool dialogOpen);
    bool isDialogOpen() const;
    // Written by TEventFilterManager: while set, the quit-game action also publishes with a dialog open.
    void setLeavingGameAllowedInDialog(bool allowed);

    // True when the sequence's binding published an action. An auto-repeated press
    // publishes only actions of a repeatable kind, and no sooner than their interval after
    // the previous auto-repeated publish of the same sequence.
    bool handleShortcut(const QKeySequence& keySequence, bool autoRepeat);
    bool publishIfAllowed(const std::shared_ptr<IGameAction>& pGameAction);
    // Null when the setting yields no action (nothing set, a movement name or a name the
    // hotkey action catalogue lacks, an unknown use type, a passive ability).
    std::shared_ptr<IGameAction> convertActionSettingToGameAction(
        const config::TQuarnHotkeyActionSetting& setting) const;

    // Acts on the codes that change the hotkey set (189, 190, 191); ignores every other.
    virtual void handleGameAction(std::shared_ptr<IGameAction> pGameAction);
    // Selects the named set when automatic switching is on and the set exists and is not
    // current, and announces it.
    virtual void switchToHotkeySet(std::shared_ptr<IGameAction> pGameAction);
    // Cycle through the set names in sorted order and always announce the set selected.
    virtual void switchToNextHotkeySet(std::shared_ptr<IGameAction> pGameAction);
    virtual void switchToPreviousHotkeySet(std::shared_ptr<IGameAction> pGameAction);

public slots:
    // Rebuilds the bindings from the current hotkey set and chat mode.
    void onHotkeyOptionsChanged();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void selectHotkeySetAt(int offset);
    void announceHotkeySet(const QString& hotkeySetName, bool announceInStatusLine);

    std::unique_ptr<TKeyboardShortcutHandlerEventFilter> m_eventFilter;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager;
    std::shared_ptr<::shared::IClockService> m_clockService;
    game::TSpellInfoStorage* m_spellInfoStorage;
    // When an auto-repeated press of a sequence last published; entries are never removed.
    std::map<QKeySequence, int64_t> m_lastAutoRepeatTimes;
    std::map<QKeySequence, config::TQuarnHotkeyActionSetting> m_bindings;
    bool m_dialogOpen = false;
    bool m_leavingGameAllowedInDialog = false;
};

} // namespace quarn::input
