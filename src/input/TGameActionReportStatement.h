/*
 * Adds a statement's id and text to the character report, whose base keeps the name and the type
 * number.
 */
#pragma once
// Reports a chat statement of a character.

#include "input/TGameActionReportCharacter.h"

#include <QString>

namespace quarn::input {

class TGameActionReportStatement : public TGameActionReportCharacter {
public:
    // Passes 148 to the base, so getType needs no override here and getName still returns the
    // character.
    TGameActionReportStatement(const QString& name, uint32_t statementId, const QString& statement)
        : TGameActionReportCharacter(148, name)
        , m_statementId(statementId)
        , m_statement(statement)
    {
    }
    uint32_t getStatementId() const { return m_statementId; }
    const QString& getStatement() const { return m_statement; }

private:
    uint32_t m_statementId;
    QString m_statement;
};

} // namespace quarn::input
