#pragma once
// One text the speech-bubble overlay shows: a fixed text area of the map window (kinds 0 to 3)
// or a text over a map field (kind 4), with its colour and its anchor.

#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace quarn::chat {

struct TSpeechBubbleEntry {
    static constexpr int32_t fieldTextKind = 4;

    int32_t kind = 0;
    bool visible = false;
    QString text;
    QColor colour { Qt::transparent };
    // (0, 0, 0) for the fixed areas; the top centre of its field for a field text.
    worldmap::TWorldMapSubfieldCoordinate position { 0, 0, 0 };
    // The text storage's HTML flag of the first two areas; 0 for the others.
    uint8_t flag = 0;

    // The flag does not count.
    bool operator==(const TSpeechBubbleEntry& other) const;
    bool operator!=(const TSpeechBubbleEntry& other) const { return !(*this == other); }
};

} // namespace quarn::chat
