/*
 * Builds the action lists for the VIP widget's context menus. getVipGameActions is the widest: it
 * takes the widget's entries, appends the group's and then the VIP's own. What is offered depends
 * on the storage, the exiva options, the group permission and the whitelist mode. The last two are
 * set after construction, and until then no group or whitelist entries appear. The lists only
 * describe choices; nothing is changed here.
 */
#include "worldmap/actions/TVipWidgetGameActionProvider.h"

#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "config/TExivaOptionsStorage.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionCopyCreatureNameToClipboard.h"
#include "input/TGameActionOpenAddVipDialog.h"
#include "input/TGameActionOpenAddVipGroupDialog.h"
#include "input/TGameActionOpenEditVipDialog.h"
#include "input/TGameActionOpenEditVipGroupDialog.h"
#include "input/TGameActionRemoveVip.h"
#include "input/TGameActionRemoveVipGroup.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionSortFilterVipList.h"
#include "input/TGameActionVip.h"
#include "worldmap/actions/IVipGroupPermission.h"
#include "worldmap/actions/TVipStorage.h"

namespace quarn::creatures {

namespace {

// The codes 132 to 138 are passed to TGameActionSortFilterVipList, 149 to the report action, and
// 264 and 265 to TGameActionVip.
constexpr int32_t sortVipsByName = 132;
constexpr int32_t sortVipsByIcon = 133;
constexpr int32_t sortVipsByStatus = 134;
constexpr int32_t hideOfflineVips = 135;
constexpr int32_t showOfflineVips = 136;
constexpr int32_t showVipGroups = 137;
constexpr int32_t hideVipGroups = 138;
constexpr int32_t reportNameAction = 149;
constexpr int32_t addToExivaWhitelist = 264;
constexpr int32_t removeFromExivaWhitelist = 265;

} // namespace

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> vipStorage, std::shared_ptr<exivaoptions::TExivaOptionsStorage> exivaOptions)
    : m_vipStorage(std::move(vipStorage))
    , m_exivaOptions(std::move(exivaOptions))
{
}

input::TGameActionList TVipWidgetGameActionProvider::getWidgetGameActions(bool offlineHidden, bool groupsHidden) const
{
    using namespace input;
    // The two toggles offer the opposite of the current view: with offlineHidden true the entry
    // carries showOfflineVips (136), otherwise hideOfflineVips (135).
    return {
        std::make_shared<TGameActionContextMenu>(),
        std::make_shared<TGameActionOpenAddVipDialog>(),
        std::make_shared<TGameActionSortFilterVipList>(sortVipsByName),
        std::make_shared<TGameActionSortFilterVipList>(sortVipsByIcon),
        std::make_shared<TGameActionSortFilterVipList>(sortVipsByStatus),
        std::make_shared<TGameActionSortFilterVipList>(offlineHidden ? showOfflineVips : hideOfflineVips),
        std::make_shared<TGameActionSortFilterVipList>(groupsHidden ? showVipGroups : hideVipGroups),
    };
}

input::TGameActionList TVipWidgetGameActionProvider::getGroupGameActions(const QString& groupName) const
{
    input::TGameActionList actions;
    // A permission that was never set counts as a refusal, and even the entry for adding a group
    // is then left out.
    if (!m_groupPermission || !m_groupPermission->canCreateVipGroups())
        return actions;
    actions.push_back(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
    // An unknown name yields nullVipGroupData, whose editable flag then decides. The empty name is
    // excluded beforehand, so a click outside a group offers only the add entry.
    if (!groupName.isEmpty() && m_vipStorage->findGroupByName(groupName).editable) {
        actions.push_back(std::make_shared<input::TGameActionRemoveVipGroup>(groupName));
        actions.push_back(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(groupName));
    }
    return actions;
}

input::TGameActionList TVipWidgetGameActionProvider::getVipGameActions(
    const QString& vipName, const QString& groupName, bool offlineHidden, bool groupsHidden) const
{
    using namespace input;
    TGameActionList actions = getWidgetGameActions(offlineHidden, groupsHidden);
    // Kept in a named list because insert needs both iterators from the same container. With an
    // editable group and the permission, the menu holds 7 widget and 3 group entries before any
    // VIP entry.
    const TGameActionList groupActions = getGroupGameActions(groupName);
    actions.insert(actions.end(), groupActions.begin(), groupActions.end());
    if (vipName.isEmpty())
        return actions;
    actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(vipName));
    actions.push_back(std::make_shared<TGameActionRemoveVip>(vipName));
    actions.push_back(std::make_shared<TGameActionOpenEditVipDialog>(vipName));
    // The state is read at the moment the menu is built, so a message is offered only to a VIP
    // stored as online or just logged in.
    const EVipState state = m_vipStorage->getVipByName(vipName).state;
    if (state == EVipState::Online || state == EVipState::InitialLogin)
        actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(vipName));
    actions.push_back(std::make_shared<TGameActionReportCharacter>(reportNameAction, vipName));
    // The mode starts at -1, so this entry stays away until setExivaWhitelistMode passes
    // exivaWhitelistModeCharacters.
    if (m_exivaWhitelistMode == exivaWhitelistModeCharacters) {
        // Without an options storage the VIP counts as not listed and the entry offers to add the
        // name (264); a listed name gets the removal (265).
        const bool listed = m_exivaOptions && m_exivaOptions->characterWhitelist().count(vipName) != 0;
        actions.push_back(
            std::make_shared<TGameActionVip>(vipName, listed ? removeFromExivaWhitelist : addToExivaWhitelist));
    }
    return actions;
}

void TVipWidgetGameActionProvider::setGroupPermission(std::shared_ptr<const IVipGroupPermission> groupPermission)
{
    m_groupPermission = std::move(groupPermission);
}

void TVipWidgetGameActionProvider::setExivaWhitelistMode(int32_t mode)
{
    m_exivaWhitelistMode = mode;
}

} // namespace quarn::creatures
