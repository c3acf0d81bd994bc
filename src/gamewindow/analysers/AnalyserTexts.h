#pragma once
// Texts that the analysers' exports and copies share.

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

// The session length: hours and minutes, at least two digits each, then "h" (95 minutes give "01:35h"). A negative
// count (a reference time before the start) reads as 0, "00:00h".
QString formatSessionLength(int64_t minutes);
// One figure line, "<translated label>: <figure>".
QString formatLabelledFigure(const char* labelId, const QString& figure);

} // namespace quarn::gamewindow
