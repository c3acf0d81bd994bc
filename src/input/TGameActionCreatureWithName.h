#pragma once
// An action on a named player (inspection, party, aggression); the name goes into
// the context-menu caption.

#include "input/TGameActionCreature.h"

#include <QString>

namespace quarn::input {

class TGameActionCreatureWithName : public TGameActionCreature {
public:
    TGameActionCreatureWithName(int32_t type, uint32_t creatureId, const QString& name)
        : TGameActionCreature(type, creatureId)
        , m_name(name)
    {
    }
    virtual const QString& getName() const { return m_name; }

private:
    QString m_name;
};

} // namespace quarn::input
