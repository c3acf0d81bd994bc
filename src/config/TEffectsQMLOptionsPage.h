#pragma once
// Options page: light effects. Light levels are shown as percentages and the indoor cloud
// attenuation as steps of 0.005; the switch is locked while the software renderer runs.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TEffectsQMLOptionsPage : public TOptionRowsPage<TEffectsQMLOptionsPage> {
    Q_OBJECT
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(unsigned ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed)
    Q_PROPERTY(unsigned levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed)
    Q_PROPERTY(unsigned lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE
            setLightAttenuationCloudsIndoor NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    TOptionRow<bool> m_lightEffects { *this, EClientOption::LightEffectsEnabled };
    TOptionRow<float> m_ambientLightLevel { *this, EClientOption::LightAmbientLevel };
    TOptionRow<float> m_levelSeparatorLevel { *this, EClientOption::LightLevelSeparatorLevel };
    TOptionRow<float> m_lightAttenuationCloudsIndoor { *this, EClientOption::LightAttenuationCloudsIndoor };

public:
    // The conversions between the stored levels and what the page shows, in single precision;
    // shown values are rounded to the nearest whole number.
    static unsigned percentOfLevel(float Level);
    static float levelOfPercent(unsigned Percent);
    static unsigned stepsOfAttenuation(float Attenuation);
    static float attenuationOfSteps(unsigned Steps);

    // False while the software renderer runs, which draws no light; writes are then ignored.
    bool lightEffects() const;
    void setLightEffects(bool Enabled);
    unsigned ambientLightLevel() const { return percentOfLevel(m_ambientLightLevel); }
    void setAmbientLightLevel(unsigned Percent);
    unsigned levelSeparatorLevel() const { return percentOfLevel(m_levelSeparatorLevel); }
    void setLevelSeparatorLevel(unsigned Percent);
    unsigned lightAttenuationCloudsIndoor() const { return stepsOfAttenuation(m_lightAttenuationCloudsIndoor); }
    void setLightAttenuationCloudsIndoor(unsigned Steps);
    bool rendererLimitationsActive() const;

signals:
    void changed();
};

} // namespace quarn::config
