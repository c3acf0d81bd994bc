#pragma once
// Remembers which watched key (the movement keys) is held, with the modifiers held at its
// press, and signals every change; the most recent movement key wins.

#include <QObject>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quarn::input {

// A Qt key code and whether it came from the numeric keypad.
using TKeyboardKey = std::pair<int32_t, bool>;

class TKeyboardStatusStorage : public QObject {
    Q_OBJECT
public:
    explicit TKeyboardStatusStorage(QObject* parent = nullptr);

    virtual bool isKeyPressed(int32_t key, bool keypad) const;
    // A watched key replaces everything remembered: the key itself (unless it is a modifier
    // key) followed by the held modifiers as Control, Alt, Shift, Meta. Ignored while the
    // application is inactive.
    virtual void keyPressed(int32_t key, bool keypad, Qt::KeyboardModifiers modifiers);
    // Releasing the remembered key forgets everything, even while older keys are held.
    virtual void keyReleased(int32_t key, bool keypad, Qt::KeyboardModifiers modifiers);
    // The newest remembered key that is one of `keys`.
    virtual std::optional<TKeyboardKey> mostRecentPressedKey(const std::vector<TKeyboardKey>& keys) const;
    virtual void forgetKeys(bool onlyKeypadKeys);
    // Changing the watched keys forgets every remembered key.
    virtual void setWatchedKeys(const std::vector<TKeyboardKey>& keys);

public slots:
    void onApplicationStateChanged(Qt::ApplicationState NewState);

signals:
    void changed();
    // Asks the owner to look at the keys again after a delay; never emitted by the storage.
    void checkForChangeAfterDelay(qint64 DelayMillis);

private:
    void emitChangedIfDifferent(const std::vector<TKeyboardKey>& before);

    // Oldest first.
    std::vector<TKeyboardKey> m_pressedKeys;
    std::vector<TKeyboardKey> m_watchedKeys;
    bool m_active = true;
};

} // namespace quarn::input
