#pragma once
// Reading and writing of the news document: the web service's reply to a news query and the news
// file on disk share this one form.

#include "news/TNewsData.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace quarn::news {

// Never fails: a missing or mistyped key reads as its default, a document that is no object as an
// empty one. Category counts below zero read as 0.
std::shared_ptr<TNewsData> parseNewsDocument(const QJsonDocument& document);
// Null for an element without an "id" member.
std::shared_ptr<TNewsEntry> parseNewsEntry(const QJsonValue& element);
// Throws std::invalid_argument for a category or type outside the enumerations.
QJsonDocument newsDataToJsonDocument(const TNewsData& data);
QJsonObject newsEntryToJson(const TNewsEntry& entry);

} // namespace quarn::news
