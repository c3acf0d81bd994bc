#pragma once
// The movement-key filter: feeds every key press and release of the application to the
// keyboard status storage without ever consuming one.

#include "input/keyboard/TKeyboardStatusStorage.h"

#include <QObject>

#include <memory>

namespace quarn::input {

class TKeyEventHandler : public QObject {
    Q_OBJECT
public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage);

    const std::shared_ptr<TKeyboardStatusStorage>& getKeyboardStatusStorage() const;
    // Arrow keys count the same from the arrow block and the keypad; NumLock first forgets
    // the keys held on the keypad; auto-repeated releases are ignored. Always false.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_keyboardStatusStorage;
};

} // namespace quarn::input
