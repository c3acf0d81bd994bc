#pragma once
// One game world of the login web service's reply: where its game servers
// listen and the rules character selection shows for it.

#include <QString>

#include <cstdint>

namespace quarn::authentication {

struct TPlayDataWorld {
    int32_t id = 0;
    QString name;
    QString unprotectedAddress;
    QString protectedAddress;
    int32_t unprotectedPort = 0;
    int32_t protectedPort = 0;
    // 0 unknown, 1 "EUR", 2 "USA", 3 "BRA".
    int32_t location = 0;
    // Not 0 for an experimental world.
    int32_t previewState = 0;
    int32_t pvpType = -1;
    // 0 none, 1 regular tournament, 2 tournament with restricted store.
    int32_t tournamentWorldType = 0;

    bool operator==(const TPlayDataWorld& other) const;
    bool operator!=(const TPlayDataWorld& other) const { return !(*this == other); }
};

} // namespace quarn::authentication
