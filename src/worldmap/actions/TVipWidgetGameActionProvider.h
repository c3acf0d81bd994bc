#pragma once
// The entries of the VIP widget's context menus: the widget's own (add, sort, show or hide),
// a group's (add, remove, edit) and a VIP's (copy, remove, edit, message, report, locate list).

#include "input/ContextMenuTemplates.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::exivaoptions {
class TExivaOptionsStorage;
}

namespace quarn::creatures {

class IVipGroupPermission;
class TVipStorage;

class TVipWidgetGameActionProvider {
public:
    // The locate-spell whitelist mode in which a VIP can be added to or removed from the list.
    static constexpr int32_t exivaWhitelistModeCharacters = 1;

    TVipWidgetGameActionProvider(
        std::shared_ptr<TVipStorage> vipStorage, std::shared_ptr<exivaoptions::TExivaOptionsStorage> exivaOptions);
    virtual ~TVipWidgetGameActionProvider() = default;

    virtual input::TGameActionList getWidgetGameActions(bool offlineHidden, bool groupsHidden) const;
    // Starts with the widget's and the group's entries; an empty name adds no VIP entries.
    virtual input::TGameActionList getVipGameActions(
        const QString& vipName, const QString& groupName, bool offlineHidden, bool groupsHidden) const;
    // Empty without a permission that allows groups.
    virtual input::TGameActionList getGroupGameActions(const QString& groupName) const;
    virtual void setGroupPermission(std::shared_ptr<const IVipGroupPermission> groupPermission);
    virtual void setExivaWhitelistMode(int32_t mode);

private:
    const std::shared_ptr<TVipStorage> m_vipStorage;
    const std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_exivaOptions;
    std::shared_ptr<const IVipGroupPermission> m_groupPermission;
    int32_t m_exivaWhitelistMode = -1;
};

} // namespace quarn::creatures
