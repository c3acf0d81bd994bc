#pragma once
// The whole-number figures of a web-service answer (boosted races, live counts), read into and
// written from the members that hold them, in the order of the request's keys.

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::game {

using TWebServiceFigures = std::vector<std::pair<QString, int32_t*>>;

// Each figure whose key holds a whole number becomes that number clamped to 0 .. 2147483647; the
// others keep their values.
void readWebServiceFigures(const QJsonObject& answer, const TWebServiceFigures& figures);
QJsonObject writeWebServiceFigures(const TWebServiceFigures& figures);

} // namespace quarn::game
