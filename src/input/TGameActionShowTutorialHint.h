/*
 * Carries the number of the hint under code 197; the id is stored unchecked and stays fixed after
 * construction.
 */
#pragma once
// Shows a tutorial hint.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionShowTutorialHint : public TGameActionSimple {
public:
    explicit TGameActionShowTutorialHint(int32_t hintId)
        : TGameActionSimple(197)
        , m_hintId(hintId)
    {
    }
    int32_t getHintId() const { return m_hintId; }

private:
    int32_t m_hintId;
};

} // namespace quarn::input
