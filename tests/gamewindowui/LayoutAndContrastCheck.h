#pragma once
// What a player must be able to see in a dialog or panel: every shown item inside the dialog's bounds, no text that
// runs past its box or is cut without an ellipsis, and every text at a contrast of at least 4.5:1 against what is
// drawn behind it.

#include <QColor>
#include <QImage>
#include <QStringList>

class QQuickItem;

namespace quarn::gamewindowuitest {

// The contrast ratio of two opaque colours (relative luminance, 1:1 to 21:1).
double contrastRatio(const QColor& first, const QColor& second);

// One line per fault below `root`, naming the item (its objectName, or its type and text) and what is wrong.
// `picture` is the window's screenshot with `root` shown, in window coordinates. Below a view that scrolls, what
// lies outside the view is not a fault (it shows when scrolled to); below any other clipping item, what sticks out
// at a side is cut off. Texts of disabled controls are exempt from the contrast rule, as are outlined texts drawn
// over the map; an elided text must have a tooltip.
QStringList layoutAndContrastFaults(QQuickItem* root, const QImage& picture);

} // namespace quarn::gamewindowuitest
