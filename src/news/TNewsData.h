#pragma once
// A whole news document, as the web service answers and as the news file on disk keeps it.

#include "news/TNewsEntry.h"

#include <QMetaType>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace quarn::news {

struct TNewsData {
    // Changes whenever any news content changes: a new value outdates everything held.
    int32_t maxEditDate = 0;
    uint32_t idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    std::map<ENewsCategory, int32_t> categoryCounts;
    std::vector<std::shared_ptr<TNewsEntry>> gameNews;
    // Seconds since the epoch.
    int64_t lastUpdateTimestamp = 0;
};

} // namespace quarn::news

Q_DECLARE_METATYPE(std::shared_ptr<quarn::news::TNewsData>)
