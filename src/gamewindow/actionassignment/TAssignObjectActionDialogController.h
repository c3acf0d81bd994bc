#pragma once
// The dialog that assigns an object, with the way it is used, to an action-bar button or a
// hotkey. The player picks the object on the screen with the target cursor first.

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "config/OptionFileEnumerations.h"
#include "gamewindow/actionassignment/TAssignActionDialogControllerBase.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace quarn::appearances

namespace quarn::input {
class TObjectApperanceTypeGameActionContext;
}

namespace quarn::gamewindow {

class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(unsigned int objectID READ objectID NOTIFY objectAppearanceChanged)
    Q_PROPERTY(unsigned int objectCount READ objectCount NOTIFY objectAppearanceChanged)
    Q_PROPERTY(unsigned int upgradeTier READ upgradeTier NOTIFY objectAppearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
            objectAppearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY objectAppearanceChanged)
    Q_PROPERTY(int useObjectType READ useObjectType NOTIFY changed)
    Q_PROPERTY(bool canBeEquiped READ canBeEquiped NOTIFY objectAppearanceChanged)
    Q_PROPERTY(bool canBeMultiUsed READ canBeMultiUsed NOTIFY objectAppearanceChanged)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY objectAppearanceChanged)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering NOTIFY changed)

public:
    TAssignObjectActionDialogController(
        int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    // Without a factory the dialog shows no object and refuses every pick.
    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> factory);
    // Announces changed when the flag changes.
    void setClientSettingSmoothFiltering(bool smoothFiltering);

    // Starts picking the object on the screen; the dialog opens after the pick.
    void openForButton(int ButtonId) override;
    // A pick of an object that cannot be taken is refused in the status line. With
    // `ApplyAtOnce` the object is assigned without showing the dialog.
    virtual void setObjectFromContext(
        int ButtonId, const input::TObjectApperanceTypeGameActionContext& Context, bool ApplyAtOnce);
    // Throws std::runtime_error when the dialog's QML cannot be created.
    virtual void showDialog(int ButtonId, const appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID,
        config::EHotkeyUseType UseObjectType, bool UseEquipSmartMode, bool ApplyAtOnce);

    unsigned int objectID() const;
    unsigned int objectCount() const;
    unsigned int upgradeTier() const;
    // An object whose liquid or hook direction has no QML value reads as none.
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    int useObjectType() const;
    bool canBeEquiped() const;
    bool canBeMultiUsed() const;
    bool canHaveSmartMode() const;
    bool smartModeEnabled() const;
    bool clientSettingSmoothFiltering() const;
    const appearances::TObjectAppearanceInstanceTypeID& objectTypeID() const;
    bool isPicking() const;

    Q_INVOKABLE void onOkClicked(int UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    Q_INVOKABLE void onApplyClicked(int UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    Q_INVOKABLE void startTargetSelection();

    void createQmlItem() override;

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

signals:
    void changed();
    void objectAppearanceChanged();
    void requestAssignObject(int ButtonId,
        quarn::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        quarn::config::EHotkeyUseType UseObjectType, bool UseEquipSmartMode);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void storeUseTypeAndSmartMode(config::EHotkeyUseType useType, bool smartMode);

    bool m_clientSettingSmoothFiltering = false;
    bool m_picking = false;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_factory;
    appearances::TObjectAppearanceInstanceTypeID m_objectTypeID;
    std::shared_ptr<appearances::TAppearanceInstance> m_appearanceInstance;
    config::EHotkeyUseType m_useObjectType = config::EHotkeyUseType::SelectUseTarget;
    bool m_smartModeEnabled = false;
};

} // namespace quarn::gamewindow
