#pragma once
// What a line typed into the chat input asks for, read from its prefix: "#" commands, "*name*"
// private messages and "@name@" game-master private messages.

#include <QString>

namespace quarn::gamewindow {

enum class EChatInputCommand : int {
    // "*" or "@" without a usable closing character.
    Invalid = 0,
    Normal = 1,
    Say = 2,
    Yell = 3,
    Whisper = 4,
    Broadcast = 5,
    GamemasterChannel = 6,
    PrivateMessage = 7,
    GamemasterPrivateMessage = 8,
    Invite = 9,
    Exclude = 10,
};

// Trims the text in place and strips the command's prefix; a private message's recipient goes
// to `recipient`.
EChatInputCommand parseChatInput(QString& text, QString& recipient);

} // namespace quarn::gamewindow
