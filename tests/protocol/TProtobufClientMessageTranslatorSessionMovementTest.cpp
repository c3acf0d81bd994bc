// Golden bytes of the requests that keep the session, move and turn the character, fight
// and change outfits.
#include "ClientMessageGoldenRows.h"

namespace quarn::protocol::test {

using namespace protobuf::protocol;

namespace {
// Outfit 130 with the colours 1 to 4 and both addons: 82 00 01 02 03 04 03.
void setOutfit(GameclientMessageSetOutfit& message, ESetOutfitTarget target)
{
    message.set_target(target);
    message.mutable_outfit()->set_outfit_id(130);
    setOutfitColor(*message.mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
    message.mutable_outfit()->set_addons(3);
}
} // namespace

std::vector<TGoldenRow> sessionMovementCombatOutfitRows()
{
    return {
        // Edge cases first.
        row<GameclientMessageGoNorth>("GoNorthIsOneByte", "65"),
        row<GameclientMessageStop>("StopIsOneByte", "69"),
        row<GameclientMessageCancel>("CancelIsOneByte", "BE"),
        row<GameclientMessageGoPath>(
            "GoPathOfThreeSteps",
            [](GameclientMessageGoPath& m) {
                m.add_steps(STEP_DIRECTION_NORTHEAST);
                m.add_steps(STEP_DIRECTION_NORTHEAST);
                m.add_steps(STEP_DIRECTION_NORTHWEST);
            },
            "64 03 02 02 04"),
        row<GameclientMessageGoPath>("GoPathEmpty", "64 00"),
        row<GameclientMessageAttack>(
            "AttackCreature300",
            [](GameclientMessageAttack& m) {
                m.set_creature_id(300);
                m.set_second_creature_id(7);
            },
            "A1 2C 01 00 00 07 00 00 00"),
        row<GameclientMessageSetOutfit>(
            "SetOutfitForHirelingWithoutIdEndsWithZeroU32",
            [](GameclientMessageSetOutfit& m) { setOutfit(m, SETOUTFIT_HIRELING); },
            "D3 01 82 00 01 02 03 04 03 00 00 00 00"),
        // One row per message type.
        row<GameclientMessageEnterWorld>("EnterWorld", "0F"),
        row<GameclientMessageQuitGame>("QuitGame", "14"),
        row<GameclientMessageConnectionPingBack>(
            "ConnectionPingBackDoesNotWriteItsConnection",
            [](GameclientMessageConnectionPingBack& m) { m.set_connection_type(CONNECTION_TYPE_UNPROTECTED); }, "1C"),
        row<GameclientMessagePing>("Ping", "1D"),
        row<GameclientMessagePingBack>("PingBack", "1E"),
        row<GameclientMessageGoEast>("GoEast", "66"),
        row<GameclientMessageGoSouth>("GoSouth", "67"),
        row<GameclientMessageGoWest>("GoWest", "68"),
        row<GameclientMessageGoNorthEast>("GoNorthEast", "6A"),
        row<GameclientMessageGoSouthEast>("GoSouthEast", "6B"),
        row<GameclientMessageGoSouthWest>("GoSouthWest", "6C"),
        row<GameclientMessageGoNorthWest>("GoNorthWest", "6D"),
        row<GameclientMessageRotateNorth>("RotateNorth", "6F"),
        row<GameclientMessageRotateEast>("RotateEast", "70"),
        row<GameclientMessageRotateSouth>("RotateSouth", "71"),
        row<GameclientMessageRotateWest>("RotateWest", "72"),
        row<GameclientMessageTeleport>(
            "Teleport", [](GameclientMessageTeleport& m) { setCoordinate(*m.mutable_coordinate(), 100, 200, 7); },
            "73 64 00 C8 00 07"),
        row<GameclientMessageSetTactics>(
            "SetTactics",
            [](GameclientMessageSetTactics& m) {
                m.set_attack_mode(ATTACK_MODE_BALANCED);
                m.set_chase(true);
                m.set_secure_mode(false);
                m.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
            },
            "A0 02 01 00 03"),
        row<GameclientMessageSetTactics>("SetTacticsWritesTheDefaultAttackMode", "A0 01 00 00 00"),
        row<GameclientMessageFollow>(
            "FollowKeepsTheWholeCreatureId", [](GameclientMessageFollow& m) { m.set_creature_id(70000); },
            "A2 70 11 01 00 00 00 00 00"),
        row<GameclientMessageGetOutfit>("GetOutfitForPlayer", "D2 00"),
        row<GameclientMessageGetOutfit>(
            "GetOutfitTryingAMountCarriesTheObjectType",
            [](GameclientMessageGetOutfit& m) {
                m.set_mode(GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
                m.set_object_type(3031);
                m.set_request_value(9);
            },
            "D2 01 D7 0B"),
        row<GameclientMessageGetOutfit>(
            "GetOutfitForHirelingCarriesTheRequestValue",
            [](GameclientMessageGetOutfit& m) {
                m.set_mode(GETOUTFIT_SELECT_FOR_HIRELING);
                m.set_object_type(3031);
                m.set_request_value(0x01020304);
            },
            "D2 02 04 03 02 01"),
        row<GameclientMessageGetOutfit>(
            "GetOutfitTryingAHirelingOutfitCutsTheObjectType",
            [](GameclientMessageGetOutfit& m) {
                m.set_mode(GETOUTFIT_TRY_HIRELING_OUTFIT);
                m.set_object_type(70000);
            },
            "D2 03 70 11"),
        row<GameclientMessageSetOutfit>(
            "SetOutfitForPlayerWithMount",
            [](GameclientMessageSetOutfit& m) {
                setOutfit(m, SETOUTFIT_PLAYER);
                auto* mount = m.mutable_mount_and_summon();
                mount->set_mount_id(400);
                setOutfitColor(*mount->mutable_mount_colors(), 5, 6, 7, 8);
                mount->set_summon_id(10);
                mount->set_random_mount(true);
            },
            "D3 00 82 00 01 02 03 04 03 90 01 05 06 07 08 0A 00 01"),
        row<GameclientMessageSetOutfit>(
            "SetOutfitForPlayerWithAnotherChoiceWritesTheDefaultMount",
            [](GameclientMessageSetOutfit& m) {
                setOutfit(m, SETOUTFIT_PLAYER);
                m.set_hireling_id(9);
            },
            "D3 00 82 00 01 02 03 04 03 00 00 00 00 00 00 00 00 00"),
        row<GameclientMessageSetOutfit>(
            "SetOutfitForHireling",
            [](GameclientMessageSetOutfit& m) {
                setOutfit(m, SETOUTFIT_HIRELING);
                m.set_hireling_id(0x11223344);
            },
            "D3 01 82 00 01 02 03 04 03 44 33 22 11"),
        row<GameclientMessageSetOutfit>(
            "SetOutfitForShowOffSocket",
            [](GameclientMessageSetOutfit& m) {
                setOutfit(m, SETOUTFIT_SHOW_OFF_SOCKET);
                auto* socket = m.mutable_show_off_socket();
                setCoordinate(*socket->mutable_target()->mutable_coordinate(), 1000, 2000, 7);
                socket->mutable_target()->set_stack_position(2);
                socket->mutable_target()->set_type_id(3031);
                socket->set_mount_id(5);
                setOutfitColor(*socket->mutable_mount_colors(), 9, 10, 11, 12);
                socket->set_direction(CREATURE_DIRECTION_SOUTH);
                socket->set_show_socket(true);
            },
            "D3 02 82 00 01 02 03 04 03 E8 03 D0 07 07 D7 0B 02 05 00 09 0A 0B 0C 02 01"),
        row<GameclientMessageMount>(
            "Mount", [](GameclientMessageMount& m) { m.set_mounted(true); }, "D4 01"),
    };
}

INSTANTIATE_TEST_SUITE_P(SessionMovementCombatOutfits, TClientMessageGolden,
    ::testing::ValuesIn(sessionMovementCombatOutfitRows()), goldenRowName);

} // namespace quarn::protocol::test
