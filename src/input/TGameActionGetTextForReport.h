#pragma once
// Starts reporting a text of an object.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionGetTextForReport : public IGameAction {
public:
    TGameActionGetTextForReport() = default;
    int32_t getType() const override { return 153; }
};

} // namespace quarn::input
