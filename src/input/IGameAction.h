#pragma once
// One intent travelling on the game-action bus (a click, a hotkey, a menu pick or an
// internal command); its integer type code says what it asks for.

#include <QMetaType>

#include <cstdint>
#include <memory>

namespace quarn::input {

class IGameAction {
public:
    virtual int32_t getType() const = 0;
    virtual ~IGameAction() = default;
    // Hotkey actions are dropped while a dialog has focus unless they answer true.
    virtual bool allowedWhileDialogOpen() const { return false; }
};

// Registers "std::shared_ptr<quarn::input::IGameAction>" so that queued signals can carry
// actions; the program and the tests call it before connecting producers.
void registerGameActionMetaType();

} // namespace quarn::input

Q_DECLARE_METATYPE(std::shared_ptr<quarn::input::IGameAction>)
