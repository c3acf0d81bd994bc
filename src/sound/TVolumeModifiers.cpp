/*
 * Multiplies the four percentages as fractions and cuts the result to a whole number.
 */
#include "sound/TVolumeModifiers.h"

#include <algorithm>

namespace quarn::sound {

uint8_t TVolumeModifiers::effectiveVolume() const
{
    const auto share = [](unsigned percent) { return static_cast<float>(static_cast<double>(percent) / 100.0); };
    const float a = share(std::min<unsigned>(fade, 100));
    const float b = share(volume);
    const float c = share(std::min<unsigned>(distance, 100));
    const float d = share(randomVolume);
    const float product = b * a * c * d;
    // Fade 50 and distance 50 with the others at 100 give 25; volume and randomVolume both at 255
    // would give 650 and are held at 255.
    return static_cast<uint8_t>(std::clamp(100.0 * static_cast<double>(product), 0.0, 255.0));
}

} // namespace quarn::sound
