#pragma once
// The server's id of one text or list edit request; the answer carries it back unchanged, so
// several requests can be open at once.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

using TEditIdentifier = uint32_t;

} // namespace quarn::game
