#pragma once
// Whether the player may create VIP groups; the VIP widget answers it for the VIP menus.

namespace quarn::creatures {

class IVipGroupPermission {
public:
    virtual ~IVipGroupPermission() = default;
    virtual bool canCreateVipGroups() const = 0;
};

} // namespace quarn::creatures
