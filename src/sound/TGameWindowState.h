#pragma once
// Tells the sound side whether the game window shows the title screen or the game, so that
// music and ambience can follow the switch.

namespace quarn::sound {

struct TGameWindowState {
    bool titleScreenShown = false;
};

} // namespace quarn::sound
