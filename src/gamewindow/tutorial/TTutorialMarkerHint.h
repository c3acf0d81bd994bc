#pragma once
// What the tutorial shows at one marker: a translated rich text placed at a corner or an edge's
// centre of the marker ("topLeft", "rightCenter", ...), and whether the marker gets a frame.

#include <QString>

namespace quarn::gamewindow {

struct TTutorialMarkerHint {
    int markerId = 0;
    QString text;
    QString textAnchor;
    bool showBorder = false;
};

} // namespace quarn::gamewindow
