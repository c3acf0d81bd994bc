#pragma once
// The frames of one mouse cursor and the rate at which they follow each other
// (0: a still cursor that always shows its first frame).

#include <QCursor>

#include <vector>

namespace quarn::gamewindow {

struct TMouseCursorAnimation {
    std::vector<QCursor> frames;
    int framesPerSecond = 0;
};

} // namespace quarn::gamewindow
