#pragma once
// Writes the frame-rate history as the tracking service's document
// (dataType 1): the machine id, the renderer and one entry per sample with
// its rates rounded to whole frames per second.

#include <QJsonDocument>

namespace systemsurvey {

class TFPSHistory;

class TFPSHistoryToJsonConverter {
public:
    virtual ~TFPSHistoryToJsonConverter() = default;

    // `rendererCode` is the chosen renderer's value.
    virtual QJsonDocument convert(const TFPSHistory& history, int rendererCode) const;
};

} // namespace systemsurvey
