#pragma once
// Reports a character: 149 its name, 150 as a bot; the base of the statement and
// text reports.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionReportCharacter : public IGameAction {
public:
    TGameActionReportCharacter(int32_t type, const QString& name)
        : m_type(type)
        , m_name(name)
    {
    }
    int32_t getType() const override { return m_type; }
    const QString& getName() const { return m_name; }

private:
    int32_t m_type;
    QString m_name;
};

} // namespace quarn::input
