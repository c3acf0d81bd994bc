/*
 * Checks how outfit messages from the server become the plain data behind the outfit dialog, a
 * single outfit description and the boss podium dialog. Each test fills a protobuf message, builds
 * the data object from it and compares the members, with most of the weight on fallbacks for
 * values that are missing, unlisted or unknown. Two helpers supply the common parts of the outfit
 * message. Some tests change one message step by step and build again, so later checks there
 * depend on the earlier settings.
 */
#include "game/TConfigureBossPodiumData.h"
#include "game/TOutfitDescription.h"
#include "game/TSelectOutfitDialogData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game {
namespace {

using namespace protobuf::protocol;

// Sets the offer id 900 + id whatever the ownership is. A 0 in the resulting data therefore comes
// from the conversion and not from an unset field.
void addAvailable(google::protobuf::RepeatedPtrField<AvailableOutfitData>* list, uint32_t id,
    EOutfitOwnership ownership = OWNED, uint32_t addons = 0)
{
    AvailableOutfitData* entry = list->Add();
    entry->set_outfit_id(id);
    entry->set_name("Tarrow " + std::to_string(id));
    entry->set_ownership(ownership);
    entry->set_store_offer_id(900 + id);
    entry->set_addons(addons);
}

GameserverMessageOutfit outfitMessage(uint32_t currentOutfit, std::vector<uint32_t> listed)
{
    GameserverMessageOutfit message;
    message.mutable_current_outfit()->set_outfit_id(currentOutfit);
    // Not zero, so that a fallback, which resets the add-ons to 0, can be told from a kept outfit.
    message.mutable_current_outfit()->set_addons(3);
    for (uint32_t id : listed)
        addAvailable(message.mutable_outfits(), id);
    // Every message carries the pair 128 and 136, which the counterpart case relies on.
    OutfitForBothGenders* genders = message.add_both_gender_outfits();
    genders->set_male_outfit_id(128);
    genders->set_female_outfit_id(136);
    return message;
}

TEST(SelectOutfitDialogData, TheCurrentOutfitMustBeListedOrItsCounterpart)
{
    struct Case {
        const char* name;
        uint32_t current;
        std::vector<uint32_t> listed;
        uint16_t outfitId;
        uint8_t addons;
    };
    // 128 is not listed, but its counterpart 136 is, so 128 stays with its add-ons. 131 has no
    // listed counterpart and gives way to the first entry, 129, without add-ons. With nothing
    // listed, the outfit id becomes 0.
    const std::vector<Case> cases = {
        { "listed", 130, { 129, 130 }, 130, 3 },
        { "its other gender listed", 128, { 129, 136 }, 128, 3 },
        { "neither listed: the first", 131, { 129, 136 }, 129, 0 },
        { "empty list", 131, {}, 0, 0 },
    };
    for (const Case& c : cases) {
        const TSelectOutfitDialogData data(outfitMessage(c.current, c.listed));
        EXPECT_EQ(data.outfitId, c.outfitId) << c.name;
        EXPECT_EQ(data.outfitAddons, c.addons) << c.name;
    }
}

TEST(SelectOutfitDialogData, ListsSummonsAndPairs)
{
    GameserverMessageOutfit message = outfitMessage(130, { 130 });
    *message.add_both_gender_outfits() = message.both_gender_outfits(0);
    addAvailable(message.mutable_outfits(), 131, STORE_SOLD, 2);
    addAvailable(message.mutable_mounts(), 370, UNAVAILABLE_TOKEN_OUTFIT);
    message.set_current_summon_id(12);
    addAvailable(message.mutable_summons(), 11);
    addAvailable(message.mutable_summons(), 13);
    const TSelectOutfitDialogData data(message);
    // The message holds the same pair twice; the data keeps it once.
    EXPECT_EQ(data.outfitsForBothGenders, (std::vector<std::pair<uint16_t, uint16_t>> { { 128, 136 } }));
    ASSERT_EQ(data.outfits.size(), 2u);
    // The message carries 900 + 130 = 1030 here as well, but an owned outfit keeps no offer id.
    // The outfit sold in the store keeps 900 + 131 = 1031.
    EXPECT_EQ(data.outfits[0].storeOfferId, 0) << "owned";
    EXPECT_EQ(data.outfits[1].storeOfferId, 1031) << "sold in the store";
    EXPECT_EQ(data.outfits[1].addons, 2);
    EXPECT_EQ(data.outfits[1].name, "Tarrow 131");
    ASSERT_EQ(data.mounts.size(), 1u);
    EXPECT_EQ(data.mounts[0].availability, 3);
    // The current summon is 12 and the list holds 11 and 13, so the first entry is taken. Without
    // any summons the id is 0, as the next check shows.
    EXPECT_EQ(data.summonId, 11) << "the current summon is not listed";
    EXPECT_EQ(TSelectOutfitDialogData(outfitMessage(130, { 130 })).summonId, 0);
}

TEST(SelectOutfitDialogData, ModesAndTheirFields)
{
    GameserverMessageOutfit message = outfitMessage(130, { 130 });
    message.set_random_mount(true);
    // Refers into the message, so the later change of direction through it alters the message
    // itself.
    ShowOffSocketConfiguration& socket = *message.mutable_show_off_socket();
    socket.mutable_target()->mutable_coordinate()->set_x(31000);
    socket.mutable_target()->mutable_coordinate()->set_y(32000);
    socket.mutable_target()->mutable_coordinate()->set_z(6);
    socket.mutable_target()->set_stack_position(2);
    socket.mutable_target()->set_type_id(4400);
    socket.set_show_socket(true);
    socket.set_direction(CREATURE_DIRECTION_EAST);

    message.set_window_mode(REGULAR_SELECTION);
    const TSelectOutfitDialogData regular(message);
    // The socket record is already filled, but in this mode its type id and direction are ignored.
    // The flag is true here and false in the socket mode below, although random_mount stays set.
    EXPECT_TRUE(regular.flag12);
    EXPECT_EQ(regular.socketTypeId, 0);
    EXPECT_EQ(regular.lookDirection, 2);

    message.set_window_mode(CONFIGURE_SHOW_OFF_SOCKET);
    const TSelectOutfitDialogData configure(message);
    // The data numbers its modes differently from the message: this mode becomes 6, while the
    // message value 6 is refused below.
    EXPECT_EQ(configure.mode, 6);
    EXPECT_FALSE(configure.flag12);
    EXPECT_EQ(configure.socketPosition, worldmap::TWorldMapCoordinate(31000, 32000, 6));
    EXPECT_EQ(configure.socketStackPosition, 2);
    EXPECT_EQ(configure.socketTypeId, 4400);
    EXPECT_TRUE(configure.showSocket);
    EXPECT_EQ(configure.lookDirection, 1);
    socket.set_direction(static_cast<ECreatureDirection>(9));
    EXPECT_EQ(TSelectOutfitDialogData(message).lookDirection, 2) << "a direction the client does not know: south";

    message.set_window_mode(static_cast<EOutfitWindowMode>(6));
    // The braces matter: with parentheses the statement would declare a new variable called
    // message instead of building from the existing one.
    EXPECT_THROW(TSelectOutfitDialogData { message }, std::runtime_error);
    // Back to a known mode, as an unknown one throws and no data would be left to check.
    message.set_window_mode(TRY_OUTFIT);
    message.mutable_outfits(0)->set_ownership(static_cast<EOutfitOwnership>(4));
    const TSelectOutfitDialogData unknownAvailability(message);
    ASSERT_FALSE(unknownAvailability.outfits.empty());
    // Unlike an unknown mode, an unknown availability is no error: its number is passed through,
    // and no offer id is kept.
    EXPECT_EQ(unknownAvailability.outfits[0].availability, 4) << "an availability the protocol does not declare";
    EXPECT_EQ(unknownAvailability.outfits[0].storeOfferId, 0);
}

TEST(SelectOutfitDialogData, ColoursAreNormalisedToTheFirstIndexOfTheirColour)
{
    GameserverMessageOutfit message = outfitMessage(130, { 130 });
    OutfitColor& colors = *message.mutable_current_outfit()->mutable_colors();
    colors.set_head(0);
    colors.set_torso(95);
    colors.set_legs(133);
    colors.set_detail(200); // beyond the table: white, the colour of index 0
    const appearances::TOutfitConfiguration configuration
        = TSelectOutfitDialogData(message).getCurrentOutfitColorsAndAddons();
    // 0, 95 and 133 come back unchanged, so each is already the first index of its colour.
    EXPECT_EQ(configuration.headColor, 0);
    EXPECT_EQ(configuration.torsoColor, 95);
    EXPECT_EQ(configuration.legsColor, 133);
    EXPECT_EQ(configuration.detailColor, 0);
    EXPECT_TRUE(configuration.firstAddOn && configuration.secondAddOn);
}

// Colours above 133 become 133 here, whereas the dialog data above turns 200 into 0. 0xFFFFFFFF
// has to be compared as unsigned: read as a signed number it would be -1 and miss the upper limit.
TEST(OutfitDescription, ClampsColoursAndTellsObjectsApart)
{
    Outfit outfit;
    outfit.set_outfit_id(130);
    outfit.mutable_colors()->set_head(133);
    outfit.mutable_colors()->set_torso(134);
    outfit.mutable_colors()->set_legs(0xFFFFFFFF);
    outfit.mutable_colors()->set_detail(7);
    outfit.set_addons(2);
    EXPECT_EQ(makeOutfitDescription(outfit), (TOutfitDescription { 130, 133, 133, 133, 7, false, true, false }));
    // The outfit id 130 is still set, but the object type takes precedence: 3031 becomes the look
    // type and the last flag turns true.
    outfit.set_object_type_id(3031);
    EXPECT_EQ(makeOutfitDescription(outfit), (TOutfitDescription { 3031, 133, 133, 133, 7, false, true, true }));
    EXPECT_EQ(makeOutfitDescription(Outfit()), TOutfitDescription());
}

TEST(ConfigureBossPodiumData, WithoutAConfigurationAllIsZero)
{
    GameserverMessageConfigureBossPodium message;
    message.mutable_outfit()->set_outfit_id(131);
    message.set_boss_race_id(1470);
    BossPodiumSkin* boss = message.add_boss_skins();
    boss->set_name("Grenvask the Hollow");
    boss->set_race_id(1470);
    // Differs from the player's 131, so mixing up the two outfits would be noticed.
    boss->mutable_outfit()->set_outfit_id(900);
    const TConfigureBossPodiumData data(message);
    EXPECT_EQ(data.playerOutfit.lookType, 131);
    EXPECT_EQ(data.selectedBossRaceId, 1470);
    ASSERT_EQ(data.bosses.size(), 1u);
    EXPECT_EQ(data.bosses[0].name, "Grenvask the Hollow");
    EXPECT_EQ(data.bosses[0].outfit.lookType, 900);
    EXPECT_EQ(data.podiumPosition, worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(data.podiumTypeId, 0);
    EXPECT_FALSE(data.showSocket || data.showOutfit);
    EXPECT_EQ(data.lookDirection, 0) << "the absent record's default, not the member's 2";
    // Calling the mutable accessor creates the missing configuration, so from here on its
    // direction is read, and the unknown 4 becomes 2.
    message.mutable_podium_configuration()->set_direction(static_cast<ECreatureDirection>(4));
    EXPECT_EQ(TConfigureBossPodiumData(message).lookDirection, 2) << "a direction the client does not know: south";
}

} // namespace
} // namespace quarn::game
