/*
 * Three wave rows whose periods realign only after about 12.4 hours.
 */
#include "worldmap/AmbientLightWaves.h"

namespace quarn::worldmap {

const std::vector<TAmbientLightWave> ambientLightWaves {
    { 15500, 0.5f, 1.0f, 0.25f },
    { 21500, 0.25f, -0.25f, 0.5f },
    { 33500, 0.125f, 0.25f, 1.0f },
};

} // namespace quarn::worldmap
