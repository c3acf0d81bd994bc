#pragma once
// Fills a session's world model the way the renderer benchmarks measure it: the player logged
// in at (1000, 1000, 7), the synthetic server's full map with the given effects, and a
// 480 x 352 viewport centred on the player.

#include "syntheticworld/TSyntheticWorld.h"
#include "syntheticworld/TWorldModelSession.h"

namespace quarn::renderbench {

void enterSyntheticFullView(
    syntheticworld::TWorldModelSession& session, const syntheticworld::TSyntheticWorld::TOptions& options, int effects);

} // namespace quarn::renderbench
