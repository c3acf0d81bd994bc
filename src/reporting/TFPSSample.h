#pragma once
// One sampling period of the frame-rate history: its fastest, slowest and
// average frame rate and the local time the period ended.

#include <QDateTime>

namespace systemsurvey {

struct TFPSSample {
    double maximumFPS = 0.0;
    double minimumFPS = 0.0;
    double averageFPS = 0.0;
    QDateTime timeStamp;
};

} // namespace systemsurvey
