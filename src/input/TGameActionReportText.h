/*
 * Adds a text and its id to the character report that it derives from.
 */
#pragma once
// Reports a text a character wrote.

#include "input/TGameActionReportCharacter.h"

#include <QString>

namespace quarn::input {

class TGameActionReportText : public TGameActionReportCharacter {
public:
    // Takes the same argument types as TGameActionReportStatement; through the base, getType tells
    // them apart, 152 here against 148 there.
    TGameActionReportText(const QString& name, uint32_t textId, const QString& text)
        : TGameActionReportCharacter(152, name)
        , m_textId(textId)
        , m_text(text)
    {
    }
    uint32_t getTextId() const { return m_textId; }
    const QString& getText() const { return m_text; }

private:
    uint32_t m_textId;
    QString m_text;
};

} // namespace quarn::input
