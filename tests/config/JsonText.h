#pragma once
// Option tests write their JSON documents as text; this turns one into the object the readers take.

#include <QJsonDocument>
#include <QJsonObject>

namespace quarn::configtest {

inline QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace quarn::configtest
