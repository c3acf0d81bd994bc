/*
 * Moves whole numbers between a JSON object and the members its key list points at; reading skips
 * unusable values, writing includes every listed figure.
 */
#include "game/WebServiceFigures.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::game {

void readWebServiceFigures(const QJsonObject& answer, const TWebServiceFigures& figures)
{
    for (const auto& [key, member] : figures) {
        const QJsonValue value = answer.value(key);
        if (!value.isDouble())
            continue;
        const double number = value.toDouble();
        // Infinity equals its own truncation and needs the separate test. Clamping comes before
        // the cast, since converting a double outside the range of int32_t is undefined: -5
        // becomes 0, 3000000000 becomes 2147483647, and 2.5 is skipped.
        if (!std::isfinite(number) || std::trunc(number) != number)
            continue;
        *member = static_cast<int32_t>(
            std::clamp(number, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    }
}

QJsonObject writeWebServiceFigures(const TWebServiceFigures& figures)
{
    QJsonObject document;
    for (const auto& [key, member] : figures)
        document.insert(key, *member);
    return document;
}

} // namespace quarn::game
