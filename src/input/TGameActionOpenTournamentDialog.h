#pragma once
// Opens the tournament dialog on a page.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenTournamentDialog : public TGameActionSimple {
public:
    explicit TGameActionOpenTournamentDialog(int32_t page)
        : TGameActionSimple(248)
        , m_page(page)
    {
    }
    int32_t getPage() const { return m_page; }

private:
    int32_t m_page;
};

} // namespace quarn::input
