#pragma once
// An action on a VIP entry, by the player's name (the context menu puts it into its
// caption); 264 and 265 put the VIP on or take it off the exiva white list.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionVip : public IGameAction {
public:
    // The name comes first and the code second, unlike the other stored-code actions.
    TGameActionVip(const QString& name, int32_t type)
        : m_name(name)
        , m_type(type)
    {
    }
    int32_t getType() const override { return m_type; }
    const QString& getName() const { return m_name; }

private:
    QString m_name;
    int32_t m_type;
};

} // namespace quarn::input
