/*
 * Checks how option sections are read from and written to JSON, and how control and loot schemes
 * map to list rows. Damaged JSON is expected to give repaired values instead of errors, and some
 * sections are written and read back to show that they survive the trip. The scheme lookups follow
 * the opposite rule: a value or row outside the lists throws.
 */
#include "config/ClientOptionsSections.h"
#include "config/ControlSchemes.h"

#include <QJsonDocument>

#include "JsonText.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace quarn::config;
using quarn::configtest::json;

namespace {

// Both ends are included, so range(1, 24) holds 24 values; last must not be below first - 1, or
// the size goes negative.
std::vector<int> range(int first, int last)
{
    std::vector<int> values(last - first + 1);
    std::iota(values.begin(), values.end(), first);
    return values;
}

TEST(ClientOptionsSectionsTest, ButtonListsKeepKnownNamesAndAreCompleted)
{
    const TButtonBarOptions read = readControlButtonsOptions(
        json(R"({"enabledButtons": ["vipWidget", "BattleListWidget", "skillsWidget", 4]})"));
    // The two known names become 3 and 0 in the order read, the other elements are dropped, and
    // the absent buttons follow in ascending order: 3, 0, 1, 2, 4 up to 24.
    std::vector<int> enabled { 3, 0 };
    for (int button : range(1, 24))
        if (button != 3)
            enabled.push_back(button);
    EXPECT_EQ(read.enabledButtons, enabled);
    EXPECT_TRUE(read.disabledButtons.empty());

    // Button 0 is already disabled, so completion must not enable it too; only buttons in neither
    // list are appended.
    TButtonBarOptions options { { 5, 2 }, { 0 } };
    completeControlButtonLists(options);
    std::vector<int> completed { 5, 2, 1, 3, 4 };
    for (int button : range(6, 24))
        completed.push_back(button);
    EXPECT_EQ(options.enabledButtons, completed);
    EXPECT_EQ(options.disabledButtons, std::vector<int> { 0 });

    EXPECT_EQ(writeControlButtonsOptions({ { 3, 99, 24 }, { 0 } }),
        json(R"({"enabledButtons": ["vipWidget", "highscoresDialog"], "disabledButtons": ["skillsWidget"]})"));
}

TEST(ClientOptionsSectionsTest, ChatOptionsCutChannelsToSixteenBits)
{
    const TChatOptions read = readChatOptions(json(R"({"openChannels": [7, 65545, 1.5, "x"]})"));
    // Ids keep their low sixteen bits: 65545 - 65536 = 9. A fraction or a string becomes 0 but
    // keeps its place.
    EXPECT_EQ(read.openChannels, (std::vector<uint16_t> { 7, 9, 0, 0 }));
    EXPECT_TRUE(read.chatModeOn);
    EXPECT_FALSE(read.lootChannelOpen);
    // Both flags are the opposite of what absent keys give, so a flag lost in writing would show.
    const TChatOptions options { { 1, 65535 }, false, true };
    EXPECT_EQ(readChatOptions(writeChatOptions(options)), options);
}

TEST(ClientOptionsSectionsTest, NameListsTurnOtherElementsIntoEmptyNames)
{
    const TWhiteBlacklistOptions read
        = readWhiteBlacklistOptions(json(R"({"blacklistedNames": ["A", 5], "whitelistedNames": "B"})"));
    EXPECT_EQ(read.blacklistedNames, (std::vector<QString> { "A", "" }));
    EXPECT_TRUE(read.whitelistedNames.empty());
    const TWhiteBlacklistOptions options { { "X", "Y" }, { "Z" } };
    EXPECT_EQ(readWhiteBlacklistOptions(writeWhiteBlacklistOptions(options)), options);
}

TEST(ClientOptionsSectionsTest, SurveyValuesAreClamped)
{
    struct TCase {
        const char* text;
        TSurveyInvitationOptions expected;
    };
    // The id is held to 0..4294967295 and the status to 0..2, so -3 gives 0 and 9 gives 2. A
    // status of the wrong JSON type counts as 0, even the string "1".
    const TCase cases[] = {
        { R"({"id": -3, "status": 9})", { 0, 2 } },
        { R"({})", { 0, 0 } },
        { R"({"id": 4294967295, "status": 1})", { 4294967295u, 1 } },
        { R"({"id": 1e12, "status": "1"})", { 4294967295u, 0 } },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(readSurveyOptions(json(testCase.text)), testCase.expected);
    }
    EXPECT_EQ(writeSurveyOptions({ 4000000000u, 1 }), json(R"({"id": 4000000000, "status": 1})"));
}

TEST(ClientOptionsSectionsTest, PinnedCharactersAreWrittenInByteOrderAsLowerCaseHex)
{
    // Bytes compare as unsigned, which puts ff01 last.
    const std::set<QByteArray> read = readPinnedCharacters(QJsonArray { "ff01", "0A", "00ff" });
    EXPECT_EQ(writePinnedCharacters(read), (QJsonArray { "00ff", "0a", "ff01" }));
}

TEST(ControlSchemesTest, RowsAndSchemesConvertBothWays)
{
    EXPECT_EQ(getControlSchemeNames().size(), 3);
    EXPECT_EQ(FindControlSchemeForListModelIndex(0), EControlScheme::Classic);
    EXPECT_EQ(FindControlSchemeListModelIndex(EControlScheme::LeftSmartClick), 2);
    EXPECT_EQ(FindLootSchemeForListModelIndex(1), ELootScheme::ShiftRightClick);
    EXPECT_EQ(FindLootSchemeListModelIndex(ELootScheme::LeftClick), 2);
    EXPECT_EQ(controlSchemeDisplayName(static_cast<EControlScheme>(4)), qtTrId("dummy_unknown"));
}

TEST(ControlSchemesTest, ValuesAndRowsOutsideTheListsThrow)
{
    // The explicit std::string return type copies the message before the exception object is
    // destroyed.
    const auto thrown = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "no exception";
    };
    // Untranslated ids share no text with "dummy_unknown", so unknown values find no row.
    EXPECT_EQ(thrown([] { FindControlSchemeListModelIndex(static_cast<EControlScheme>(0)); }),
        "bug: FindControlSchemeListModelIndex: end of loop");
    EXPECT_EQ(
        thrown([] { FindControlSchemeForListModelIndex(3); }), "bug: FindControlSchemeForListModelIndex: end of loop");
    EXPECT_EQ(thrown([] { FindLootSchemeForListModelIndex(-1); }), "bug: FindLootSchemeForListModelIndex: end of loop");
    EXPECT_EQ(thrown([] { FindLootSchemeListModelIndex(static_cast<ELootScheme>(3)); }),
        "bug: FindLootSchemeListModelIndex: end of loop");
}

} // namespace
