#pragma once
// Opens the dialog that edits a VIP group.

#include "input/TGameActionVipGroup.h"

namespace quarn::input {

class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup {
public:
    explicit TGameActionOpenEditVipGroupDialog(const QString& groupName)
        : TGameActionVipGroup(130, groupName)
    {
    }
};

} // namespace quarn::input
