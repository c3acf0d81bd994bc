/*
 * Checks the conversion between team finder parameters and the protocol's settings message in both
 * directions. Two small helpers wrap the conversions, which fill an output argument, so that a
 * test can chain them and compare whole records. The tests cover presence of fields, the bit mask
 * for vocations, narrowing of incoming numbers, and a round trip for the kinds of activity.
 */
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <gtest/gtest.h>

namespace quarn::teamfinder::tests {
namespace {

using namespace protobuf::protocol;

TeamFinderSettings toProtocol(const TTeamParameters& parameters)
{
    TeamFinderSettings settings;
    convertTeamParametersToProtocol(settings, parameters);
    return settings;
}

// Starts from a default record, so a value that differs from the default shows that the conversion
// wrote it, even for an absent field.
TTeamParameters fromProtocol(const TeamFinderSettings& settings)
{
    TTeamParameters parameters;
    convertProtocolTeamFinderSettings(parameters, settings);
    return parameters;
}

TEST(TeamFinderSettingsConversion, ADefaultRecordSetsEveryField)
{
    const TeamFinderSettings settings = toProtocol({});
    // Values alone would not show this: an unset protobuf field reads as its default, so a field
    // holding 0 needs the presence check.
    EXPECT_TRUE(settings.has_min_level() && settings.has_max_level() && settings.has_needed_vocations()
        && settings.has_team_size() && settings.has_free_slots() && settings.has_start_time() && settings.has_activity()
        && settings.has_include_party());
    EXPECT_EQ(settings.min_level() + settings.max_level() + settings.needed_vocations(), 0u);
    // Size and free slots start at 65535, the 16-bit value for "not given", and are sent as that
    // number instead of being left out.
    EXPECT_EQ(settings.team_size(), 65535u);
    EXPECT_EQ(settings.free_slots(), 65535u);
    EXPECT_EQ(settings.start_time() + settings.include_party(), 0u);
    EXPECT_EQ(settings.activity().activity_type(), TEAM_FINDER_ACTIVTY_NOTEAM);
    // The ids belong to particular activities, so a record without a team must not carry any of
    // them.
    EXPECT_FALSE(settings.activity().has_area_id() || settings.activity().has_subarea_id()
        || settings.activity().has_race_id() || settings.activity().has_quest_id());
}

TEST(TeamFinderSettingsConversion, VocationMasks)
{
    struct TCase {
        std::set<uint8_t> vocations;
        uint32_t mask;
    };
    // Vocation n sets bit n: { 1, 4 } gives 2 + 16 = 18, { 2, 3 } gives 4 + 8 = 12, and all four
    // give 30. Bit 0 is not used.
    for (const TCase& test : { TCase { { 1, 4 }, 18 }, TCase { { 2, 3 }, 12 }, TCase { { 1, 2, 3, 4 }, 30 } }) {
        TTeamParameters parameters;
        parameters.neededVocations = test.vocations;
        EXPECT_EQ(toProtocol(parameters).needed_vocations(), test.mask);
        TeamFinderSettings settings;
        settings.set_needed_vocations(test.mask);
        EXPECT_EQ(fromProtocol(settings).neededVocations, test.vocations);
    }
    TeamFinderSettings settings;
    // 225 is 1 + 32 + 64 + 128, that is bits 0, 5, 6 and 7. None of them names a vocation from 1
    // to 4, so the set stays empty.
    settings.set_needed_vocations(225);
    EXPECT_TRUE(fromProtocol(settings).neededVocations.empty());
    // 286 is 256 + 30: the unknown bit 8 is dropped and the four known vocations are kept.
    settings.set_needed_vocations(286);
    EXPECT_EQ(fromProtocol(settings).neededVocations, (std::set<uint8_t> { 1, 2, 3, 4 }));
}

TEST(TeamFinderSettingsConversion, IncomingValuesAreCutToTheirWidths)
{
    TeamFinderSettings settings;
    settings.set_min_level(70000);
    settings.set_include_party(7);
    const TTeamParameters parameters = fromProtocol(settings);
    // The level keeps its low 16 bits: 70000 - 65536 = 4464. The party flag becomes true for the
    // nonzero 7.
    EXPECT_EQ(parameters.minLevel, 4464);
    EXPECT_TRUE(parameters.includeParty);
    // Absent fields read as 0, also where 65535 would mean "not given".
    EXPECT_EQ(parameters.teamSize, 0);
    EXPECT_EQ(parameters.freeSlots, 0);
    EXPECT_EQ(parameters.activity, TTeamActivity(TTeamActivityNone {}));
}

TEST(TeamFinderSettingsConversion, EveryActivityRoundTrips)
{
    // Hunts appear with subarea 0 and with 7, so a zero subarea must survive too. The quest id
    // lies above 65535 and would come back changed if it were cut to 16 bits.
    const TTeamActivity activities[] { TTeamActivityNone {}, TTeamActivityBoss { 1203 }, TTeamActivityHunt { 44, 0 },
        TTeamActivityHunt { 44, 7 }, TTeamActivityQuest { 70'123 }, TTeamActivityOther {} };
    for (const TTeamActivity& activity : activities) {
        TTeamParameters parameters;
        parameters.minLevel = 80;
        parameters.maxLevel = 400;
        parameters.neededVocations = { 2, 4 };
        parameters.teamSize = 5;
        parameters.freeSlots = 2;
        parameters.startTime = TTeamParameters::startImmediately;
        parameters.activity = activity;
        parameters.includeParty = true;
        EXPECT_EQ(fromProtocol(toProtocol(parameters)), parameters) << activity.index();
    }
    TTeamParameters quest;
    quest.activity = TTeamActivityQuest { 70'123 };
    // Pins the field that carries the id. The round trip alone would also pass if both directions
    // agreed on a wrong field.
    EXPECT_EQ(toProtocol(quest).activity().quest_id(), 70'123u);
}

} // namespace
} // namespace quarn::teamfinder::tests
