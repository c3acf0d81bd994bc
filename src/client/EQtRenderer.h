#pragma once
// The renderer the player picks in the options (option "rendererIndex"), and the one the client runs with
// once the automatic choice is resolved. A stored value outside the table is kept as it is.

namespace quarn::client {

enum class EQtRenderer : int {
    Automatic = 0,
    OpenGL = 1,
    OpenGLEmulator = 2,
    Software = 3,
    AngleV1 = 4,
    AngleV2 = 5,
};

} // namespace quarn::client
