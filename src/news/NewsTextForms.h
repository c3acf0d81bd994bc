#pragma once
// The text forms of news categories and types in the news documents of the web service and of the
// news file on disk. Unknown texts read as a default, never as an error.

#include "news/ENewsCategory.h"
#include "news/ENewsType.h"

#include <QString>

namespace quarn::news {

// Any case; an unknown text is UsefulInfo.
ENewsCategory newsCategoryFromString(const QString& text);
// Any case; an unknown text is Regular.
ENewsType newsTypeFromString(const QString& text);
// Both throw std::invalid_argument for a value outside the enumeration.
QString newsCategoryToString(ENewsCategory category);
QString newsTypeToString(ENewsType type);

} // namespace quarn::news
