/*
 * Turns the entry map into a flat JSON object and back, with text values only.
 */
#include "shared/TCrashReportData.h"

#include <QJsonObject>

namespace shared {

TCrashReportData::TCrashReportData(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // A value that is no string becomes empty text: {"a":1} gives "a" with "".
    for (auto it = object.begin(); it != object.end(); ++it)
        m_entries[it.key()] = it.value().toString();
}

QJsonDocument TCrashReportData::toJsonDocument() const
{
    QJsonObject object;
    for (const auto& [key, value] : m_entries)
        object.insert(key, value);
    return QJsonDocument(object);
}

} // namespace shared
