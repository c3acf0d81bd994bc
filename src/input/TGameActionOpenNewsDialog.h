#pragma once
// Opens the news dialog on a news type (0 just opens it, on the compendium).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenNewsDialog : public TGameActionSimple {
public:
    explicit TGameActionOpenNewsDialog(uint32_t newsType)
        : TGameActionSimple(226)
        , m_newsType(newsType)
    {
    }
    uint32_t getNewsType() const { return m_newsType; }

private:
    uint32_t m_newsType;
};

} // namespace quarn::input
