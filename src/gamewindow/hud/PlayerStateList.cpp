/*
 * Turns state numbers and a few extra conditions into one sorted row of icon records. Constant
 * tables map a state to a translation id and to a place in the row; getPlayerStateTooltip reads
 * the first kind, statePriority the second, and buildPlayerStateList joins both with a picture
 * URL. Records are gathered in any order and sorted by priority at the end, so the place of an
 * icon depends on the tables and not on the order of the input.
 */
#include "gamewindow/hud/PlayerStateList.h"

#include "gamewindow/hud/TStateQMLInfo.h"
#include "shared/ImageProviders.h"

#include <algorithm>
#include <array>
#include <map>

namespace quarn::gamewindow {

namespace {

constexpr int fightingState = 7;
constexpr int protectionZoneBlockState = 13;
constexpr int protectionZoneState = 14;
constexpr int hungryState = 29;
// The picture of the resting area without its bonus; the next number, 28, is used when the bonus
// applies.
constexpr int restingAreaIcon = 27;
// Higher than the 0 to 25 of the listed states and the 100 to 102 of the extra icons, so an
// unlisted state sorts to the end.
constexpr int32_t unknownStatePriority = 9999;
constexpr int32_t playerKillerPriority = 100;
constexpr int32_t guildWarPriority = 101;
constexpr int32_t hungryPriority = 102;

struct TPlainState {
    int state;
    // A translation id, not a text: QT_TRID_NOOP only marks it for the translation tools, and
    // qtTrId looks it up when the tooltip is built.
    const char* tooltip;
};

// States 4 and 26 share one text. A number belongs in just one of the three tables, since the
// lookup returns at the first match.
constexpr TPlainState plainStates[] = {
    { 0, QT_TRID_NOOP("playerstatus_poisoned") },
    { 1, QT_TRID_NOOP("playerstatus_burning") },
    { 2, QT_TRID_NOOP("playerstatus_electrified") },
    { 3, QT_TRID_NOOP("playerstatus_drunk") },
    { 4, QT_TRID_NOOP("playerstatus_manashield") },
    { 5, QT_TRID_NOOP("playerstatus_paralysed") },
    { 6, QT_TRID_NOOP("playerstatus_hasted") },
    { 7, QT_TRID_NOOP("playerstatus_fighting") },
    { 8, QT_TRID_NOOP("playerstatus_drowning") },
    { 9, QT_TRID_NOOP("playerstatus_freezing") },
    { 10, QT_TRID_NOOP("playerstatus_dazzled") },
    { 11, QT_TRID_NOOP("playerstatus_cursed") },
    { 12, QT_TRID_NOOP("playerstatus_strengthened") },
    { 13, QT_TRID_NOOP("playerstatus_pzblock") },
    { 14, QT_TRID_NOOP("playerstatus_pz") },
    { 15, QT_TRID_NOOP("playerstatus_bleeding") },
    { 19, QT_TRID_NOOP("playerstatus_rooted") },
    { 20, QT_TRID_NOOP("playerstatus_feared") },
    { 26, QT_TRID_NOOP("playerstatus_manashield") },
    { 29, QT_TRID_NOOP("playerstatus_hungry") },
};

// Titles whose placeholders take the first n effect texts of their family, in order.
struct TStateWithEffects {
    int state;
    const char* title;
    // Must not exceed the size of the family's effect array, because fillTitle indexes it without
    // a check.
    int effects;
};

constexpr TStateWithEffects hexStates[] = {
    { 16, QT_TRID_NOOP("playerstatus_hex_lesser"), 1 },
    { 17, QT_TRID_NOOP("playerstatus_hex_intense"), 2 },
    { 18, QT_TRID_NOOP("playerstatus_hex_greater"), 3 },
};

constexpr TStateWithEffects hazardStates[] = {
    { 21, QT_TRID_NOOP("playerstatus_hrmonsterteleport"), 1 },
    { 22, QT_TRID_NOOP("playerstatus_hrspawnoffurthermonsters"), 2 },
    { 23, QT_TRID_NOOP("playerstatus_hrdamageincrease"), 3 },
    { 24, QT_TRID_NOOP("playerstatus_hrmonsterresurrection"), 4 },
    { 25, QT_TRID_NOOP("playerstatus_hrhpandmanaloss"), 5 },
};

// Built on each call rather than kept, so the texts follow the translation installed at that
// moment.
std::array<QString, 3> hexEffects()
{
    return { qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"),
        qtTrId("playerstatus_hex_greater_effect") };
}

std::array<QString, 5> hazardEffects()
{
    return { qtTrId("playerstatus_hrmonsterteleport_effect").arg(10),
        qtTrId("playerstatus_hrspawnoffurthermonsters_effect").arg(0.5),
        qtTrId("playerstatus_hrdamageincrease_effect").arg(15),
        qtTrId("playerstatus_hrmonsterresurrection_effect").arg(10),
        qtTrId("playerstatus_hrhpandmanaloss_effect").arg(10).arg(10) };
}

// Each arg() replaces the lowest-numbered placeholder left, so the texts land in order: state 17
// has effects = 2 and takes the lesser and then the intense hex text.
template <size_t N> QString fillTitle(const char* title, int effects, const std::array<QString, N>& texts)
{
    QString text = qtTrId(title);
    for (int i = 0; i < effects; ++i)
        text = text.arg(texts[static_cast<size_t>(i)]);
    return text;
}

const std::map<int, int32_t>& statePriorities()
{
    static const std::map<int, int32_t> priorities = [] {
        // The display order of the row; states not listed come last.
        constexpr int order[]
            = { 0, 1, 2, 19, 20, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25 };
        std::map<int, int32_t> table;
        // The index in the order becomes the priority: 19 is at index 3 and 20 at index 4, so both
        // come before state 3 at index 5.
        for (int32_t position = 0; position < static_cast<int32_t>(std::size(order)); ++position)
            table.emplace(order[position], position);
        return table;
    }();
    return priorities;
}

int32_t statePriority(int state)
{
    const auto entry = statePriorities().find(state);
    return entry == statePriorities().end() ? unknownStatePriority : entry->second;
}

const char* playerKillerTooltip(uint8_t flag)
{
    constexpr const char* tooltips[]
        = { QT_TRID_NOOP("playerstatus_pkflag_attacker"), QT_TRID_NOOP("playerstatus_pkflag_partymode"),
              QT_TRID_NOOP("playerstatus_pkflag_aggressor"), QT_TRID_NOOP("playerstatus_pkflag_playerkiller"),
              QT_TRID_NOOP("playerstatus_pkflag_excessive_playerkiller"), QT_TRID_NOOP("playerstatus_pkflag_revenge") };
    // Flag 1 reads index 0 and flag 6 index 5; the lower bound keeps 0 from becoming index -1, and
    // anything above 6 gives null.
    return flag >= 1 && flag <= std::size(tooltips) ? tooltips[flag - 1] : nullptr;
}

} // namespace

QString getPlayerStateTooltip(int state)
{
    for (const TPlainState& plain : plainStates) {
        if (plain.state == state)
            return qtTrId(plain.tooltip);
    }
    for (const TStateWithEffects& hex : hexStates) {
        if (hex.state == state)
            return fillTitle(hex.title, hex.effects, hexEffects());
    }
    for (const TStateWithEffects& hazard : hazardStates) {
        if (hazard.state == state)
            return fillTitle(hazard.title, hazard.effects, hazardEffects());
    }
    return QString();
}

void buildPlayerStateList(const std::vector<int32_t>& states, QList<QObject*>& output, bool inRestingArea,
    bool restingAreaBonus, bool guildWar, bool hungry, uint8_t playerKillerFlag, const QString& restingAreaText)
{
    // This drops the pointers without deleting the records, so the caller must deal with the old
    // ones itself.
    output.clear();
    std::vector<TStateQMLInfo*> records;
    if (inRestingArea) {
        // Shares priority 16 with the protection zone state. It is pushed before the states, so
        // the stable sort keeps it to the left of that icon.
        records.push_back(new TStateQMLInfo(shared::getPlayerStateFlagUrl(restingAreaIcon + (restingAreaBonus ? 1 : 0)),
            restingAreaText, statePriority(protectionZoneState)));
    }
    // Searched for ahead of the loop because the fighting state may come before the block state in
    // the input.
    const bool protectionZoneBlocked
        = std::find(states.begin(), states.end(), protectionZoneBlockState) != states.end();
    for (const int32_t state : states) {
        // A blocked protection zone already says that the character fights.
        if (state == fightingState && protectionZoneBlocked)
            continue;
        records.push_back(new TStateQMLInfo(
            shared::getPlayerStateFlagUrl(state), getPlayerStateTooltip(state), statePriority(state)));
    }
    if (playerKillerFlag != 0) {
        const char* tooltip = playerKillerTooltip(playerKillerFlag);
        // Flags count from 1 and pictures from 0. A flag above 6 still gets a record, with an
        // empty tooltip.
        records.push_back(new TStateQMLInfo(
            shared::getImagestripUrl(QStringLiteral("playerstate-playerkiller-flags"), playerKillerFlag - 1u),
            tooltip ? qtTrId(tooltip) : QString(), playerKillerPriority));
    }
    if (guildWar) {
        records.push_back(new TStateQMLInfo(shared::getImagestripUrl(QStringLiteral("playerstate-guildwar-flag"), 0),
            qtTrId("playerstatus_guildwar"), guildWarPriority));
    }
    // Hunger passed this way sorts at 102; the number 29 inside states would get 9999, as the
    // order table does not list it.
    if (hungry) {
        records.push_back(new TStateQMLInfo(
            shared::getPlayerStateFlagUrl(hungryState), getPlayerStateTooltip(hungryState), hungryPriority));
    }
    std::stable_sort(records.begin(), records.end(),
        [](const TStateQMLInfo* left, const TStateQMLInfo* right) { return left->priority() < right->priority(); });
    for (TStateQMLInfo* record : records)
        output.append(record);
}

} // namespace quarn::gamewindow
