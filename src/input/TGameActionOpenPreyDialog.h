#pragma once
// Opens the prey dialog: 0 the prey creatures tab, 1 the hunting tasks tab.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenPreyDialog : public TGameActionSimple {
public:
    explicit TGameActionOpenPreyDialog(int32_t page)
        : TGameActionSimple(82)
        , m_page(page)
    {
    }
    int32_t getPage() const { return m_page; }

private:
    int32_t m_page;
};

} // namespace quarn::input
