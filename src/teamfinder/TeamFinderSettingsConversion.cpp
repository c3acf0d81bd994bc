/*
 * Copies team settings field by field between TTeamParameters and the protobuf record. Vocations
 * travel as a bit mask and the activity as a kind plus the ids belonging to it. Writing takes the
 * kind from the variant's index, while reading switches over the enum and builds the matching
 * alternative.
 */
#include "teamfinder/TeamFinderSettingsConversion.h"

namespace quarn::teamfinder {

using namespace protobuf::protocol;

namespace {

// Bit number = vocation code, in the low byte only.
constexpr uint32_t vocationMaskBits = 0xFF;
// The only codes looked for in an incoming mask; other bits are dropped.
constexpr uint8_t druid = 4;
constexpr uint8_t knight = 1;
constexpr uint8_t paladin = 2;
constexpr uint8_t sorcerer = 3;

// Writes just the ids of the active alternative. None and other have no ids, so for them the kind
// set by the caller says everything.
struct TActivityWriter {
    TeamFinderActivity& record;
    void operator()(const TTeamActivityNone&) const { }
    void operator()(const TTeamActivityBoss& boss) const { record.set_race_id(boss.raceId); }
    void operator()(const TTeamActivityHunt& hunt) const
    {
        record.set_area_id(hunt.areaId);
        record.set_subarea_id(hunt.subareaId);
    }
    void operator()(const TTeamActivityQuest& quest) const { record.set_quest_id(quest.questId); }
    void operator()(const TTeamActivityOther&) const { }
};

} // namespace

void convertTeamParametersToProtocol(TeamFinderSettings& settings, const TTeamParameters& parameters)
{
    settings.set_min_level(parameters.minLevel);
    settings.set_max_level(parameters.maxLevel);
    uint32_t mask = 0;
    // Knight (1) and druid (4) give 2 + 16 = 18. Codes from 8 up are left out, since the mask uses
    // only the low byte; the limit also keeps the shift in range.
    for (const uint8_t code : parameters.neededVocations)
        if (code < 8)
            mask |= 1u << code;
    settings.set_needed_vocations(mask);
    settings.set_team_size(parameters.teamSize);
    settings.set_free_slots(parameters.freeSlots);
    settings.set_include_party(parameters.includeParty ? 1 : 0);
    settings.set_start_time(parameters.startTime);
    // mutable_activity creates the sub-record, so it is present even for a team without activity.
    TeamFinderActivity& activity = *settings.mutable_activity();
    // Relies on the order of the alternatives in TTeamActivity; reordering them would send the
    // wrong kind.
    activity.set_activity_type(static_cast<ETeamFinderActivity>(parameters.activity.index()));
    // Only sets fields and clears none, so a record used before keeps the ids of its earlier kind.
    std::visit(TActivityWriter { activity }, parameters.activity);
}

void convertProtocolTeamFinderSettings(TTeamParameters& parameters, const TeamFinderSettings& settings)
{
    // The casts keep the low 16 bits: 70000 would arrive as 4464.
    parameters.minLevel = static_cast<uint16_t>(settings.min_level());
    parameters.maxLevel = static_cast<uint16_t>(settings.max_level());
    // A mask of 274 is cut to 18, which has bits 1 and 4 set and gives knight and druid.
    const uint32_t mask = settings.needed_vocations() & vocationMaskBits;
    std::set<uint8_t> vocations;
    for (const uint8_t code : { druid, knight, paladin, sorcerer })
        if ((mask & (1u << code)) != 0)
            vocations.insert(code);
    // Replaces the whole set, so vocations held before the call do not linger.
    parameters.neededVocations = std::move(vocations);
    parameters.teamSize = static_cast<uint16_t>(settings.team_size());
    parameters.freeSlots = static_cast<uint16_t>(settings.free_slots());
    parameters.startTime = settings.start_time();
    parameters.includeParty = settings.include_party() != 0;
    const TeamFinderActivity& activity = settings.activity();
    switch (activity.activity_type()) {
    case TEAM_FINDER_ACTIVTY_NOTEAM:
        parameters.activity = TTeamActivityNone {};
        break;
    case TEAM_FINDER_ACTIVTY_BOSS:
        parameters.activity = TTeamActivityBoss { static_cast<uint16_t>(activity.race_id()) };
        break;
    case TEAM_FINDER_ACTIVTY_HUNT:
        parameters.activity = TTeamActivityHunt { static_cast<uint16_t>(activity.area_id()),
            static_cast<uint16_t>(activity.subarea_id()) };
        break;
    case TEAM_FINDER_ACTIVTY_QUEST:
        // Quest ids are 32 bits wide in the client too, so they need no cast, unlike race and area
        // ids.
        parameters.activity = TTeamActivityQuest { activity.quest_id() };
        break;
    case TEAM_FINDER_ACTIVTY_OTHER:
        parameters.activity = TTeamActivityOther {};
        break;
    default:
        // A kind without alternative: the activity stays as it was.
        break;
    }
}

} // namespace quarn::teamfinder
