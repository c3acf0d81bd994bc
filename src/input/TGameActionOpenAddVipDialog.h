#pragma once
// Opens the dialog that adds a VIP entry.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenAddVipDialog : public TGameActionSimple {
public:
    TGameActionOpenAddVipDialog()
        : TGameActionSimple(122)
    {
    }
};

} // namespace quarn::input
