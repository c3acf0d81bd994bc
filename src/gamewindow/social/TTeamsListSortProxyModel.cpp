/*
 * Filters and orders the rows of the team list for the join page. Each change of a filter ends in
 * `invalidate()`, after which Qt asks `filterAcceptsRow` about the source rows and `lessThan`
 * about their order. Both read the teams only through the roles of the source model, so they
 * depend on the types those roles deliver. The start time filter is the exception to the plain
 * fields: it lives in the start time manager, whose `timeChanged` signal triggers the same
 * refiltering.
 */
#include "gamewindow/social/TTeamsListSortProxyModel.h"

#include "gamewindow/social/TTeamsListModel.h"
#include "gamewindow/social/TeamFinderPageSupport.h"
#include "shared/TextFormatters.h"

#include <QStringList>

#include <set>

namespace quarn::gamewindow {

namespace {

// An upper bound of 0 means none.
constexpr uint teamsFilterNoUpperBound = 99999;
// Must be tested explicitly: as a number, 65535 lies below the 99999 used for "no upper bound" and
// would pass as a real size.
constexpr uint16_t teamsFilterSizeNotSet = 0xFFFF;
constexpr uint32_t teamsFilterStartImmediately = 1;

uint teamsFilterUpperBound(uint value)
{
    return value == 0 ? teamsFilterNoUpperBound : value;
}

} // namespace

TTeamsListSortProxyModel::TTeamsListSortProxyModel(
    std::shared_ptr<::shared::IClockService> pClockService, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(new TTeamsListModel(this))
    , m_startTimeManager(std::move(pClockService))
{
    // The source has to be set before the sort call. Without a sort column the proxy would keep
    // the source order and never use `lessThan`; column 0 serves only to switch sorting on, as the
    // comparison reads roles.
    setSourceModel(m_model);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
    connect(&m_startTimeManager, &teamfinder::TTeamStartTimeManager::timeChanged, this,
        &TTeamsListSortProxyModel::anouceFilterChanged);
    // Rows come and go with new lists and with every filter change; a filter change redoes the whole mapping and
    // tells it as a layout change, not as rows inserted or removed.
    for (const auto rowsMoved : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(this, rowsMoved, this, &TTeamsListSortProxyModel::numberOfTeamsChagned);
    // A reset replaces all rows without any insert or remove signal, so the count needs this
    // connection as well.
    connect(this, &QAbstractItemModel::modelReset, this, &TTeamsListSortProxyModel::numberOfTeamsChagned);
    connect(this, &QAbstractItemModel::layoutChanged, this, &TTeamsListSortProxyModel::numberOfTeamsChagned);
}

void TTeamsListSortProxyModel::resetFilters()
{
    // The fields are written directly instead of through their setters, so that `filterChanged` is
    // emitted once at the end and not once per field.
    m_filterLevel = 0;
    m_minTeamSize = 0;
    m_maxTeamSize = 0;
    m_druidWanted = m_knightWanted = m_paladinWanted = m_sorcererWanted = false;
    m_nameFilter.clear();
    m_showBosses = m_showHunts = m_showQuests = m_showOther = true;
    m_jitterTime = 0;
    m_startTimeManager.setStartTime(0);
    m_startTimeManager.setStartImmediately(false);
    m_filtersTakenFromPlayer = false;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::takeFiltersFromPlayer(uint16_t level, uint8_t vocation)
{
    m_filtersTakenFromPlayer = true;
    m_filterLevel = level;
    // A vocation outside 1 to 4 leaves all four flags false, which `acceptsVocations` treats as no
    // vocation filter. In the same way level 0 switches the level filter off.
    m_druidWanted = vocation == 4;
    m_knightWanted = vocation == 1;
    m_paladinWanted = vocation == 2;
    m_sorcererWanted = vocation == 3;
    anouceFilterChangedAndEmitfilterchanged();
}

void TTeamsListSortProxyModel::anouceFilterChanged()
{
    invalidate();
}

void TTeamsListSortProxyModel::anouceFilterChangedAndEmitfilterchanged()
{
    invalidate();
    emit filterChanged();
}

QString TTeamsListSortProxyModel::getUIntFilterAsString(uint UIntMember) const
{
    return UIntMember == 0 ? QString() : QString::number(UIntMember);
}

void TTeamsListSortProxyModel::setStringAsUIntFilter(const QString& NumberText, uint& UIntMember)
{
    bool ok = false;
    // Negative, overflowing and non-numeric texts all fail to parse and give 0, which means "no
    // filter". If the field already was 0, `setFilterValue` sends no signal.
    const uint value = NumberText.toUInt(&ok);
    setFilterValue(UIntMember, ok ? value : 0u);
}

bool TTeamsListSortProxyModel::acceptsVocations(const QString& vocationText) const
{
    // The offered vocations are recovered from the display text, so this relies on the text using
    // the same translations as the two lookups below.
    std::set<uint8_t> offered;
    if (vocationText.contains(qtTrId("spelllist_all_vocations")))
        offered = { 1, 2, 3, 4 };
    for (const uint8_t vocation : { 1, 2, 3, 4 })
        if (vocationText.contains(::shared::getVocationDisplayName(false, vocation)))
            offered.insert(vocation);
    const std::pair<bool, uint8_t> wanted[]
        = { { m_druidWanted, 4 }, { m_knightWanted, 1 }, { m_paladinWanted, 2 }, { m_sorcererWanted, 3 } };
    bool anyWanted = false;
    for (const auto& [isWanted, vocation] : wanted) {
        if (!isWanted)
            continue;
        anyWanted = true;
        if (offered.count(vocation) != 0)
            return true;
    }
    // Reached when no wanted vocation was found. A team whose text names no known vocation still
    // passes, while one offering only druids is refused if just knights are wanted.
    return offered.empty() || !anyWanted;
}

bool TTeamsListSortProxyModel::acceptsStartTime(uint32_t startTime) const
{
    const uint32_t chosen = m_startTimeManager.getStartTime();
    if (chosen == 0)
        return true;
    if (chosen == teamsFilterStartImmediately)
        return startTime == teamsFilterStartImmediately;
    // The tolerance extends only to later times: 1000000 chosen with 30 minutes accepts 1000000 to
    // 1001800. The sum is made in 64 bits so that it cannot wrap around.
    const uint64_t latest = uint64_t { chosen } + 60u * uint64_t { m_jitterTime };
    return startTime >= chosen && startTime <= latest;
}

bool TTeamsListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model->index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    const QString searched = QStringList { row.data(TTeamsListModel::TypeNameRole).toString(),
        row.data(TTeamsListModel::NameRole).toString(), row.data(TTeamsListModel::AliasRole).toString(),
        row.data(TTeamsListModel::LeaderNameRole).toString() }
                                 .join(QLatin1Char(' '));
    if (!teamFinderTextMatchesFilter(searched, m_nameFilter))
        return false;
    if (m_filterLevel != 0) {
        const uint minLevel = row.data(TTeamsListModel::MinLevelRole).toUInt();
        // A team with minimum 50 and maximum 0 accepts levels 50 to 99999.
        const uint maxLevel = teamsFilterUpperBound(row.data(TTeamsListModel::MaxLevelRole).toUInt());
        if (m_filterLevel < minLevel || m_filterLevel > maxLevel)
            return false;
    }
    if (!acceptsVocations(row.data(TTeamsListModel::VocationStringRole).toString()))
        return false;
    const uint lowestSize = m_minTeamSize;
    const uint highestSize = teamsFilterUpperBound(m_maxTeamSize);
    const uint teamSize = row.data(TTeamsListModel::TeamSizeRole).toUInt();
    const uint takenSlots = row.data(TTeamsListModel::TakenSlotsRole).toUInt();
    const bool sizeFits = teamSize != teamsFilterSizeNotSet && teamSize >= lowestSize && teamSize <= highestSize;
    // A team passes if either its planned size or its taken slots lie in the range. With a filter
    // of 2 to 5, a team of size 15 with 3 slots taken is kept; an unset size leaves only the taken
    // slots to decide.
    if (!sizeFits && (takenSlots < lowestSize || takenSlots > highestSize))
        return false;
    if (!acceptsStartTime(row.data(TTeamsListModel::StartTimeRole).toUInt()))
        return false;
    const int type = row.data(TTeamsListModel::ActivityTypeRole).toInt();
    // Each switch hides just its own type number, so a type outside 1 to 4 passes whatever the
    // switches say.
    return (m_showBosses || type != 1) && (m_showHunts || type != 2) && (m_showQuests || type != 3)
        && (m_showOther || type != 4);
}

bool TTeamsListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Sort keys in falling weight: status rank, type name, name, start time, leader name. A later
    // key counts only when all earlier ones are equal, which keeps the order stable for teams with
    // the same activity.
    const int leftRank = teamFinderStatusRank(left.data(TTeamsListModel::StatusRole).toInt());
    const int rightRank = teamFinderStatusRank(right.data(TTeamsListModel::StatusRole).toInt());
    if (leftRank != rightRank)
        return leftRank < rightRank;
    for (const int role : { TTeamsListModel::TypeNameRole, TTeamsListModel::NameRole }) {
        const QString leftText = left.data(role).toString();
        const QString rightText = right.data(role).toString();
        if (leftText != rightText)
            return leftText < rightText;
    }
    const uint leftStart = left.data(TTeamsListModel::StartTimeRole).toUInt();
    const uint rightStart = right.data(TTeamsListModel::StartTimeRole).toUInt();
    if (leftStart != rightStart)
        return leftStart < rightStart;
    return left.data(TTeamsListModel::LeaderNameRole).toString()
        < right.data(TTeamsListModel::LeaderNameRole).toString();
}

} // namespace quarn::gamewindow
