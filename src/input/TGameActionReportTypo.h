/*
 * Holds a speaker's name and a text under type 172, without being a TGameActionReportCharacter.
 */
#pragma once
// Reports a typo in a statement.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionReportTypo : public TGameActionSimple {
public:
    // Both arguments are QString, so a swap compiles: the speaker goes first.
    TGameActionReportTypo(const QString& speakerName, const QString& text)
        : TGameActionSimple(172)
        , m_speakerName(speakerName)
        , m_text(text)
    {
    }
    const QString& getSpeakerName() const { return m_speakerName; }
    const QString& getText() const { return m_text; }

private:
    QString m_speakerName;
    QString m_text;
};

} // namespace quarn::input
