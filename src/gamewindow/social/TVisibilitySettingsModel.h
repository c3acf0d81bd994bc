#pragma once
// The configuration page's rows, one per friend group. What the `NoFriend` row grants is shown as granted, and
// fixed, in every other group's row.

#include "friends/TVisibilitySetting.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TVisibilitySettingsModel : public ::shared::TSimpleVectorAbstractListModel<friends::TVisibilitySetting> {
    Q_OBJECT

public:
    enum ERole {
        SettingTypeRole = Qt::UserRole + 1,
        ShowCharacterInfoRole,
        ShowAccountInfoRole,
        AllowInspectRole,
        EnableShowCharacterInfoRole,
        EnableShowAccountInfoRole,
        EnableAllowInspectRole,
    };

    explicit TVisibilitySettingsModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TVisibilitySetting& element, int role) const override;

private:
    // The first `NoFriend` row; all flags false when there is none.
    friends::TVisibilitySetting noFriendSetting() const;
};

} // namespace quarn::gamewindow
