/*
 * Turns an activity into display text by visiting its variant and looking its id up in the static
 * tables. An id of 0 for a boss, hunting area or quest gives the "unspecified" text, while an
 * area, subarea or quest id that is not found gives an empty string. Names and aliases of hunts
 * share one lookup, huntAreaText, which is told by member pointers which field to read.
 */
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

namespace quarn::teamfinder {

namespace {

QString unspecifiedActivityName()
{
    return qtTrId("teamfinder_unspecified_activity");
}

// The name or alias of a hunt's subarea, or of its whole area for subarea 0; empty for ids the map does not know.
template <class TField>
QString huntAreaText(const cyclopedia::TCyclopediaMapStaticDataStorage& mapData, const TTeamActivityHunt& hunt,
    TField cyclopedia::TCyclopediaMapAreaRecord::*areaField,
    TField cyclopedia::TCyclopediaMapSubAreaRecord::*subAreaField)
{
    // A subarea is found by its own id alone; areaId matters only when subareaId is 0.
    if (hunt.subareaId != 0) {
        const auto subArea = mapData.getSubAreas().find(hunt.subareaId);
        return subArea == mapData.getSubAreas().end() ? QString() : subArea->second.*subAreaField;
    }
    const auto area = mapData.getAreas().find(hunt.areaId);
    return area == mapData.getAreas().end() ? QString() : area->second.*areaField;
}

// Has one overload for each alternative of TTeamActivity; std::visit does not compile if a new
// alternative is added without one. mapData may be null and is only borrowed for the visit.
struct TActivityNameOf {
    const cyclopedia::TCyclopediaMapStaticDataStorage* mapData;

    // No activity at all is empty, unlike a kind whose target is left open.
    QString operator()(const TTeamActivityNone&) const { return {}; }
    QString operator()(const TTeamActivityBoss& boss) const
    {
        if (boss.raceId == 0)
            return unspecifiedActivityName();
        return ::shared::capitalizeWords(::shared::getMonsterRaceInfoB(boss.raceId).name);
    }
    QString operator()(const TTeamActivityHunt& hunt) const
    {
        // Tested before the map data, so the "unspecified" text is available without it, and
        // before the subarea, so area 0 with subarea 7 is still unspecified.
        if (hunt.areaId == 0)
            return unspecifiedActivityName();
        if (!mapData)
            return {};
        return huntAreaText(*mapData, hunt, &cyclopedia::TCyclopediaMapAreaRecord::name,
            &cyclopedia::TCyclopediaMapSubAreaRecord::name);
    }
    QString operator()(const TTeamActivityQuest& quest) const
    {
        if (quest.questId == 0)
            return unspecifiedActivityName();
        const auto& quests = cyclopedia::staticQuestTable();
        const auto found = quests.find(quest.questId);
        // An unknown quest is empty rather than "unspecified", so the two cases stay
        // distinguishable.
        return found == quests.end() ? QString() : found->second;
    }
    QString operator()(const TTeamActivityOther&) const { return unspecifiedActivityName(); }
};

} // namespace

QString activityTypeName(int type)
{
    // The ids are passed to qtTrId through a variable, so QT_TRID_NOOP is what lets the
    // translation tools find them. Their order follows the activity kinds from 1 on.
    static const char* const typeIds[]
        = { QT_TRID_NOOP("teamfinder_activty_boss"), QT_TRID_NOOP("teamfinder_activty_hunt"),
              QT_TRID_NOOP("teamfinder_activty_quest"), QT_TRID_NOOP("teamfinder_activty_other") };
    // Keeps the index within the four entries: type 4 reads typeIds[3]. Type 0, no activity, also
    // falls out here.
    if (type < 1 || type > 4)
        return qtTrId("dummy_unknown");
    return qtTrId(typeIds[type - 1]);
}

TTeamfinderActivityNameResolver::TTeamfinderActivityNameResolver(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
    : m_pMapStaticDataStorage(std::move(pMapStaticDataStorage))
{
}

QString TTeamfinderActivityNameResolver::activityName(const TTeamActivity& activity) const
{
    return std::visit(TActivityNameOf { m_pMapStaticDataStorage.get() }, activity).trimmed();
}

QString TTeamfinderActivityNameResolver::activityAlias(const TTeamActivity& activity) const
{
    const auto* hunt = std::get_if<TTeamActivityHunt>(&activity);
    // Here a missing map storage or a kind other than a hunt ends in an empty alias; unlike
    // activityName, this path never gives the "unspecified" text.
    if (!hunt || !m_pMapStaticDataStorage)
        return {};
    return huntAreaText(*m_pMapStaticDataStorage, *hunt, &cyclopedia::TCyclopediaMapAreaRecord::alias,
        &cyclopedia::TCyclopediaMapSubAreaRecord::alias)
        .trimmed();
}

} // namespace quarn::teamfinder
