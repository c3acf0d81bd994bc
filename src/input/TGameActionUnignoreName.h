/*
 * Carries a player name and derives straight from IGameAction, so it answers getType itself with
 * 162 instead of passing a code to a base.
 */
#pragma once
// Stops ignoring a player.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionUnignoreName : public IGameAction {
public:
    explicit TGameActionUnignoreName(const QString& name)
        : m_name(name)
    {
    }
    int32_t getType() const override { return 162; }
    const QString& getName() const { return m_name; }

private:
    QString m_name;
};

} // namespace quarn::input
