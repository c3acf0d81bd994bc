#pragma once
// The fixed table of every player spell, keyed and ordered by spell id. The server names
// spells by id only; everything else the client shows about a spell comes from here.

#include "game/TSpellInfo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>

namespace quarn::game {

using TSpellTable = std::map<uint16_t, TSpellInfo>;

// Built on the first call, then the same unchanging object until the program ends. The
// spell names are translated then, so they keep the language installed at that moment.
const TSpellTable& buildSpellTable();

// The translation id of a spell's name: "spell_name_" and its words with every blank an underscore
// ("spell_name_exura_gran" for "exura gran").
QByteArray spellNameTranslationId(const QString& words);

} // namespace quarn::game
