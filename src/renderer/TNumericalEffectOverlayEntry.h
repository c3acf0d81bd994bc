#pragma once
// One rising number as the numerical-effect overlay draws it: how far it has risen, its text
// and its colour.

#include <QColor>
#include <QString>

namespace quarn::effects {

struct TNumericalEffectOverlayEntry {
    double progress = 0.0;
    QString text;
    QColor colour;

    bool operator==(const TNumericalEffectOverlayEntry& other) const
    {
        return progress == other.progress && text == other.text && colour == other.colour;
    }
    bool operator!=(const TNumericalEffectOverlayEntry& other) const { return !(*this == other); }
};

} // namespace quarn::effects
