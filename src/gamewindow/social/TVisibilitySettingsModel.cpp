/*
 * Presents visibility settings so that a permission given to non-friends also appears in the rows
 * of all friend groups. Each read of a role combines the row's own flag with that of the
 * `NoFriend` row, and nothing combined is stored. The stored flags of the other groups therefore
 * reappear unchanged once the `NoFriend` permission is withdrawn.
 */
#include "gamewindow/social/TVisibilitySettingsModel.h"

#include <algorithm>

namespace quarn::gamewindow {

TVisibilitySettingsModel::TVisibilitySettingsModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TVisibilitySettingsModel::roleNames() const
{
    return { { SettingTypeRole, "settingType" }, { ShowCharacterInfoRole, "showCharacterInfo" },
        { ShowAccountInfoRole, "showAccountInfo" }, { AllowInspectRole, "allowInspect" },
        { EnableShowCharacterInfoRole, "enableShowCharacterInfo" },
        { EnableShowAccountInfoRole, "enableShowAccountInfo" }, { EnableAllowInspectRole, "enableAllowInspect" } };
}

QVariant TVisibilitySettingsModel::dataForElement(const friends::TVisibilitySetting& element, int role) const
{
    // Looked up anew on each read, so there is no copy to keep in step. A change to the `NoFriend`
    // row alters what other rows return, so views must be told about those rows too.
    const friends::TVisibilitySetting noFriend = noFriendSetting();
    const bool isNoFriendRow = element.friendGroup == friends::EFriendGroup::NoFriend;
    switch (role) {
    case SettingTypeRole:
        return static_cast<int>(element.friendGroup);
    case ShowCharacterInfoRole:
        return element.showCharacterInfo || noFriend.showCharacterInfo;
    case ShowAccountInfoRole:
        return element.showAccountInfo || noFriend.showAccountInfo;
    case AllowInspectRole:
        return element.allowInspect || noFriend.allowInspect;
    case EnableShowCharacterInfoRole:
        // With account info granted to `NoFriend`, a group whose own flag is false reads as shown
        // and not editable, while the `NoFriend` row itself stays editable.
        return isNoFriendRow || !noFriend.showCharacterInfo;
    case EnableShowAccountInfoRole:
        return isNoFriendRow || !noFriend.showAccountInfo;
    case EnableAllowInspectRole:
        return isNoFriendRow || !noFriend.allowInspect;
    default:
        return {};
    }
}

friends::TVisibilitySetting TVisibilitySettingsModel::noFriendSetting() const
{
    const auto& settings = getElements();
    const auto found = std::find_if(settings.begin(), settings.end(), [](const friends::TVisibilitySetting& setting) {
        return setting.friendGroup == friends::EFriendGroup::NoFriend;
    });
    return found != settings.end() ? *found : friends::TVisibilitySetting {};
}

} // namespace quarn::gamewindow
