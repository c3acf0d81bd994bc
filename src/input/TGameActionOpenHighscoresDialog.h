/*
 * Carries no data; the number 285 handed to the base is all it adds.
 */
#pragma once
// Opens the highscores.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenHighscoresDialog : public TGameActionSimple {
public:
    TGameActionOpenHighscoresDialog()
        : TGameActionSimple(285)
    {
    }
};

} // namespace quarn::input
