/*
 * Checks the chat channel identifiers, mostly through one shared table whose rows make an
 * identifier on demand and state the kind and the shown name it must report. The table drives both
 * the test of kinds and names and a comparison of each row with each other row, so a new row is
 * covered by both. The remaining tests show how names take part in equality and that fixed names
 * are looked up again on each call.
 */
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/THelpChannelIdentifier.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarn::chat;

namespace {

// Holds a factory instead of a finished identifier, so that no identifier is made while the static
// table is being initialised, only once a test runs.
struct TIdentifierRow {
    std::function<std::shared_ptr<TChatChannelIdentifierBase>()> make;
    EChatChannelIdentifierKind kind;
    // The translation id of the shown name; null where the name is the one given.
    const char* nameId;
};

// A row with a null name id has to be built with the name "Trade", because the tests expect
// exactly that name for it.
const std::vector<TIdentifierRow> identifierRows {
    { makeSharedLocalChatChannelIdentifier, EChatChannelIdentifierKind::Local, "chat_channel_name_local_chat" },
    { makeSharedServerLogChannelIdentifier, EChatChannelIdentifierKind::ServerLog, "chat_channel_name_server_log" },
    { makeSharedNpcChatChannelIdentifier, EChatChannelIdentifierKind::Npc, "chat_channel_name_npcs" },
    { makeSharedLootChannelIdentifier, EChatChannelIdentifierKind::Loot, "chat_channel_name_loot" },
    { makeSharedCharacterTrackingChannelIdentifier, EChatChannelIdentifierKind::CharacterTracking,
        "chat_channel_name_character_tracking" },
    { makeSharedHelpChannelIdentifier, EChatChannelIdentifierKind::ChannelID, "chat_channel_name_help" },
    { [] { return makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade")); },
        EChatChannelIdentifierKind::ChannelID, nullptr },
    { [] { return TMessageToChatChannelIdentifier::create(QStringLiteral("Trade")); },
        EChatChannelIdentifierKind::MessageTo, nullptr },
    { [] { return TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Trade")); },
        EChatChannelIdentifierKind::OwnPrivateChannelToOpen, nullptr },
};

} // namespace

TEST(ChatChannelIdentifier, KindAndShownNameOfEveryIdentifier)
{
    for (const TIdentifierRow& row : identifierRows) {
        const auto identifier = row.make();
        EXPECT_EQ(identifier->getKind(), row.kind);
        // Both sides go through qtTrId, so the check holds whether or not a translation is
        // installed.
        EXPECT_EQ(identifier->getChannelName(), row.nameId ? qtTrId(row.nameId) : QStringLiteral("Trade"));
    }
}

TEST(ChatChannelIdentifier, FixedNamesAreTranslatedOnEveryCall)
{
    // The identifier is made and asked for its name before the translator exists. A name stored at
    // construction or on the first call would come back unchanged and fail the inequality below.
    const auto loot = makeSharedLootChannelIdentifier();
    const QString untranslated = loot->getChannelName();
    quarn::testsupport::TIdTranslator translator;
    EXPECT_NE(loot->getChannelName(), untranslated);
    EXPECT_EQ(loot->getChannelName(), qtTrId("chat_channel_name_loot"));
}

TEST(ChatChannelIdentifier, OnlyIdentifiersOfTheSameKindCanBeEqual)
{
    for (size_t i = 0; i < identifierRows.size(); ++i) {
        for (size_t j = 0; j < identifierRows.size(); ++j) {
            // Within a kind, the fixed channels are one channel each; the named ones share the name here.
            const bool sameChannel = identifierRows[i].kind == identifierRows[j].kind
                && (identifierRows[i].kind != EChatChannelIdentifierKind::ChannelID || i == j);
            // Help and the channel with id 5 are both of kind ChannelID, so rows 5 and 6 must
            // differ while row 5 still equals itself. Both operands are made anew, which shows
            // that equality goes by content and not by address.
            EXPECT_EQ(*identifierRows[i].make() == *identifierRows[j].make(), sameChannel) << i << " " << j;
        }
    }
}

TEST(ChatChannelIdentifier, ChannelIdsNeedTheSameIdAndTheSameName)
{
    const auto trade = makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade"));
    // Each line differs from channel 5 "Trade" in at most one part: nothing, the case of the name,
    // then the id.
    EXPECT_TRUE(*trade == *makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade")));
    EXPECT_FALSE(*trade == *makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("trade")));
    EXPECT_FALSE(*trade == *makeSharedChannelIDChatChannelIdentifier(6, QStringLiteral("Trade")));

    // The help channel is channel 7 under its translated name, whatever the translation.
    const auto help = makeSharedHelpChannelIdentifier();
    EXPECT_TRUE(*help == *makeSharedChannelIDChatChannelIdentifier(7, qtTrId("chat_channel_name_help")));
    EXPECT_FALSE(*help == *makeSharedChannelIDChatChannelIdentifier(7, QStringLiteral("Help")));
    EXPECT_FALSE(*help == *makeSharedChannelIDChatChannelIdentifier(8, qtTrId("chat_channel_name_help")));
}

TEST(ChatChannelIdentifier, NamedChannelsCompareTheirNamesExactly)
{
    const auto partner = TMessageToChatChannelIdentifier::create(QStringLiteral("Rhea Vell"));
    EXPECT_TRUE(*partner == *TMessageToChatChannelIdentifier::create(QStringLiteral("Rhea Vell")));
    EXPECT_FALSE(*partner == *TMessageToChatChannelIdentifier::create(QStringLiteral("rhea vell")));
    // The name is the same here, so only the kind can make the two unequal.
    EXPECT_FALSE(*partner == *TOwnPrivateChannelToOpenIdentifier::create(QStringLiteral("Rhea Vell")));
}
