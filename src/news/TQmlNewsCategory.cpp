/*
 * Looks up the translation ids and icon of a category in a constant table and stores the
 * translated texts once, at construction; a language installed later does not reach an existing
 * object.
 */
#include "news/TQmlNewsCategory.h"

#include <stdexcept>

namespace quarn::news {

namespace {
struct TNewsCategoryLook {
    const char* nameId;
    const char* tooltipId;
    const char* icon;
};

// Indexed by category.
const TNewsCategoryLook newsCategoryLooks[] = {
    { QT_TRID_NOOP("news_category_clientfeatures"), QT_TRID_NOOP("news_category_clientfeatures_tooltip"),
        "/images/news/icon-news-client-features.png" },
    { QT_TRID_NOOP("news_category_usefulinfo"), QT_TRID_NOOP("news_category_usefulinfo_tooltip"),
        "/images/news/icon-news-useful-info.png" },
    { QT_TRID_NOOP("news_category_gamecontents"), QT_TRID_NOOP("news_category_gamecontents_tooltip"),
        "/images/news/icon-news-game-content.png" },
    { QT_TRID_NOOP("news_category_majorupdates"), QT_TRID_NOOP("news_category_majorupdates_tooltip"),
        "/images/news/icon-news-major-updates.png" },
    { QT_TRID_NOOP("news_category_support"), QT_TRID_NOOP("news_category_support_tooltip"),
        "/images/news/icon-news-support.png" },
};

// The table's order must match the enumeration's values. The negative test comes before the cast
// to size_t; with five rows, 4 is the last value accepted and 5 throws.
const TNewsCategoryLook& newsCategoryLook(ENewsCategory category)
{
    if (category < 0 || static_cast<size_t>(category) >= std::size(newsCategoryLooks))
        throw std::invalid_argument("Unexpected enum value - this code is missing a case clause!");
    return newsCategoryLooks[category];
}
} // namespace

TQmlNewsCategory::TQmlNewsCategory(ENewsCategory category)
    : m_category(category)
{
    const TNewsCategoryLook& look = newsCategoryLook(category);
    // The table only marks the ids for extraction; qtTrId does the translating here.
    m_name = qtTrId(look.nameId);
    m_description = qtTrId(look.tooltipId);
    m_imageUrl = QString::fromLatin1(look.icon);
}

} // namespace quarn::news
