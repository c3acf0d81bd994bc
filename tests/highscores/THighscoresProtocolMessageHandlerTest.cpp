/*
 * Drives the highscores handler in both directions and checks what comes out. Server replies go
 * into handleHighscoresMessage and are checked in the shared storage and its two signals, one for
 * new data and one for errors. Requests go through requestHighscores and are checked as the
 * protocol messages the handler emits, which the fixture collects. Plain numbers stand for the
 * protocol's enums on the program's side, so many expectations pin that mapping, and numbers
 * outside it must be refused before a message leaves.
 */
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "support/ErrorOf.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::highscores {
namespace {

namespace pp = protobuf::protocol;

// Member order matters: the handler is built from the storage, and the translator is constructed
// before both and destroyed after them. The storage is shared, so tests read directly what the
// handler wrote.
class HighscoresProtocolHandler : public ::testing::Test {
protected:
    HighscoresProtocolHandler()
    {
        // A lambda connected without a context object runs inside the emitting call, so a test can
        // read the collected messages as soon as requestHighscores returns.
        QObject::connect(&handler, &THighscoresProtocolMessageHandler::sendHighscoresMessage,
            [this](const pp::GameclientMessageHighscores& message) { sent.push_back(message); });
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<THighscoresStorage> storage = std::make_shared<THighscoresStorage>();
    THighscoresProtocolMessageHandler handler { storage };
    std::vector<pp::GameclientMessageHighscores> sent;
};

// The returned entry belongs to the message and is valid only while the message keeps it; callers
// use it to set the remaining fields.
pp::HighscoreEntry* addHighscoresEntry(
    pp::GameserverMessageHighscores& message, const std::string& name, pp::EVocation vocation, bool promoted)
{
    pp::HighscoreEntry* entry = message.add_entries();
    entry->set_name(name);
    entry->set_vocation(vocation);
    entry->set_promoted(promoted);
    return entry;
}

// Builds a successful reply with a distinct value in nearly every field, so that two swapped
// fields show up in the comparison.
pp::GameserverMessageHighscores fullHighscoresReply()
{
    pp::GameserverMessageHighscores message;
    message.set_error_code(pp::HIGHSCORES_NO_ERROR);
    message.add_worlds("Dunmarrow");
    message.add_worlds("Quellhaven");
    message.set_selected_world("Quellhaven");
    message.add_selected_world_types(pp::OPEN_PVP);
    message.add_selected_world_types(pp::RETRO_HARDCORE_PVP);
    auto* any = message.add_vocations();
    any->set_vocation(pp::VOCATION_FILTER_ANY);
    any->set_name("All vocations");
    auto* druids = message.add_vocations();
    druids->set_vocation(pp::VOCATION_FILTER_DRUID);
    druids->set_name("Druids");
    message.set_selected_vocation(pp::VOCATION_FILTER_DRUID);
    auto* category = message.add_categories();
    category->set_category_id(-4);
    category->set_name("Fishing");
    // Category 12 is not in the list of categories above, which holds only -4. The selection has
    // to be taken over as sent, without a lookup.
    message.set_selected_category(12);
    message.set_current_page(2);
    message.set_total_pages(17);
    pp::HighscoreEntry* entry = addHighscoresEntry(message, "Mirelle Ashgrove", pp::VOCATION_DRUID, true);
    entry->set_rank(21);
    entry->set_loyalty_title("Keeper of Reeds");
    entry->set_world("Quellhaven");
    // Only the low 16 bits are a level.
    entry->set_level(0x10000 + 412);
    entry->set_is_own_character(true);
    // Above the 32-bit range: cut to 32 bits, this score would become 705,032,704.
    entry->set_score(5'000'000'000ull);
    message.set_selected_index(-1);
    message.set_show_loyalty_title(true);
    message.set_value_type(pp::HIGHSCORES_SCORE);
    message.set_data_age_seconds(1'765'000'000u);
    return message;
}

TEST_F(HighscoresProtocolHandler, AGoodReplyReplacesEveryFieldAndIsAnnouncedOnce)
{
    // A leftover row from before. The later size check of 1 fails if the handler appends to the
    // list instead of replacing it.
    storage->entries.push_back({ 1, "Old Row", {}, {}, {}, 3, false, 9 });
    QSignalSpy updated(storage.get(), &THighscoresStorage::highScoresUpdated);
    QSignalSpy failed(storage.get(), &THighscoresStorage::highScoresError);

    handler.handleHighscoresMessage(fullHighscoresReply());

    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(storage->error, 0);
    EXPECT_EQ(storage->worlds, (std::vector<QString> { "Dunmarrow", "Quellhaven" }));
    EXPECT_EQ(storage->selectedWorld, "Quellhaven");
    // OPEN_PVP is stored as 0 and RETRO_HARDCORE_PVP as 4, the same numbers requestHighscores
    // takes for world types.
    EXPECT_EQ(storage->worldTypes, (std::vector<int32_t> { 0, 4 }));
    // In the storage -1 means any vocation, and it stays distinct from 0, which a request turns
    // into the filter for no vocation.
    EXPECT_EQ(storage->vocations,
        (std::vector<THighscoresStorage::TFilterChoice> { { -1, "All vocations" }, { 4, "Druids" } }));
    EXPECT_EQ(storage->selectedVocation, 4);
    EXPECT_EQ(storage->categories, (std::vector<THighscoresStorage::TFilterChoice> { { -4, "Fishing" } }));
    EXPECT_EQ(storage->selectedCategory, 12);
    EXPECT_EQ(storage->page, 2u);
    EXPECT_EQ(storage->totalPages, 17u);
    EXPECT_EQ(storage->selectedIndex, -1);
    EXPECT_TRUE(storage->showLoyaltyTitle);
    EXPECT_EQ(storage->valueType, 2);
    EXPECT_EQ(storage->lastUpdate, 1'765'000'000u);
    ASSERT_EQ(storage->entries.size(), 1u);
    const THighscoreEntry& row = storage->entries[0];
    EXPECT_EQ(row.rank, 21u);
    EXPECT_EQ(row.character, "Mirelle Ashgrove");
    EXPECT_EQ(row.loyaltyTitle, "Keeper of Reeds");
    EXPECT_EQ(row.world, "Quellhaven");
    // The reply carried 65536 + 412 = 65948; dropping everything above the low 16 bits leaves 412.
    EXPECT_EQ(row.level, 412);
    EXPECT_TRUE(row.isOwnCharacter);
    EXPECT_EQ(row.score, 5'000'000'000ll) << "scores keep 64 bits";
}

TEST_F(HighscoresProtocolHandler, AnErrorReplyChangesOnlyTheErrorAndIsAnnouncedAsError)
{
    // Fills the storage with values that must survive. The spies are created later, inside the
    // loop, so this reply's signal is not counted and each error starts from zero.
    handler.handleHighscoresMessage(fullHighscoresReply());
    // An error the protocol does not declare is an error all the same.
    for (const pp::EHighscoresError error : { pp::HIGHSCORES_OWN_CHARACTER_NOT_IN_SELECTED_HIGHSCORE,
             pp::HIGHSCORES_CONNECTION_OR_DATABASE_ERROR, static_cast<pp::EHighscoresError>(5) }) {
        SCOPED_TRACE(error);
        QSignalSpy updated(storage.get(), &THighscoresStorage::highScoresUpdated);
        QSignalSpy failed(storage.get(), &THighscoresStorage::highScoresError);
        pp::GameserverMessageHighscores reply;
        reply.set_error_code(error);
        // The page and the entry are bait: had the handler read past the error code, the page
        // would drop from 2 to 1 and the row would be replaced.
        reply.set_current_page(1);
        addHighscoresEntry(reply, "Ignored", pp::VOCATION_KNIGHT, false);

        handler.handleHighscoresMessage(reply);

        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(updated.count(), 0);
        EXPECT_EQ(storage->error, static_cast<int32_t>(error));
        ASSERT_EQ(storage->entries.size(), 1u) << "the shown list stays";
        EXPECT_EQ(storage->entries[0].character, "Mirelle Ashgrove");
        EXPECT_EQ(storage->page, 2u);
        EXPECT_EQ(storage->totalPages, 17u);
    }
}

TEST_F(HighscoresProtocolHandler, EntryVocationsBecomeTheirTranslatedNamesWithThePromotion)
{
    struct TVocationCase {
        pp::EVocation vocation;
        bool promoted;
        const char* id;
    };
    // The promotion adds a suffix to the id, except for VOCATION_NONE, which has no promoted form
    // and gives the same id either way.
    const TVocationCase cases[] = { { pp::VOCATION_SORCERER, true, "sorcerer_promoted" },
        { pp::VOCATION_SORCERER, false, "sorcerer" }, { pp::VOCATION_KNIGHT, true, "knight_promoted" },
        { pp::VOCATION_DRUID, false, "druid" }, { pp::VOCATION_NONE, true, "none" },
        { pp::VOCATION_NONE, false, "none" } };
    // No error code is set, yet the entries are expected to arrive, so the field's default has to
    // count as success.
    pp::GameserverMessageHighscores reply;
    for (const TVocationCase& vocationCase : cases)
        addHighscoresEntry(reply, "Row", vocationCase.vocation, vocationCase.promoted);

    handler.handleHighscoresMessage(reply);

    ASSERT_EQ(storage->entries.size(), std::size(cases));
    // Only the text before the first space is compared, which is the translation id; whatever the
    // translator puts after it does not matter.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(storage->entries[i].vocation.section(' ', 0, 0), cases[i].id) << i;
}

TEST_F(HighscoresProtocolHandler, ARequestCarriesEveryFilterAndAlwaysTwentyEntriesPerPage)
{
    // The arguments are request type, page, category, world, vocation and world types. Here that
    // is a regular request for page 1 of category 7 on "OWN", with any vocation and no world type.
    handler.requestHighscores(0, 1, 7, "OWN", -1, {});
    handler.requestHighscores(1, 500, -2, "", 3, { 0, 3 });
    // A page of 4,000,000,000 does not fit a signed 32-bit integer, so it would turn negative on a
    // detour through int.
    handler.requestHighscores(0, 4'000'000'000u, 0, QString::fromUtf8("Ærnholm"), 0, { 4 });

    ASSERT_EQ(sent.size(), 3u);
    for (const pp::GameclientMessageHighscores& message : sent)
        EXPECT_EQ(message.entries_per_page(), 20u);
    EXPECT_EQ(sent[0].request(), pp::HIGHSCORES_REQUEST_REGULAR);
    EXPECT_EQ(sent[0].world_name(), "OWN");
    EXPECT_EQ(sent[0].vocation_filter(), pp::VOCATION_FILTER_ANY);
    EXPECT_TRUE(sent[0].has_vocation_filter()) << "-1 is sent, not left to the default";
    EXPECT_EQ(sent[0].category(), 7);
    EXPECT_EQ(sent[0].page(), 1u);
    EXPECT_EQ(sent[0].world_types_size(), 0);

    EXPECT_EQ(sent[1].request(), pp::HIGHSCORES_REQUEST_OWNCHARACTER);
    // An empty world name must still be present in the message, since a receiver can tell a field
    // set to empty from one left out.
    EXPECT_TRUE(sent[1].has_world_name());
    EXPECT_EQ(sent[1].world_name(), "");
    EXPECT_EQ(sent[1].vocation_filter(), pp::VOCATION_FILTER_SORCERER);
    EXPECT_EQ(sent[1].category(), -2);
    EXPECT_EQ(sent[1].page(), 500u);
    ASSERT_EQ(sent[1].world_types_size(), 2);
    EXPECT_EQ(sent[1].world_types(0), pp::OPEN_PVP);
    EXPECT_EQ(sent[1].world_types(1), pp::RETRO_OPEN_PVP);

    // The world name travels as UTF-8, where Æ takes the two bytes C3 86. The escape ends before
    // the "r" because that is no hex digit.
    EXPECT_EQ(sent[2].world_name(), "\xC3\x86rnholm");
    EXPECT_EQ(sent[2].page(), 4'000'000'000u);
    EXPECT_EQ(sent[2].vocation_filter(), pp::VOCATION_FILTER_NONE);
}

TEST_F(HighscoresProtocolHandler, AnUnknownWorldTypeVocationOrRequestTypeSendsNothing)
{
    struct TRefusedCase {
        const char* name;
        int32_t type;
        int32_t vocation;
        std::vector<int32_t> worldTypes;
        std::string error;
    };
    // Each case has a single bad value among good ones, and the text tells which conversion
    // refused it. In the first, world type 0 is fine and 7 is not, so a message may already be
    // partly filled when the refusal comes. The value -1 is a valid vocation but not a valid world
    // type.
    const std::vector<TRefusedCase> cases {
        { "world type 7", 0, -1, { 0, 7 }, "invalid game world type enum value" },
        { "world type -1", 0, -1, { -1 }, "invalid game world type enum value" },
        { "vocation 5", 0, 5, {}, "unhandled enum value" },
        { "vocation -2", 0, -2, { 1 }, "unhandled enum value" },
        { "request type 2", 2, -1, {}, "unhandled enum value" },
    };
    for (const TRefusedCase& refused : cases) {
        SCOPED_TRACE(refused.name);
        EXPECT_EQ(testsupport::errorOf([&] {
            handler.requestHighscores(refused.type, 1, 0, "OWN", refused.vocation, refused.worldTypes);
        }),
            refused.error);
    }
    // Looks back over the whole loop: not one of the refused requests may have emitted a message.
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace quarn::highscores
