#pragma once
// Ignores a player.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionIgnoreName : public IGameAction {
public:
    explicit TGameActionIgnoreName(const QString& name)
        : m_name(name)
    {
    }
    int32_t getType() const override { return 161; }
    const QString& getName() const { return m_name; }

private:
    QString m_name;
};

} // namespace quarn::input
