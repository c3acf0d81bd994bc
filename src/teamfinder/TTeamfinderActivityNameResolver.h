#pragma once
// The names under which both team pages show an activity: the boss's race, the hunting area or its subarea, the
// quest, or "unspecified", from the static race and quest tables and the cyclopedia map's static data.

#include "teamfinder/TTeamParameters.h"

#include <QString>

#include <memory>

namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace quarn::teamfinder {

// The translated text of an activity type (1 boss, 2 hunt, 3 quest, 4 other; "unknown" for every other value).
QString activityTypeName(int type);

class TTeamfinderActivityNameResolver {
public:
    explicit TTeamfinderActivityNameResolver(
        std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);

    QString activityName(const TTeamActivity& activity) const;
    // Only hunting areas and subareas have an alias; empty for everything else.
    QString activityAlias(const TTeamActivity& activity) const;

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
};

} // namespace quarn::teamfinder
