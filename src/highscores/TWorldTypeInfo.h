#pragma once
// A world PvP type the highscores can be filtered by, with its display name.

#include <QString>

#include <cstdint>

namespace quarn::highscores {

struct TWorldTypeInfo {
    int32_t worldType = 0;
    QString name;

    bool operator==(const TWorldTypeInfo& other) const
    {
        return worldType == other.worldType && name == other.name;
    }
};

} // namespace quarn::highscores
