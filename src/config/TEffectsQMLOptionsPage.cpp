#include "config/TEffectsQMLOptionsPage.h"

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"

#include <cmath>
#include <limits>

namespace quarn::config {

namespace {
// Rounds to the nearest whole value. Truncating would read many written values back one
// lower (30 is stored as 0.3f, and 0.3f * 100 is just below 30), so the level would creep
// down each time the page is applied. Values beyond the unsigned range (only reachable
// through absurd writes) are clamped instead of overflowing.
unsigned roundToUnsigned(float Value)
{
    if (!(Value > 0.0f))
        return 0;
    if (Value >= static_cast<float>(std::numeric_limits<unsigned>::max()))
        return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(std::lround(static_cast<double>(Value)));
}

} // namespace

unsigned TEffectsQMLOptionsPage::percentOfLevel(float Level)
{
    return roundToUnsigned(Level * 100.0f);
}

float TEffectsQMLOptionsPage::levelOfPercent(unsigned Percent)
{
    return static_cast<float>(Percent) * 0.01f;
}

unsigned TEffectsQMLOptionsPage::stepsOfAttenuation(float Attenuation)
{
    return roundToUnsigned((1.0f - Attenuation) / 0.005f);
}

float TEffectsQMLOptionsPage::attenuationOfSteps(unsigned Steps)
{
    return 1.0f - static_cast<float>(Steps) * 0.005f;
}

bool TEffectsQMLOptionsPage::lightEffects() const
{
    return !isSoftwareRendererActive() && m_lightEffects;
}

void TEffectsQMLOptionsPage::setLightEffects(bool Enabled)
{
    if (isSoftwareRendererActive() || m_lightEffects == Enabled)
        return;
    m_lightEffects = Enabled;
    emit changed();
}

// A write that reads back as the value already shown keeps the stored level, so that
// showing and confirming a level never shifts it by rounding.
void TEffectsQMLOptionsPage::setAmbientLightLevel(unsigned Percent)
{
    if (Percent == ambientLightLevel())
        return;
    m_ambientLightLevel = levelOfPercent(Percent);
    emit changed();
}

void TEffectsQMLOptionsPage::setLevelSeparatorLevel(unsigned Percent)
{
    if (Percent == levelSeparatorLevel())
        return;
    m_levelSeparatorLevel = levelOfPercent(Percent);
    emit changed();
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(unsigned Steps)
{
    if (Steps == lightAttenuationCloudsIndoor())
        return;
    m_lightAttenuationCloudsIndoor = attenuationOfSteps(Steps);
    emit changed();
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive() const
{
    return isSoftwareRendererActive();
}

} // namespace quarn::config
