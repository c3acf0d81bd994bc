/*
 * Turns listed teams into the values and display texts of the team table. The free functions
 * format one team's parameters, and dataForElement picks the value for a role. Activity names come
 * from a resolver and the leader mark from the local player's name; both are set from outside, and
 * replacing either announces the affected rows.
 */
#include "gamewindow/social/TTeamsListModel.h"

#include "shared/TextFormatters.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace quarn::gamewindow {

namespace {

using teamfinder::TTeamParameters;

// A bound of 0 means that end is open: 0 and 0 give the text for any level, 50 and 0 give "50+", 0
// and 80 give "1-80", 50 and 80 give "50-80".
QString teamLevelRange(const TTeamParameters& parameters)
{
    if (parameters.minLevel == 0 && parameters.maxLevel == 0)
        return qtTrId("any");
    // Both ends admit a character of that level, and none is below level 1.
    if (parameters.maxLevel == 0)
        return QStringLiteral("%1+").arg(parameters.minLevel);
    if (parameters.minLevel == 0)
        return QStringLiteral("1-%1").arg(parameters.maxLevel);
    return QStringLiteral("%1-%2").arg(parameters.minLevel).arg(parameters.maxLevel);
}

QString teamSizeText(const TTeamParameters& parameters)
{
    // Without a team size there is no total to show, so the slot number stands alone; with 3 slots
    // and a size of 5 the text is "3/5".
    if (parameters.teamSize == TTeamParameters::unspecified)
        return QString::number(parameters.freeSlots);
    return QStringLiteral("%1/%2").arg(parameters.freeSlots).arg(parameters.teamSize);
}

QString teamVocationText(const TTeamParameters& parameters)
{
    const auto& vocations = parameters.neededVocations;
    // This array fixes the order of the names, whatever order the set has: a set of 2 and 4 lists
    // the name of 4 first.
    static const uint8_t shownOrder[] = { 4, 1, 2, 3 };
    QStringList names;
    for (const uint8_t vocation : shownOrder)
        if (vocations.count(vocation) != 0)
            names << ::shared::getVocationDisplayName(false, vocation);
    // No vocation named and all four named both mean no restriction, so they share one text.
    if (names.isEmpty() || names.size() == 4)
        return qtTrId("spelllist_all_vocations");
    return names.join(QStringLiteral(", "));
}

QString teamStartTimeText(uint32_t startTime)
{
    // The marker value has to be caught before the conversion, which would otherwise show it as a
    // point in time.
    if (startTime == TTeamParameters::startImmediately)
        return qtTrId("teamfinder_start_time_immediately");
    // Weekday and time only, in the local time zone, as in "Sat 18:30"; the detail text carries
    // the longer form.
    return QLocale().toString(QDateTime::fromSecsSinceEpoch(startTime, Qt::LocalTime), QStringLiteral("ddd HH:mm"));
}

QString teamStartTimeDetailText(uint32_t startTime)
{
    if (startTime == TTeamParameters::startImmediately)
        return {};
    // Both texts go into a single arg() call, which replaces them in one pass, so a percent
    // sequence within the first cannot be taken for the second placeholder.
    return qtTrId("teamfinder_date_time_local_sever")
        .arg(::shared::formatLocalDateTimeWithWeekday(startTime), ::shared::formatServerDateTimeWithWeekday(startTime));
}

} // namespace

TTeamsListModel::TTeamsListModel(QObject* parent)
    : TPartialUpdateVectorAbstractListModel(parent)
{
}

TTeamsListModel::~TTeamsListModel() = default;

QHash<int, QByteArray> TTeamsListModel::roleNames() const
{
    return { { TeamIdRole, "teamId" }, { ActivityTypeRole, "activityType" }, { TypeNameRole, "typeName" },
        { NameRole, "name" }, { AliasRole, "alias" }, { MinLevelRole, "minLevel" }, { MaxLevelRole, "maxLevel" },
        { LevelRangeRole, "levelRange" }, { TeamSizeRole, "teamSize" }, { TakenSlotsRole, "takenSlots" },
        { TeamSizeStringRole, "teamSizeString" }, { VocationStringRole, "vocationString" },
        { StartTimeRole, "startTime" }, { StartTimeStringRole, "startTimeString" },
        { StartTimeDetailStringRole, "startTimeDetailString" }, { LeaderNameRole, "leaderName" },
        { StatusRole, "status" }, { IsLeaderRole, "isLeader" } };
}

void TTeamsListModel::setNameResolver(std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> pResolver)
{
    m_pResolver = std::move(pResolver);
    // An empty role list tells views that every role may have changed, which is needed because all
    // data hinges on the resolver.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {});
}

void TTeamsListModel::setLocalPlayerName(const QString& name)
{
    if (name == m_localPlayerName)
        return;
    m_localPlayerName = name;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

QVariant TTeamsListModel::dataForElement(const teamfinder::TTeamData& element, int role) const
{
    // Applies to every role, even those that need no names, such as the team id: rows stay blank
    // until a resolver is set. It also guards the uses of the resolver below.
    if (!m_pResolver)
        return {};
    const TTeamParameters& parameters = element.parameters;
    switch (role) {
    case TeamIdRole:
        return element.teamId;
    case ActivityTypeRole:
        // The type number is the position of the alternative held by the activity, and
        // TypeNameRole looks up its text by the same number. Reordering the alternatives would
        // change both.
        return static_cast<int>(parameters.activity.index());
    case TypeNameRole:
        return QStringLiteral("%1:").arg(teamfinder::activityTypeName(static_cast<int>(parameters.activity.index())));
    case NameRole:
        return m_pResolver->activityName(parameters.activity);
    case AliasRole:
        return m_pResolver->activityAlias(parameters.activity);
    case MinLevelRole:
        return static_cast<uint>(parameters.minLevel);
    case MaxLevelRole:
        return static_cast<uint>(parameters.maxLevel);
    case LevelRangeRole:
        return teamLevelRange(parameters);
    case TeamSizeRole:
        return static_cast<uint>(parameters.teamSize);
    case TakenSlotsRole:
        return static_cast<uint>(parameters.freeSlots);
    case TeamSizeStringRole:
        return teamSizeText(parameters);
    case VocationStringRole:
        return teamVocationText(parameters);
    case StartTimeRole:
        return parameters.startTime;
    case StartTimeStringRole:
        return teamStartTimeText(parameters.startTime);
    case StartTimeDetailStringRole:
        return teamStartTimeDetailText(parameters.startTime);
    case LeaderNameRole:
        return element.leaderName;
    case StatusRole:
        return element.status;
    case IsLeaderRole:
        return element.leaderName == m_localPlayerName;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
