#pragma once
// Opens the social dialog on a page: 0 friend list, 1 invites, 2 account search,
// 3 badges, 4 configuration, 5 join team, 6 assemble team.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenSocialDialog : public TGameActionSimple {
public:
    explicit TGameActionOpenSocialDialog(int32_t page)
        : TGameActionSimple(282)
        , m_page(page)
    {
    }
    int32_t getPage() const { return m_page; }

private:
    int32_t m_page;
};

} // namespace quarn::input
