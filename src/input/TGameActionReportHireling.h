/*
 * Keeps a hireling's name together with its id and answers getType with 151.
 */
#pragma once
// Reports a hireling's name.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionReportHireling : public IGameAction {
public:
    // The type is set here and not passed in as in TGameActionReportCharacter, so it is the same
    // for each instance.
    TGameActionReportHireling(const QString& name, uint32_t hirelingId)
        : m_type(151)
        , m_name(name)
        , m_hirelingId(hirelingId)
    {
    }
    int32_t getType() const override { return m_type; }
    const QString& getName() const { return m_name; }
    uint32_t getHirelingId() const { return m_hirelingId; }

private:
    int32_t m_type;
    QString m_name;
    uint32_t m_hirelingId;
};

} // namespace quarn::input
