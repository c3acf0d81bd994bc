#pragma once
// Knows which keys walk in which direction (arrow keys, keypad and the current hotkey set's movement bindings), has
// the keyboard status storage watch exactly those and the enabled rotation modifiers, and answers which direction or
// rotation the held keys ask for.

#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::chat {
class TChatModeManager;
}

namespace quarn::input {

class TPlayerMovementInputInterpreter : public QObject {
    Q_OBJECT
public:
    // Without client options or chat mode manager no key walks.
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager);

    virtual bool isMovementKeyPressed() const;
    virtual bool isGoNorthPressed() const;
    virtual bool isGoEastPressed() const;
    virtual bool isGoSouthPressed() const;
    virtual bool isGoWestPressed() const;
    virtual bool isGoNorthEastPressed() const;
    virtual bool isGoSouthEastPressed() const;
    virtual bool isGoSouthWestPressed() const;
    virtual bool isGoNorthWestPressed() const;
    virtual bool isRotateNorthPressed() const;
    virtual bool isRotateEastPressed() const;
    virtual bool isRotateSouthPressed() const;
    virtual bool isRotateWestPressed() const;

    // A held modifier whose rotation option is off forbids rotating; otherwise an enabled one must be held.
    bool isRotateModifierHeld() const;

public slots:
    void onHotkeyOptionsChanged();

private:
    // The newest held movement key when no modifier is held.
    bool isUnmodifiedKeyOf(const std::vector<TKeyboardKey>& keys) const;
    bool isRotateKeyOf(const std::vector<TKeyboardKey>& keys) const;
    bool isMostRecentKeyIn(const std::vector<TKeyboardKey>& keys) const;
    bool isAnyModifierHeld() const;

    std::vector<TKeyboardKey> m_westKeys;
    std::vector<TKeyboardKey> m_eastKeys;
    std::vector<TKeyboardKey> m_northKeys;
    std::vector<TKeyboardKey> m_southKeys;
    std::vector<TKeyboardKey> m_northWestKeys;
    std::vector<TKeyboardKey> m_northEastKeys;
    std::vector<TKeyboardKey> m_southWestKeys;
    std::vector<TKeyboardKey> m_southEastKeys;
    std::vector<TKeyboardKey> m_allMovementKeys;
    std::shared_ptr<TKeyboardStatusStorage> m_keyboardStatusStorage;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager;
};

} // namespace quarn::input
