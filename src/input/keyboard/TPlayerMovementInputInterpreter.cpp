/*
 * Turns the hotkey configuration into one key list per direction and answers movement queries by
 * comparing those lists with what the keyboard status storage remembers. Changes of hotkeys,
 * rotation options or chat mode all run onHotkeyOptionsChanged(), which rebuilds the lists and
 * hands the storage a new watch list. The queries hold no state of their own: they ask for the
 * newest movement key and then look at the modifiers remembered beside it. Without modifiers the
 * key walks, with a permitted rotation modifier it rotates.
 */
#include "input/keyboard/TPlayerMovementInputInterpreter.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"

#include <algorithm>

namespace quarn::input {

namespace {

// Marked as non-keypad because the storage records modifiers that way; a pair with true would not
// match.
const std::vector<TKeyboardKey> movementModifierKeys { { Qt::Key_Shift, false }, { Qt::Key_Control, false },
    { Qt::Key_Alt, false }, { Qt::Key_Meta, false }, { Qt::Key_AltGr, false } };

struct TRotationModifier {
    config::EClientOption option;
    int32_t key;
};

// In the order they are asked: control, shift, alt.
const TRotationModifier rotationModifiers[] = {
    { config::EClientOption::RotateWithCtrl, Qt::Key_Control },
    { config::EClientOption::RotateWithShift, Qt::Key_Shift },
    { config::EClientOption::RotateWithAlt, Qt::Key_Alt },
};

} // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager)
    : m_keyboardStatusStorage(std::move(keyboardStatusStorage))
    , m_clientOptions(std::move(clientOptions))
    , m_chatModeManager(std::move(chatModeManager))
{
    // onHotkeyOptionsChanged() dereferences both objects, so it is neither connected nor called
    // without them. The key lists then stay empty and each direction query answers false.
    if (!m_clientOptions || !m_chatModeManager)
        return;
    connect(m_clientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_clientOptions.get(), &config::TClientOptions::rotateKeyOptionsChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_chatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
        &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    // Fills the lists once at the start, since the signals only report later changes.
    onHotkeyOptionsChanged();
}

void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // Assigning the fixed keys anew also drops the bindings added by the previous run. Straight
    // directions accept the arrow keys on and off the keypad, diagonals start with keypad keys
    // only.
    m_westKeys = { { Qt::Key_Left, false }, { Qt::Key_Left, true } };
    m_eastKeys = { { Qt::Key_Right, false }, { Qt::Key_Right, true } };
    m_northKeys = { { Qt::Key_Up, false }, { Qt::Key_Up, true } };
    m_southKeys = { { Qt::Key_Down, false }, { Qt::Key_Down, true } };
    m_northWestKeys = { { Qt::Key_Home, true } };
    m_northEastKeys = { { Qt::Key_PageUp, true } };
    m_southWestKeys = { { Qt::Key_End, true } };
    m_southEastKeys = { { Qt::Key_PageDown, true } };

    // Pairs action names with pointers to the member lists, so the push_back below extends the
    // members themselves.
    const struct {
        const char* action;
        std::vector<TKeyboardKey>* keys;
    } boundActions[] = {
        { "GoNorth", &m_northKeys },
        { "GoWest", &m_westKeys },
        { "GoSouth", &m_southKeys },
        { "GoEast", &m_eastKeys },
        { "GoNorthWest", &m_northWestKeys },
        { "GoNorthEast", &m_northEastKeys },
        { "GoSouthWest", &m_southWestKeys },
        { "GoSouthEast", &m_southEastKeys },
    };
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::THotkeySet hotkeySet = options.hotkeySet(options.currentHotkeySetName);
    const config::EHotkeyChatMode chatMode = m_chatModeManager->getChatMode() != chat::ChatOff
        ? config::HOTKEY_CHAT_MODE_ON
        : config::HOTKEY_CHAT_MODE_OFF;
    // A hotkey set without bindings for the current chat mode is valid and leaves just the fixed
    // keys.
    const auto list = hotkeySet.bindingLists.find(chatMode);
    if (list != hotkeySet.bindingLists.end()) {
        for (const config::THotkeyBinding& binding : list->second) {
            const QString& action = binding.setting.action;
            // A held key can only match a single-stroke binding: a sequence of two strokes has
            // count 2 and an empty one count 0, and both are skipped.
            if (action.isEmpty() || binding.keySequence.count() != 1)
                continue;
            for (const auto& bound : boundActions)
                if (action == QLatin1String(bound.action))
                    bound.keys->push_back({ int32_t(binding.keySequence[0]), false });
        }
    }

    // Must follow the binding loop, or bound keys would be missing here and be neither watched nor
    // recognised as movement keys.
    m_allMovementKeys.clear();
    for (const std::vector<TKeyboardKey>* keys : { &m_westKeys, &m_eastKeys, &m_northKeys, &m_southKeys,
             &m_northWestKeys, &m_northEastKeys, &m_southWestKeys, &m_southEastKeys })
        m_allMovementKeys.insert(m_allMovementKeys.end(), keys->begin(), keys->end());

    // A watched modifier's own press rebuilds the storage's list: with Control enabled, Up held
    // and then Control pressed leaves only Control, until Up is pressed or repeated and gives Up,
    // Control. A modifier whose option is off triggers no rebuild, but is still recorded when a
    // movement key is pressed with it.
    std::vector<TKeyboardKey> watched = m_allMovementKeys;
    for (const TRotationModifier& modifier : rotationModifiers)
        if (m_clientOptions->getBoolOption(modifier.option))
            watched.push_back({ modifier.key, false });
    // An unchanged list leaves the held keys alone; a changed one makes the storage forget them,
    // so a key must be pressed again to count.
    m_keyboardStatusStorage->setWatchedKeys(watched);
}

bool TPlayerMovementInputInterpreter::isMostRecentKeyIn(const std::vector<TKeyboardKey>& keys) const
{
    // Picks the newest key among all directions first and tests it against `keys` afterwards, so
    // that one key decides. A key bound to two directions answers true for both.
    const std::optional<TKeyboardKey> key = m_keyboardStatusStorage->mostRecentPressedKey(m_allMovementKeys);
    return key && std::find(keys.begin(), keys.end(), *key) != keys.end();
}

bool TPlayerMovementInputInterpreter::isAnyModifierHeld() const
{
    return m_keyboardStatusStorage->mostRecentPressedKey(movementModifierKeys).has_value();
}

// Walking and rotating exclude each other, because each rotation modifier is also in
// movementModifierKeys. Up alone walks north; Up with Control never walks, and rotates if Control
// is enabled.
bool TPlayerMovementInputInterpreter::isUnmodifiedKeyOf(const std::vector<TKeyboardKey>& keys) const
{
    return isMostRecentKeyIn(keys) && !isAnyModifierHeld();
}

bool TPlayerMovementInputInterpreter::isRotateKeyOf(const std::vector<TKeyboardKey>& keys) const
{
    return isMostRecentKeyIn(keys) && isRotateModifierHeld();
}

bool TPlayerMovementInputInterpreter::isMovementKeyPressed() const
{
    return isUnmodifiedKeyOf(m_allMovementKeys);
}

bool TPlayerMovementInputInterpreter::isGoNorthPressed() const
{
    return isUnmodifiedKeyOf(m_northKeys);
}
bool TPlayerMovementInputInterpreter::isGoEastPressed() const
{
    return isUnmodifiedKeyOf(m_eastKeys);
}
bool TPlayerMovementInputInterpreter::isGoSouthPressed() const
{
    return isUnmodifiedKeyOf(m_southKeys);
}
bool TPlayerMovementInputInterpreter::isGoWestPressed() const
{
    return isUnmodifiedKeyOf(m_westKeys);
}
bool TPlayerMovementInputInterpreter::isGoNorthEastPressed() const
{
    return isUnmodifiedKeyOf(m_northEastKeys);
}
bool TPlayerMovementInputInterpreter::isGoSouthEastPressed() const
{
    return isUnmodifiedKeyOf(m_southEastKeys);
}
bool TPlayerMovementInputInterpreter::isGoSouthWestPressed() const
{
    return isUnmodifiedKeyOf(m_southWestKeys);
}
bool TPlayerMovementInputInterpreter::isGoNorthWestPressed() const
{
    return isUnmodifiedKeyOf(m_northWestKeys);
}
// Rotation is offered for the four straight directions only, so keypad Home with Control held
// neither walks nor rotates.
bool TPlayerMovementInputInterpreter::isRotateNorthPressed() const
{
    return isRotateKeyOf(m_northKeys);
}
bool TPlayerMovementInputInterpreter::isRotateEastPressed() const
{
    return isRotateKeyOf(m_eastKeys);
}
bool TPlayerMovementInputInterpreter::isRotateSouthPressed() const
{
    return isRotateKeyOf(m_southKeys);
}
bool TPlayerMovementInputInterpreter::isRotateWestPressed() const
{
    return isRotateKeyOf(m_westKeys);
}

bool TPlayerMovementInputInterpreter::isRotateModifierHeld() const
{
    if (!m_clientOptions)
        return false;
    // The veto needs a full pass of its own before any modifier may permit. With Control enabled
    // and Shift disabled, Up, Control, Shift must answer false, but a single combined loop would
    // return true at Control before reaching Shift. Meta is not in the table and so neither
    // forbids nor permits.
    for (const TRotationModifier& modifier : rotationModifiers)
        if (!m_clientOptions->getBoolOption(modifier.option)
            && m_keyboardStatusStorage->isKeyPressed(modifier.key, false))
            return false;
    for (const TRotationModifier& modifier : rotationModifiers)
        if (m_clientOptions->getBoolOption(modifier.option)
            && m_keyboardStatusStorage->isKeyPressed(modifier.key, false))
            return true;
    return false;
}

} // namespace quarn::input
