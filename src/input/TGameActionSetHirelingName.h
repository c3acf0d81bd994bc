/*
 * Carries a new name and two object references by number under code 105, fixed from construction
 * on.
 */
#pragma once
// Renames a hireling, through the object that offered the rename.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionSetHirelingName : public TGameActionSimple {
public:
    // Both ids are uint32_t and adjacent, so swapping them compiles silently: the offering object
    // comes first, the hireling's creature id second.
    TGameActionSetHirelingName(const QString& name, uint32_t offeringObjectId, uint32_t hirelingCreatureId)
        : TGameActionSimple(105)
        , m_name(name)
        , m_offeringObjectId(offeringObjectId)
        , m_hirelingCreatureId(hirelingCreatureId)
    {
    }
    const QString& getName() const { return m_name; }
    uint32_t getOfferingObjectId() const { return m_offeringObjectId; }
    uint32_t getHirelingCreatureId() const { return m_hirelingCreatureId; }

private:
    QString m_name;
    uint32_t m_offeringObjectId;
    uint32_t m_hirelingCreatureId;
};

} // namespace quarn::input
