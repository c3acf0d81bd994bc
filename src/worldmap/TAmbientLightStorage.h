#pragma once
// The world's ambient light and time of day as the server sends them, smoothed between
// messages: a new light is walked toward one unit per step over the configured transition,
// and the time of day runs on at one game day per real hour of frame time.

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>

namespace quarn::worldmap {

struct TAmbientLight {
    uint8_t level = 0;
    QColor color;
};

class TAmbientLightStorage : public QObject {
    Q_OBJECT

public:
    // `transitionDuration`: milliseconds for a change across the whole range of 255 units.
    explicit TAmbientLightStorage(int64_t transitionDuration);

    virtual void advanceToFrameTime(int64_t timestamp);
    // The first light, or every light without a transition, shows at once.
    virtual void setAmbientLight(const TAmbientLight& ambientLight);
    virtual TAmbientLight getAmbientLight() const { return m_current; }
    // The shown colour scaled by the shown level, opaque.
    virtual QColor getEffectiveAmbientColor() const;
    // A fraction of a day: 0 midnight, 0.5 noon.
    virtual void setNormalizedTimeOfDay(float fraction);
    // Days since the last midnight the server reported; not wrapped.
    virtual float getInterpolatedTimeOfDay() const;

signals:
    void normalizedQuarnTimeOfDayWasChanged();
    void interpolatedQuarnTimeOfDayChanged();

private:
    int64_t m_transitionDuration;
    TAmbientLight m_current;
    std::optional<TAmbientLight> m_target;
    int64_t m_accumulatedTime = 0;
    int64_t m_lastTimestamp = 0;
    int64_t m_timeOfDayOrigin = 0;
    QTimer m_heartbeat;
};

} // namespace quarn::worldmap
