#pragma once
// Shows the recently traded list of a player.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionRecentlyTraded : public IGameAction {
public:
    explicit TGameActionRecentlyTraded(const QString& name)
        : m_name(name)
    {
    }
    int32_t getType() const override { return 163; }
    const QString& getName() const { return m_name; }

private:
    QString m_name;
};

} // namespace quarn::input
