// The generated message classes guard their enum setters with asserts, which a build without NDEBUG
// would keep. The client stores an undeclared value as it came, so the protocol tests are compiled
// without NDEBUG (see this folder's CMakeLists.txt): the setters run here as in a Debug build.
#ifdef NDEBUG
#error "UndeclaredEnumSettersTest.cpp must be compiled without NDEBUG"
#endif

#include "TranslatorTestSupport.h"

#include "protobuf/server_teamfinder_highscores.pb.h"

#include <gtest/gtest.h>

namespace quarn::protocol::tests {
namespace {

using namespace protobuf::protocol;

TEST(UndeclaredEnumSetters, KeepTheTeamLeaderMessagesMemberOfVocation11)
{
    TTranslatorOnBytes input(
        bytesFromHex("2C 00 0A00 1400 03 0500 0200 10000000 02 0100 0200 0100 05000000 0100 61 0A00 0B 03"));
    const auto message = input.translator->readServerMessage();
    ASSERT_EQ(message->message_type(), GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
    EXPECT_TRUE(input.atEnd());
    const auto& read = message->GetExtension(GameserverMessageTeamFinderTeamLeader::payload);
    ASSERT_EQ(read.members_size(), 1);
    EXPECT_EQ(read.members(0).vocation(), 11);

    // What the reader does, compiled here with the generated setter's assert in place.
    GameserverMessageTeamFinderTeamLeader set;
    set.add_members()->set_vocation(static_cast<EVocation>(11));
    EXPECT_EQ(set.members(0).vocation(), 11);
}

} // namespace
} // namespace quarn::protocol::tests
