#pragma once
// Opens the dialog that edits a VIP entry.

#include "input/TGameActionVip.h"

namespace quarn::input {

class TGameActionOpenEditVipDialog : public TGameActionVip {
public:
    explicit TGameActionOpenEditVipDialog(const QString& name)
        : TGameActionVip(name, 125)
    {
    }
};

} // namespace quarn::input
