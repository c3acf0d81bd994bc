#pragma once
// One text on the map with the time it started and the time it ends.

#include <QColor>
#include <QString>

#include <cstdint>

namespace quarn::chat {

struct TTimedText {
    TTimedText() = default;
    // Visible from `start` for `duration` milliseconds.
    TTimedText(const QString& text, int64_t start, int64_t duration, const QColor& colour);

    // Empty, not visible, white.
    void clear() { *this = TTimedText(); }
    // Visible exactly while `time` lies before the expiry.
    void updateVisibility(int64_t time) { visible = time < expiry; }

    QString text;
    int64_t expiry = 0;
    int64_t start = 0;
    bool visible = false;
    QColor colour { Qt::white };
    // False: readers escape the text before they show it.
    bool isHtml = false;
};

} // namespace quarn::chat
