#pragma once
// Highlights the tournament button or stops highlighting it.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionHighlightTournamentButton : public TGameActionSimple {
public:
    explicit TGameActionHighlightTournamentButton(bool highlight)
        : TGameActionSimple(284)
        , m_highlight(highlight)
    {
    }
    bool getHighlight() const { return m_highlight; }

private:
    bool m_highlight;
};

} // namespace quarn::input
