#pragma once
// The spell icons: one per icon number of the game's spell table, showing the spell's element (fire, ice, ...) or,
// for a spell without one, its group (a sword for an attack, a shield for support). The table is read from its
// source file, so a spell added there gets its picture with the next build.

#include "PictureTable.h"

#include <QString>

#include <vector>

namespace iconstrips {

// Empty when the file cannot be read or names no spell.
std::vector<TSymbol> spellSymbols(const QString& spellTableSource);

} // namespace iconstrips
