#pragma once
// Runs what an action-bar button holds: a press (or the button's hotkey) only names the bar
// and the button; this turns the button's setting in the current hotkey set into its game action.

#include "input/IGameAction.h"
#include "input/TGameActionActionButtonTriggered.h"

#include <QObject>

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class TSpellInfoStorage;
}

namespace quarn::input {

class TKeyboardShortcutHandler;

class TActionButtonGameActionHandler : public QObject {
    Q_OBJECT
public:
    // The spell information storage is not owned and must outlive the handler.
    TActionButtonGameActionHandler(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<TKeyboardShortcutHandler> keyboardShortcutHandler, game::TSpellInfoStorage* spellInfoStorage);

public slots:
    // Serves code 234 only.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleActionButtonTriggeredGameAction(std::shared_ptr<quarn::input::TGameActionActionButtonTriggered> pAction);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<TKeyboardShortcutHandler> m_keyboardShortcutHandler;
    game::TSpellInfoStorage* m_spellInfoStorage;
};

} // namespace quarn::input
