#pragma once
// Typed reads of one member of a JSON object: a missing member or one of the
// wrong type gives the caller's default, and numbers are clamped to a range.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>

namespace shared {

bool getJsonBool(const QJsonObject& object, const QString& key, bool defaultValue);
// A whole JSON number within [minimum, maximum]; anything else (a fraction, 1e300, NaN, another type)
// gives nothing, and nothing out of range is ever converted.
std::optional<int64_t> getJsonIntegerWithin(const QJsonValue& value, int64_t minimum, int64_t maximum);
// A number with a fraction or beyond 32 bits reads as 0 before clamping.
int getJsonIntClamped(const QJsonObject& object, const QString& key, int minimum, int maximum, int defaultValue);
double getJsonDoubleClamped(
    const QJsonObject& object, const QString& key, double minimum, double maximum, double defaultValue);
// A null string when missing or not a String.
QString getJsonString(const QJsonObject& object, const QString& key);
QJsonObject getJsonObject(const QJsonObject& object, const QString& key);
QJsonArray getJsonArray(const QJsonObject& object, const QString& key);

} // namespace shared
