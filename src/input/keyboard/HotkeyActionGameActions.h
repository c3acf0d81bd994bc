#pragma once
// The game actions of the hotkey action catalogue: one shared action object per action name,
// made once from the catalogue entry's class, type code and parameters or channel.

#include "input/IGameAction.h"

#include <QString>

#include <memory>

namespace quarn::input {

// The shared action of a catalogue name; null for a name the catalogue lacks, for the
// movement names (the movement keys handle those) and for a class or channel this module
// cannot make.
std::shared_ptr<IGameAction> findHotkeyActionGameAction(const QString& name);

} // namespace quarn::input
