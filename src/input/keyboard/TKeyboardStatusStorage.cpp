/*
 * Keeps the watched keys that count as held in one list, which a watched press rebuilds from
 * scratch and the release of a listed key empties. Queries only read that list, while presses,
 * releases, a new watch list and loss of application focus change it. A changed list leads to one
 * changed() signal, and an event that leaves it equal stays silent.
 */
#include "input/keyboard/TKeyboardStatusStorage.h"

#include <algorithm>

namespace quarn::input {

namespace {

bool contains(const std::vector<TKeyboardKey>& keys, const TKeyboardKey& key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool isModifierKey(int32_t key)
{
    return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Shift
        || key == Qt::Key_Meta;
}

struct TModifierKey {
    Qt::KeyboardModifier modifier;
    Qt::Key key;
};

// The order in which held modifiers follow the pressed key.
const TModifierKey modifierKeys[] = {
    { Qt::ControlModifier, Qt::Key_Control },
    { Qt::AltModifier, Qt::Key_Alt },
    { Qt::ShiftModifier, Qt::Key_Shift },
    { Qt::MetaModifier, Qt::Key_Meta },
};

} // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage(QObject* parent)
    : QObject(parent)
{
}

bool TKeyboardStatusStorage::isKeyPressed(int32_t key, bool keypad) const
{
    return contains(m_pressedKeys, { key, keypad });
}

void TKeyboardStatusStorage::keyPressed(int32_t key, bool keypad, Qt::KeyboardModifiers modifiers)
{
    if (!m_active || !contains(m_watchedKeys, { key, keypad }))
        return;
    // The old list is kept for the comparison at the end, so an auto-repeated press that rebuilds
    // the same list emits nothing. A moved-from vector has no guaranteed content, hence the
    // clear() before refilling.
    const std::vector<TKeyboardKey> before = std::move(m_pressedKeys);
    m_pressedKeys.clear();
    // A modifier key enters the list through its flag in `modifiers` alone, otherwise it would be
    // listed twice. Up with Control and Shift held gives Up, Control, Shift.
    if (!isModifierKey(key))
        m_pressedKeys.emplace_back(key, keypad);
    for (const TModifierKey& modifierKey : modifierKeys)
        if (modifiers.testFlag(modifierKey.modifier))
            m_pressedKeys.emplace_back(modifierKey.key, false);
    emitChangedIfDifferent(before);
}

void TKeyboardStatusStorage::keyReleased(int32_t key, bool keypad, Qt::KeyboardModifiers /*modifiers*/)
{
    if (!contains(m_watchedKeys, { key, keypad }))
        return;
    const std::vector<TKeyboardKey> before = m_pressedKeys;
    if (contains(m_pressedKeys, { key, keypad }))
        m_pressedKeys.clear();
    emitChangedIfDifferent(before);
}

std::optional<TKeyboardKey> TKeyboardStatusStorage::mostRecentPressedKey(const std::vector<TKeyboardKey>& keys) const
{
    // Searches from the back, where the modifiers stand. With Up, Control, Shift remembered,
    // asking for modifiers yields Shift and asking for arrow keys yields Up.
    const auto found = std::find_if(m_pressedKeys.rbegin(), m_pressedKeys.rend(),
        [&](const TKeyboardKey& pressed) { return contains(keys, pressed); });
    if (found == m_pressedKeys.rend())
        return std::nullopt;
    return *found;
}

void TKeyboardStatusStorage::forgetKeys(bool onlyKeypadKeys)
{
    if (m_pressedKeys.empty())
        return;
    if (!onlyKeypadKeys) {
        m_pressedKeys.clear();
        emit changed();
        return;
    }
    const auto removed = std::remove_if(
        m_pressedKeys.begin(), m_pressedKeys.end(), [](const TKeyboardKey& pressed) { return pressed.second; });
    if (removed == m_pressedKeys.end())
        return;
    m_pressedKeys.erase(removed, m_pressedKeys.end());
    emit changed();
}

void TKeyboardStatusStorage::setWatchedKeys(const std::vector<TKeyboardKey>& keys)
{
    // The comparison includes the order, so the same keys listed differently count as a change and
    // drop what is held.
    if (keys == m_watchedKeys)
        return;
    m_watchedKeys = keys;
    forgetKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_active = NewState == Qt::ApplicationActive;
    // A release that happens while another application has the focus may not arrive here, and the
    // key would stay held.
    if (!m_active)
        forgetKeys(false);
}

void TKeyboardStatusStorage::emitChangedIfDifferent(const std::vector<TKeyboardKey>& before)
{
    if (before != m_pressedKeys)
        emit changed();
}

} // namespace quarn::input
