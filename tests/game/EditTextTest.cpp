/*
 * Feeds server messages into the edit-text handler and reads what comes out of its signals. A
 * fixture connects a recorder to four signals, three that ask for a dialog and one that carries an
 * edited list back, so a test finds each emission as an entry in a vector. Handler and fixture
 * share a fake clock, which makes the start time of a dialog's picture predictable. The tests
 * cover complete and almost empty requests, the accepted and refused list types in both
 * directions, and the way an id travels from request to answer.
 */
#include "game/TEditTextProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quarn::game::tests {
namespace {

using namespace protobuf::protocol;

// What one requestEditTextDialog carried.
struct TEditTextDialogRequest {
    TEditIdentifier id;
    QString text;
    size_t maximumLength;
    // Shares ownership of the picture, so it can still be inspected after the handler call has
    // returned.
    std::shared_ptr<appearances::TObjectAppearanceInstance> picture;
    QString author;
    bool recentlyTraded;
    QString date;
};

// Keeps id and type beside the text because an answer must name them again; the round-trip test
// passes both straight back to submitEditList.
struct TEditListDialogRequest {
    TEditIdentifier id;
    QString text;
    EEditListType type;
};

// GoogleTest builds a new fixture for each test, so the vectors start empty and the clock starts
// at the same time.
class EditTextHandler : public ::testing::Test {
protected:
    EditTextHandler()
    {
        // A connection to a lambda without a context object is direct: the recorders run inside
        // the emit, and the vectors are filled as soon as the handler call returns.
        QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditTextDialog,
            [this](TEditIdentifier id, QString text, size_t maximumLength,
                std::shared_ptr<appearances::TObjectAppearanceInstance> picture, QString author, bool recentlyTraded,
                QString date) {
                textDialogs.push_back({ id, text, maximumLength, picture, author, recentlyTraded, date });
            });
        QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditListDialog,
            [this](TEditIdentifier id, QString text, EEditListType type) { listDialogs.push_back({ id, text, type }); });
        QObject::connect(&handler, &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog,
            [this](QString text) { guildDialogs.push_back(text); });
        // Stores a copy of the message, since the reference need not stay valid after the emit.
        QObject::connect(&handler, &TEditTextProtocolMessageHandler::sendEditList,
            [this](const GameclientMessageEditList& message) { sentLists.push_back(message); });
    }

    // Takes the list type as a plain number so that a loop can run through the values and the
    // refused 4 can be built the same way.
    static GameserverMessageEditList listRequest(int32_t type, uint32_t id, const char* text)
    {
        GameserverMessageEditList message;
        message.set_list_type(static_cast<EListType>(type));
        message.set_list_id(id);
        message.set_text(text);
        return message;
    }

    // The clock counts nanoseconds, so this is 90817 ms, the start time expected of the first
    // picture. The product is 90,817,000,000, which does not fit in 32 bits, hence the int64_t.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(90817) * 1000000);
    // Must be declared after clock: members are initialised in declaration order, and the handler
    // receives the clock here.
    TEditTextProtocolMessageHandler handler { std::make_shared<appearances::TAppearanceInstanceFactory>(
                                                  std::make_shared<appearances::TAppearancesManager>()),
        clock };
    std::vector<TEditTextDialogRequest> textDialogs;
    std::vector<TEditListDialogRequest> listDialogs;
    std::vector<QString> guildDialogs;
    std::vector<GameclientMessageEditList> sentLists;
};

TEST_F(EditTextHandler, ATextRequestOpensTheDialogWithEveryFieldAndAPictureAlsoWithoutAnObject)
{
    GameserverMessageEditText letter;
    letter.set_text_id(77001);
    letter.mutable_object()->set_type_id(3505);
    letter.set_maximum_length(512);
    letter.set_text("Liebe Grüße aus Vellmarsh");
    letter.set_author("Odile Fenwright");
    letter.set_date("12.03.2031");
    letter.set_recently_traded(true);
    handler.handleEditTextMessage(letter);
    // Separates the two pictures in time: 90817 + 40 = 90857. Without this step both start times
    // would be equal even if the handler had read the clock only once.
    clock->advanceMilliseconds(40);
    // Only the id is set, so text and the traded flag are read as protobuf defaults, empty and
    // false.
    GameserverMessageEditText bare;
    bare.set_text_id(5);
    handler.handleEditTextMessage(bare);

    // A fatal check, because the lines below index into the vector.
    ASSERT_EQ(textDialogs.size(), 2u);
    const TEditTextDialogRequest& first = textDialogs[0];
    EXPECT_EQ(first.id, 77001u);
    EXPECT_EQ(first.text, QString::fromUtf8("Liebe Grüße aus Vellmarsh"));
    EXPECT_EQ(first.maximumLength, 512u);
    EXPECT_EQ(first.author, "Odile Fenwright");
    EXPECT_EQ(first.date, "12.03.2031");
    EXPECT_TRUE(first.recentlyTraded);
    ASSERT_TRUE(first.picture);
    EXPECT_EQ(first.picture->getAnimationInfo().startTime, 90817) << "made at the clock's time";

    const TEditTextDialogRequest& second = textDialogs[1];
    EXPECT_EQ(second.id, 5u);
    EXPECT_TRUE(second.text.isEmpty());
    EXPECT_FALSE(second.recentlyTraded);
    ASSERT_TRUE(second.picture) << "an empty record still gives the dialog a picture";
    EXPECT_EQ(second.picture->getAnimationInfo().startTime, 90857);
    // Compares pointers: the two dialogs must not share one instance.
    EXPECT_NE(second.picture, first.picture);
}

TEST_F(EditTextHandler, ListTypesZeroToThreeOpenTheDialogAndFourIsRefusedBothWays)
{
    struct TListTypeCase {
        int32_t type;
        EEditListType expected;
    };
    const std::vector<TListTypeCase> cases { { 0, EEditListType::Unknown }, { 1, EEditListType::HouseGuests },
        { 2, EEditListType::HouseSubowners }, { 3, EEditListType::NameDoor } };
    for (const TListTypeCase& listCase : cases) {
        // Adds the list type to any failure message, as the cases share the same check lines.
        SCOPED_TRACE(listCase.type);
        // Without this the size check would count the entries of earlier rounds too.
        listDialogs.clear();
        handler.handleEditListMessage(listRequest(listCase.type, 900 + listCase.type, "Bram\nIsolde"));
        ASSERT_EQ(listDialogs.size(), 1u);
        EXPECT_EQ(listDialogs[0].type, listCase.expected);
        EXPECT_EQ(listDialogs[0].id, uint32_t(900 + listCase.type));
        EXPECT_EQ(listDialogs[0].text, "Bram\nIsolde");
    }

    // Drops the entry of type 3, so that an empty vector after the exception proves that type 4
    // emitted nothing.
    listDialogs.clear();
    try {
        handler.handleEditListMessage(listRequest(4, 904, "Bram"));
        // Reached only when nothing was thrown. FAIL also returns from the test, so the checks
        // below are skipped then.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_TRUE(listDialogs.empty());
    try {
        handler.submitEditList(904, "Bram", static_cast<EEditListType>(4));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_TRUE(sentLists.empty());
}

TEST_F(EditTextHandler, TheEditedListGoesBackWithTheIdOfItsRequestAndAllThreeFields)
{
    // This id has its top bit set, so a detour through a signed or narrower type could show up.
    // The next request uses 0 and an empty text, the opposite extreme.
    handler.handleEditListMessage(listRequest(2, 0xdeadbeef, "Bram"));
    handler.handleEditListMessage(listRequest(1, 0, ""));
    ASSERT_EQ(listDialogs.size(), 2u);
    // Answered in the other order: the id tells the requests apart.
    handler.submitEditList(listDialogs[1].id, "", listDialogs[1].type);
    handler.submitEditList(listDialogs[0].id, QString::fromUtf8("Bram\nJördis"), listDialogs[0].type);

    ASSERT_EQ(sentLists.size(), 2u);
    // The first answer carries id 0 and an empty text, which equal the protobuf defaults. Only the
    // presence checks can tell that the fields were really set.
    EXPECT_TRUE(sentLists[0].has_window_id());
    EXPECT_TRUE(sentLists[0].has_list_type());
    EXPECT_TRUE(sentLists[0].has_text());
    EXPECT_EQ(sentLists[0].window_id(), 0u);
    EXPECT_EQ(sentLists[0].list_type(), LIST_TYPE_HOUSE_GUESTS);
    EXPECT_EQ(sentLists[1].window_id(), 0xdeadbeefu);
    EXPECT_EQ(sentLists[1].list_type(), LIST_TYPE_HOUSE_SUBOWNERS);
    EXPECT_EQ(sentLists[1].text(), "Bram\nJördis");
}

TEST_F(EditTextHandler, TheGuildMessageIsPassedOnAlsoWhenEmpty)
{
    GameserverMessageEditGuildMessage message;
    message.set_text("Meet at the Saltgate at dusk ✓");
    handler.handleEditGuildMessageMessage(message);
    // A default-constructed message, with its text unset, must still open the dialog. The expected
    // QString() equals any empty string, because QString comparison does not separate null from
    // empty.
    handler.handleEditGuildMessageMessage({});

    EXPECT_EQ(guildDialogs, (std::vector<QString> { QString::fromUtf8("Meet at the Saltgate at dusk ✓"), QString() }));
}

} // namespace
} // namespace quarn::game::tests
