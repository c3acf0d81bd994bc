#pragma once
// The character names of the chat's ignore list and allow list.

#include <QString>

#include <vector>

namespace quarn::config {

struct TWhiteBlacklistOptions {
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions& other) const
    {
        return blacklistedNames == other.blacklistedNames && whitelistedNames == other.whitelistedNames;
    }
    bool operator!=(const TWhiteBlacklistOptions& other) const { return !(*this == other); }
};

} // namespace quarn::config
