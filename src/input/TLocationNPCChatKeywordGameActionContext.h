#pragma once
// A keyword that an NPC offered in its chat channel.

#include "input/IGameActionContext.h"

#include <QString>

namespace quarn::input {

class TLocationNPCChatKeywordGameActionContext : public IGameActionContext {
public:
    explicit TLocationNPCChatKeywordGameActionContext(const QString& keyword)
        : m_keyword(keyword)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_NPC_CHAT_KEYWORD; }
    const QString& getKeyword() const { return m_keyword; }

private:
    QString m_keyword;
};

} // namespace quarn::input
