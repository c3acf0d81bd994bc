/*
 * Chooses the text color of a chat message by its mode, separately for the text overlay and for
 * the chat channel. Each public function searches its own table of color groups. They differ for a
 * mode that is not listed: the overlay lookup throws, while the channel lookup falls back to the
 * plain color for modes that may appear as a chat line and throws for the others.
 */
#include "chat/MessageColors.h"

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quarn::chat {

namespace {

// The color is held by reference, so a group must name an object that lives as long as the static
// tables, not a temporary.
struct TModeColors {
    const QColor& color;
    std::vector<EChatmessageMode> modes;
};

const std::vector<TModeColors>& textOverlayColors()
{
    // Built on the first call and kept. The plain modes are spelled out because the overlay has no
    // fallback: a new mode that can appear there must be added, or its lookup throws.
    static const std::vector<TModeColors> colors {
        { messageColorYellow,
            { CHATMESSAGE_MODE_SAY, CHATMESSAGE_MODE_WHISPER, CHATMESSAGE_MODE_YELL, CHATMESSAGE_MODE_SPELL } },
        { messageColorCyan,
            { CHATMESSAGE_MODE_PRIVATE_FROM, CHATMESSAGE_MODE_NPC_FROM_START_BLOCK, CHATMESSAGE_MODE_NPC_FROM } },
        { messageColorGreen,
            { CHATMESSAGE_MODE_LOOK, CHATMESSAGE_MODE_LOOT, CHATMESSAGE_MODE_TRADE_NPC,
                CHATMESSAGE_MODE_PARTY_MANAGEMENT, CHATMESSAGE_MODE_HOTKEY_USE } },
        { messageColorError,
            { CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM, CHATMESSAGE_MODE_ADMIN,
                CHATMESSAGE_MODE_GAME_HIGHLIGHT } },
        { messageColorBark,
            { CHATMESSAGE_MODE_BARK_LOW, CHATMESSAGE_MODE_BARK_LOUD, CHATMESSAGE_MODE_POTION,
                CHATMESSAGE_MODE_BARK_LOGGED } },
        { messageColorPlain,
            { CHATMESSAGE_MODE_LOGIN, CHATMESSAGE_MODE_GAME, CHATMESSAGE_MODE_STATUS, CHATMESSAGE_MODE_FAILURE,
                CHATMESSAGE_MODE_REPORT, CHATMESSAGE_MODE_ACHIEVEMENT, CHATMESSAGE_MODE_BOOSTED_CREATURE,
                CHATMESSAGE_MODE_OFFLINE_TRAINING_PROGRESS, CHATMESSAGE_MODE_STORE,
                CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED } },
    };
    return colors;
}

const std::vector<TModeColors>& chatChannelColors()
{
    // Plain modes are left out, since the channel lookup supplies that color itself. The bark
    // group holds only the logged kind; the low and loud barks are among the modes without a chat
    // line.
    static const std::vector<TModeColors> colors {
        { messageColorYellow,
            { CHATMESSAGE_MODE_SAY, CHATMESSAGE_MODE_WHISPER, CHATMESSAGE_MODE_YELL, CHATMESSAGE_MODE_CHANNEL,
                CHATMESSAGE_MODE_SPELL } },
        { messageColorCyan,
            { CHATMESSAGE_MODE_PRIVATE_FROM, CHATMESSAGE_MODE_NPC_FROM_START_BLOCK, CHATMESSAGE_MODE_NPC_FROM } },
        { messageColorLilac,
            { CHATMESSAGE_MODE_PRIVATE_TO, CHATMESSAGE_MODE_NPC_TO, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO } },
        { messageColorGreen,
            { CHATMESSAGE_MODE_CHANNEL_MANAGEMENT, CHATMESSAGE_MODE_LOOK, CHATMESSAGE_MODE_LOOT,
                CHATMESSAGE_MODE_TRADE_NPC, CHATMESSAGE_MODE_PARTY_MANAGEMENT, CHATMESSAGE_MODE_HOTKEY_USE } },
        { messageColorOrange, { CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT } },
        { messageColorError,
            { CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM, CHATMESSAGE_MODE_ADMIN,
                CHATMESSAGE_MODE_GAME_HIGHLIGHT, CHATMESSAGE_MODE_GAMEMASTER_CHANNEL } },
        { messageColorBark, { CHATMESSAGE_MODE_BARK_LOGGED } },
    };
    return colors;
}

// Modes that never appear as a chat line.
const std::vector<EChatmessageMode> modesWithoutChatLine { CHATMESSAGE_MODE_NONE, CHATMESSAGE_MODE_FAILURE,
    CHATMESSAGE_MODE_BARK_LOW, CHATMESSAGE_MODE_BARK_LOUD, CHATMESSAGE_MODE_TUTORIAL_HINT, CHATMESSAGE_MODE_THANKYOU,
    CHATMESSAGE_MODE_MARKET, CHATMESSAGE_MODE_TOURNAMENT_DIALOG, CHATMESSAGE_MODE_POTION };

// Returns the color of the first group that lists the mode, or null, leaving it to the caller
// whether that is an error. No mode stands twice in a table, so the order of the groups has no
// effect. The pointer leads to the color object itself and stays valid after the call.
const QColor* findColor(const std::vector<TModeColors>& colors, EChatmessageMode mode)
{
    for (const TModeColors& group : colors)
        for (const EChatmessageMode groupMode : group.modes)
            if (groupMode == mode)
                return &group.color;
    return nullptr;
}

bool contains(const std::vector<EChatmessageMode>& modes, EChatmessageMode mode)
{
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

QColor getTextOverlayColorForMessageMode(EChatmessageMode mode)
{
    if (const QColor* color = findColor(textOverlayColors(), mode))
        return *color;
    // The mode appears in the message as its number.
    throw std::runtime_error(
        QStringLiteral("No text overlay color selected for EChatmessageMode %1!").arg(mode).toStdString());
}

QColor getChatChannelColorForMessageMode(EChatmessageMode mode)
{
    // The table comes first, so a listed mode gets its color whatever its number; the range check
    // below concerns unlisted modes only.
    if (const QColor* color = findColor(chatChannelColors(), mode))
        return *color;
    // Only unlisted modes from CHATMESSAGE_MODE_NONE up to, but not including,
    // CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED can turn plain. CHATMESSAGE_MODE_FAILURE, for example,
    // is plain in the overlay but throws here, because it is listed as having no chat line.
    if (mode >= CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED || mode < CHATMESSAGE_MODE_NONE
        || contains(modesWithoutChatLine, mode))
        throw std::runtime_error(
            QStringLiteral("No chat channel color selected for EChatmessageMode %1!").arg(mode).toStdString());
    return messageColorPlain;
}

} // namespace quarn::chat
