#pragma once
// Opens the dialog that adds a VIP group.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenAddVipGroupDialog : public TGameActionSimple {
public:
    TGameActionOpenAddVipGroupDialog()
        : TGameActionSimple(127)
    {
    }
};

} // namespace quarn::input
