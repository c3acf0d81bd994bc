#pragma once
// Invites a player to a chat channel or excludes one from it.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionChatChannelModeration : public IGameAction {
public:
    // Only the subclasses, each with its own code, are made.
    TGameActionChatChannelModeration(uint16_t channelId, const QString& playerName)
        : m_channelId(channelId)
        , m_playerName(playerName)
    {
    }
    uint16_t getChannelId() const { return m_channelId; }
    const QString& getPlayerName() const { return m_playerName; }

private:
    uint16_t m_channelId;
    QString m_playerName;
};

} // namespace quarn::input
