#pragma once
// A number (damage, healing, experience) that rises from a map field and fades; numbers of
// one colour that arrive on one field close together show as their sum.

#include "appearances/TDurationTween.h"
#include "shared/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>

#include <memory>

namespace quarn::effects {

class TNumericalEffect {
public:
    TNumericalEffect(const worldmap::TWorldMapCoordinate& position, int32_t value, const QColor& colour, int64_t now);
    virtual ~TNumericalEffect() = default;

    // How long a number shows and the window in which a later one joins it; 1000 and 100 ms
    // until the configuration is read.
    static void setDurations(int64_t displayDuration, int64_t mergeDuration);

    virtual worldmap::TWorldMapCoordinate getPosition() const;
    virtual QColor getColor() const;
    virtual int32_t getValue() const;
    // The value as the overlay shows it, made once for each value.
    virtual QString getText() const;
    virtual int64_t getStartTime() const;
    virtual bool advance(int64_t now);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    // Adds the other's value when it can merge; the caller then drops the other.
    virtual bool mergeIfPossible(const TNumericalEffect& other);
    // Same colour, same field, and the other started within the merge window after this one.
    virtual bool canMergeWith(const TNumericalEffect& other) const;

private:
    worldmap::TWorldMapCoordinate m_position;
    int32_t m_value;
    QString m_text;
    QColor m_colour;
    animation::TDurationTween m_timing;
};

} // namespace quarn::effects
