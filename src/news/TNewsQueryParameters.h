#pragma once
// Which news a news query asks for: offset and count 0 ask for the overview, anything else for the
// entries of a page the news dialog lacks.

#include <cstdint>
#include <tuple>

namespace quarn::news {

struct TNewsQueryParameters {
    uint32_t offset = 0;
    uint32_t count = 0;
    bool isReturner = false;
    bool showRewardNews = false;

    bool isOverview() const { return offset == 0 && count == 0; }
    bool operator<(const TNewsQueryParameters& other) const
    {
        return std::tie(offset, count, isReturner, showRewardNews)
            < std::tie(other.offset, other.count, other.isReturner, other.showRewardNews);
    }
};

} // namespace quarn::news
