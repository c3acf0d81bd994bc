#pragma once
// Brings a client options document of an older layout up to the newest one,
// one version step at a time. Every step is a pure function of the document.

#include <QJsonObject>

namespace quarn::config {

// The version the ladder ends at; the writer stamps one below (see TClientOptions).
constexpr int newestClientOptionsVersion = 7;

// Runs every step from the document's version on; other versions pass unchanged.
// Throws std::runtime_error only when the built-in default shortcuts cannot be read.
QJsonObject migrateClientOptionsJson(const QJsonObject& document);

QJsonObject migrateClientOptionsToVersion1(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion2(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion3(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion4(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion5(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion6(const QJsonObject& document);
QJsonObject migrateClientOptionsToVersion7(const QJsonObject& document);

} // namespace quarn::config
