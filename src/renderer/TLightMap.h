#pragma once
// The light of one frame, one colour per field of the visible screen: darkness, daylight,
// drifting cloud shadows and the glow of light sources. The map window multiplies the world
// map with it; the picker reads how bright a field is.

#include "renderer/TLightInfo.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QImage>

#include <array>
#include <functional>
#include <vector>

namespace quarn::renderer {

class TLightMap {
public:
    using TGroundTest = std::function<bool(const worldmap::TWorldMapCoordinate&)>;

    // What a map is built from; `wallClockMilliseconds` (since the epoch) moves the clouds.
    struct TParameters {
        worldmap::TWorldMapCoordinate origin;
        int32_t width = 0;
        int32_t height = 0;
        float lightAmbientLevel = 0.0F;
        float lightLevelSeparatorLevel = 1.0F;
        float lightAttenuationCloudsIndoor = 1.0F;
        float secondAttenuation = 1.0F;
        QColor ambientColor;
        bool surface = true;
        int64_t wallClockMilliseconds = 0;
    };

    explicit TLightMap(const TParameters& parameters);
    virtual ~TLightMap() = default;

    // Starts the map over for another frame, reusing its storage.
    void reset(const TParameters& parameters);

    virtual worldmap::TWorldMapCoordinate getOrigin() const { return m_origin; }
    // Null for a field outside the map.
    virtual const QColor* findColor(const worldmap::TWorldMapCoordinate& field) const;
    virtual QColor* findColor(const worldmap::TWorldMapCoordinate& field);
    // 0.0 outside the cloud grid; the field's floor plays no part.
    virtual float getCloudAttenuationAt(const worldmap::TWorldMapCoordinate& field) const;
    // HSL lightness of the field's cell, 0 outside.
    virtual uint8_t getLightnessAt(const worldmap::TWorldMapCoordinate& field) const;
    virtual int32_t getInterpolatedLightnessAt(const worldmap::TWorldMapSubfieldCoordinate& position) const;
    // White outside, so that nothing outside the map is darkened.
    virtual QColor getColorAt(const worldmap::TWorldMapCoordinate& field) const;
    // Ignored outside the map.
    virtual void setColorAt(const worldmap::TWorldMapCoordinate& field, const QColor& color);
    // Lights combine by maximum per channel; `hasGround` tells where light falls through a hole.
    virtual void addLightSource(
        const worldmap::TWorldMapSubfieldCoordinate& position, const TLightInfo& light, const TGroundTest& hasGround);
    // Dims everything lit so far (the floors below the viewer's).
    virtual void applyLevelSeparator();
    virtual QColor computeBaseColor(bool daylight) const;
    virtual void resetToBaseColor(const worldmap::TWorldMapCoordinate& field, bool daylight, bool outdoor);
    virtual void resetToBaseColor(const worldmap::TWorldMapCoordinate& field, bool outdoor);
    virtual float getAttenuationAt(const worldmap::TWorldMapCoordinate& field, bool outdoor) const;
    virtual QImage toImage() const;
    virtual void copySecondColumnToFirst();
    virtual void copySecondRowToFirst();

    int32_t getWidth() const { return m_width; }
    int32_t getHeight() const { return m_height; }
    float getIndoorAttenuation() const { return m_indoorAttenuation; }
    float getLevelSeparator() const { return m_levelSeparator; }

private:
    // Index of the field's cell, or -1.
    int64_t cellIndex(const worldmap::TWorldMapCoordinate& field) const;
    void computeClouds(int64_t wallClockMilliseconds);

    worldmap::TWorldMapCoordinate m_origin;
    worldmap::TWorldMapSubfieldCoordinate m_originPixels;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_cloudWidth = 0;
    int32_t m_cloudHeight = 0;
    int32_t m_cloudOriginX = 0;
    int32_t m_cloudOriginY = 0;
    uint8_t m_minimumBrightness = 0;
    QColor m_minimumBrightnessTint;
    float m_levelSeparator = 1.0F;
    float m_cloudMinimum = 1.0F;
    float m_indoorAttenuation = 1.0F;
    QColor m_ambientColor;
    // Indexed by the daylight flag.
    std::array<QColor, 2> m_baseColors;
    // The daylight base colour under a roof: every indoor field of a frame resets to it.
    QColor m_indoorDaylightColor;
    bool m_surface = true;
    std::vector<QColor> m_colors;
    std::vector<float> m_cloudGrid;
};

} // namespace quarn::renderer
