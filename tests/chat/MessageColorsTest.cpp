/*
 * Checks the colours of chat messages against a table written out by hand. The table is turned
 * round into two maps from mode to colour, one for texts on the map and one for chat lines, and
 * then each number from the first mode to one past the last is tried. A number must give either
 * its expected colour or an exception with an exact text. The palette constants have a test of
 * their own, which also covers colours that no row of the table uses.
 */
#include "chat/MessageColors.h"

#include <gtest/gtest.h>

#include <map>

using namespace quarn::chat;

namespace {

// The two lists are separate because a mode may have a colour in one place and not in the other:
// CHATMESSAGE_MODE_POTION has one on the map but no chat line.
struct TColorRow {
    const char* hex;
    std::vector<EChatmessageMode> overlayModes;
    std::vector<EChatmessageMode> chatModes;
};

// The message colour table: colour, the modes of its on-map texts, the modes of its chat lines.
const std::vector<TColorRow> colorRows {
    { "#F0F000", { CHATMESSAGE_MODE_SAY, CHATMESSAGE_MODE_WHISPER, CHATMESSAGE_MODE_YELL, CHATMESSAGE_MODE_SPELL },
        { CHATMESSAGE_MODE_SAY, CHATMESSAGE_MODE_WHISPER, CHATMESSAGE_MODE_YELL, CHATMESSAGE_MODE_CHANNEL,
            CHATMESSAGE_MODE_SPELL } },
    { "#60F8F8", { CHATMESSAGE_MODE_PRIVATE_FROM, CHATMESSAGE_MODE_NPC_FROM_START_BLOCK, CHATMESSAGE_MODE_NPC_FROM },
        { CHATMESSAGE_MODE_PRIVATE_FROM, CHATMESSAGE_MODE_NPC_FROM_START_BLOCK, CHATMESSAGE_MODE_NPC_FROM } },
    { "#A0A0FF", {}, { CHATMESSAGE_MODE_PRIVATE_TO, CHATMESSAGE_MODE_NPC_TO, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO } },
    { "#00F000",
        { CHATMESSAGE_MODE_LOOK, CHATMESSAGE_MODE_LOOT, CHATMESSAGE_MODE_TRADE_NPC, CHATMESSAGE_MODE_PARTY_MANAGEMENT,
            CHATMESSAGE_MODE_HOTKEY_USE },
        { CHATMESSAGE_MODE_CHANNEL_MANAGEMENT, CHATMESSAGE_MODE_LOOK, CHATMESSAGE_MODE_LOOT, CHATMESSAGE_MODE_TRADE_NPC,
            CHATMESSAGE_MODE_PARTY_MANAGEMENT, CHATMESSAGE_MODE_HOTKEY_USE } },
    { "#F0B400", {}, { CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT } },
    { "#F86060",
        { CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM, CHATMESSAGE_MODE_ADMIN,
            CHATMESSAGE_MODE_GAME_HIGHLIGHT },
        { CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM, CHATMESSAGE_MODE_ADMIN,
            CHATMESSAGE_MODE_GAME_HIGHLIGHT, CHATMESSAGE_MODE_GAMEMASTER_CHANNEL } },
    { "#FF6600",
        { CHATMESSAGE_MODE_BARK_LOW, CHATMESSAGE_MODE_BARK_LOUD, CHATMESSAGE_MODE_POTION,
            CHATMESSAGE_MODE_BARK_LOGGED },
        { CHATMESSAGE_MODE_BARK_LOGGED } },
    { "#F0F0F0",
        { CHATMESSAGE_MODE_LOGIN, CHATMESSAGE_MODE_GAME, CHATMESSAGE_MODE_STATUS, CHATMESSAGE_MODE_FAILURE,
            CHATMESSAGE_MODE_REPORT, CHATMESSAGE_MODE_ACHIEVEMENT, CHATMESSAGE_MODE_BOOSTED_CREATURE,
            CHATMESSAGE_MODE_OFFLINE_TRAINING_PROGRESS, CHATMESSAGE_MODE_STORE, CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED },
        {} },
};

// For these modes the chat colour function must throw, even where the table gives them an on-map
// colour, as with CHATMESSAGE_MODE_FAILURE.
const std::vector<EChatmessageMode> modesWithoutChatLine { CHATMESSAGE_MODE_NONE, CHATMESSAGE_MODE_FAILURE,
    CHATMESSAGE_MODE_BARK_LOW, CHATMESSAGE_MODE_BARK_LOUD, CHATMESSAGE_MODE_TUTORIAL_HINT, CHATMESSAGE_MODE_THANKYOU,
    CHATMESSAGE_MODE_MARKET, CHATMESSAGE_MODE_TOURNAMENT_DIALOG, CHATMESSAGE_MODE_POTION,
    CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED };

// Turns the outcome of a call into a text that can be compared. Exceptions that do not derive from
// std::runtime_error pass through and fail the test.
std::string thrownText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Matches none of the expected messages, so a call that fails to throw shows up as a plain
    // mismatch.
    return "no exception";
}

} // namespace

TEST(MessageColors, EveryModeHasTheColourOfItsRow)
{
    // Keyed by number, so the value past the last mode can be looked up too. If a mode stood in
    // two rows, the later colour would win, so it belongs in one row per list.
    std::map<int, QString> overlay;
    std::map<int, QString> chat;
    for (const TColorRow& row : colorRows) {
        for (const EChatmessageMode mode : row.overlayModes)
            overlay[mode] = row.hex;
        for (const EChatmessageMode mode : row.chatModes)
            chat[mode] = row.hex;
    }
    // Runs one step past the last mode, to show that both functions reject a number they do not
    // know.
    for (int value = CHATMESSAGE_MODE_NONE; value <= CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED + 1; ++value) {
        const auto mode = static_cast<EChatmessageMode>(value);
        // Asks with count first, because the index operator would insert an empty text for a
        // missing mode.
        if (overlay.count(value))
            EXPECT_EQ(getTextOverlayColorForMessageMode(mode).name().toUpper(), overlay[value]) << value;
        else
            EXPECT_EQ(thrownText([=] { getTextOverlayColorForMessageMode(mode); }),
                "No text overlay color selected for EChatmessageMode " + std::to_string(value) + "!");

        // A chat line has three possible outcomes. Modes listed as without a line, and the number
        // past the end, must throw; modes in the table have the colour of their row; the rest fall
        // back to #F0F0F0. CHATMESSAGE_MODE_LOGIN is in neither list for chat lines and so takes
        // the fallback.
        const bool withoutLine = value > CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED
            || std::find(modesWithoutChatLine.begin(), modesWithoutChatLine.end(), mode) != modesWithoutChatLine.end();
        if (withoutLine)
            EXPECT_EQ(thrownText([=] { getChatChannelColorForMessageMode(mode); }),
                "No chat channel color selected for EChatmessageMode " + std::to_string(value) + "!");
        else
            EXPECT_EQ(getChatChannelColorForMessageMode(mode).name().toUpper(),
                chat.count(value) ? chat[value] : QString("#F0F0F0"))
                << value;
    }
}

TEST(MessageColors, PaletteConstants)
{
    const std::vector<std::pair<QColor, QString>> palette { { messageColorYellow, "#f0f000" },
        { messageColorCyan, "#60f8f8" }, { messageColorLilac, "#a0a0ff" }, { messageColorGreen, "#00f000" },
        { messageColorOrange, "#f0b400" }, { messageColorError, "#f86060" }, { messageColorBark, "#ff6600" },
        { messageColorPlain, "#f0f0f0" }, { messageColorGrey, "#aaaaaa" }, { messageColorBlue, "#20a0ff" },
        { messageColorPink, "#ff68ff" }, { messageColorNotice, "#1872c3" } };
    for (const auto& [color, name] : palette) {
        EXPECT_EQ(color.name(), name);
        // QColor::name() leaves out the alpha value, so a partly transparent colour would pass the
        // check above.
        EXPECT_EQ(color.alpha(), 255);
    }
}
