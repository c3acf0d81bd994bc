/*
 * Has no payload; the type number 228 given to the base is all it adds.
 */
#pragma once
// Reloads the news.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRefreshCompendiumNews : public TGameActionSimple {
public:
    TGameActionRefreshCompendiumNews()
        : TGameActionSimple(228)
    {
    }
};

} // namespace quarn::input
