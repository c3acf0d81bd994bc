#pragma once
// The movement-key filter: feeds every key press and release of the application to the
// keyboard status storage without ever consuming one.

#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quarn::input {

class TKeyEventHandler : public QObject {
    Q_OBJECT
public:
    // `focusObject` names the item that holds the keys (the application's focus object unless a test says).
    explicit TKeyEventHandler(
        std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage, std::function<QObject*()> focusObject = {});

    const std::shared_ptr<TKeyboardStatusStorage>& getKeyboardStatusStorage() const;
    // Arrow keys count the same from the arrow block and the keypad; NumLock first forgets
    // the keys held on the keypad; auto-repeated releases are ignored. Up and Down do not walk while
    // the item holding the keys steps through its own lines with them (the chat input while the player
    // writes): it says so in its property "takesVerticalArrowKeys". Always false.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool focusTakesVerticalArrowKeys() const;

    std::shared_ptr<TKeyboardStatusStorage> m_keyboardStatusStorage;
    std::function<QObject*()> m_focusObject;
};

} // namespace quarn::input
