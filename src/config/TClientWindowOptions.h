#pragma once
// Where the client window was last shown: the screen, its normal geometry and
// whether it was maximised or borderless.

#include <QRect>
#include <QString>

namespace quarn::config {

struct TClientWindowOptions {
    QString screenName;
    QRect geometry;
    bool maximized = false;
    bool borderless = false;

    bool operator==(const TClientWindowOptions& other) const
    {
        return screenName == other.screenName && geometry == other.geometry && maximized == other.maximized
            && borderless == other.borderless;
    }
    bool operator!=(const TClientWindowOptions& other) const { return !(*this == other); }
};

} // namespace quarn::config
