#pragma once
// One row of a creature's other icons on its head-up display: the picture and its number.

#include <QString>

namespace quarn::worldmap {

struct TQmlCreatureOtherIconEntry {
    QString image;
    int value = 0;
    bool showValue = false;

    bool operator==(const TQmlCreatureOtherIconEntry& other) const
    {
        return image == other.image && value == other.value && showValue == other.showValue;
    }
};

// Icon rows are matched by their picture.
inline const QString& rowIdentifier(const TQmlCreatureOtherIconEntry& entry) { return entry.image; }

} // namespace quarn::worldmap
