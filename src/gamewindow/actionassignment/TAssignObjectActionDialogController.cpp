/*
 * Takes an object from the pick on the screen to the request that assigns it to a button.
 * openForButton starts the target selection, and handleGameAction listens for its outcome while
 * m_picking is set. A picked object passes through setObjectFromContext, which refuses it or
 * chooses a default use type, to showDialog, which shows the dialog or applies the choice at once.
 * Both ways lead to onApplyClicked, whose requestAssignObject signal carries the result to whoever
 * is connected.
 */
#include "gamewindow/actionassignment/TAssignObjectActionDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/MessageColors.h"
#include "gamewindow/draganddrop/ObjectContextIdentity.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"

#include <QDebug>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace quarn::gamewindow {

namespace {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Backpacks and quivers are containers worn in a slot; only those worn elsewhere are
// equipped by a hotkey like other clothes.
constexpr uint16_t backpackSlot = 3;
constexpr uint16_t quiverSlot = 11;

// Both numbers are compared with getType in handleGameAction: the first brings a picked object,
// the second ends the picking.
constexpr int targetSelectedAction = 78;
constexpr int targetSelectionFinishedAction = 79;

bool isUseType(int value)
{
    // This takes Use and Equip as the lowest and highest use types; a type added outside that
    // range would be refused by onApplyClicked.
    return value >= static_cast<int>(config::EHotkeyUseType::Use)
        && value <= static_cast<int>(config::EHotkeyUseType::Equip);
}

} // namespace

TAssignObjectActionDialogController::TAssignObjectActionDialogController(
    int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TAssignActionDialogControllerBase(actionBarId, engine, parentItem, parent)
{
}

void TAssignObjectActionDialogController::setAppearanceInstanceFactory(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory)
{
    // The shown instance must go before the factory whose tracker counts it.
    m_appearanceInstance.reset();
    m_factory = std::move(factory);
}

void TAssignObjectActionDialogController::setClientSettingSmoothFiltering(bool smoothFiltering)
{
    if (m_clientSettingSmoothFiltering == smoothFiltering)
        return;
    m_clientSettingSmoothFiltering = smoothFiltering;
    emit changed();
}

void TAssignObjectActionDialogController::openForButton(int ButtonId)
{
    // The button is stored before the picking starts, because handleGameAction later reads it back
    // through buttonId to know what the picked object is for.
    setButtonId(ButtonId);
    startTargetSelection();
}

void TAssignObjectActionDialogController::setObjectFromContext(
    int ButtonId, const input::TObjectApperanceTypeGameActionContext& Context, bool ApplyAtOnce)
{
    const uint16_t typeId = Context.getTypeId();
    // The missing factory is tested first, since the type lookup needs it. A refused pick returns
    // before anything is stored, so the previous object, button and use type stay as they were.
    if (!m_factory || !m_factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).takeable) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("invalid_object"), chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS)));
        return;
    }
    const appearances::TAppearanceType& type
        = m_factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);

    const appearances::TObjectAppearanceInstanceTypeID identity = objectIdentityOfContext(Context, type.cumulative);

    // Picks the use type the dialog starts with. Equipping wins over choosing a target, so clothes
    // that are also multi-use start as Equip. A container with a clothes slot skips the first case
    // and starts as SelectUseTarget if it is multi-use, otherwise as Use.
    config::EHotkeyUseType useType = config::EHotkeyUseType::Use;
    if (type.clothesSlot && !type.container)
        useType = config::EHotkeyUseType::Equip;
    else if (type.multiUse)
        useType = config::EHotkeyUseType::SelectUseTarget;

    showDialog(ButtonId, identity, useType, false, ApplyAtOnce);
}

void TAssignObjectActionDialogController::showDialog(int ButtonId,
    const appearances::TObjectAppearanceInstanceTypeID& ObjectTypeID, config::EHotkeyUseType UseObjectType,
    bool UseEquipSmartMode, bool ApplyAtOnce)
{
    // A dialog still open is closed before the button changes, because its item has read the
    // button only once and would keep the old caption.
    close();
    setButtonId(ButtonId);
    m_objectTypeID = ObjectTypeID;
    // Without a factory the instance is null, and objectID, canBeEquiped and canBeMultiUsed then
    // read as 0 or false.
    m_appearanceInstance = m_factory ? m_factory->createObjectInstance(ObjectTypeID) : nullptr;
    emit objectAppearanceChanged();
    emit changed();
    storeUseTypeAndSmartMode(UseObjectType, UseEquipSmartMode);
    // The use type and smart mode are already stored here, so applying passes them back unchanged.
    // Returning early means that no QML item is created.
    if (ApplyAtOnce) {
        onApplyClicked(static_cast<int>(m_useObjectType), m_smartModeEnabled);
        return;
    }
    createQmlItem();
    show();
}

unsigned int TAssignObjectActionDialogController::objectID() const
{
    return m_appearanceInstance ? m_appearanceInstance->getAppearanceType().id : 0;
}

unsigned int TAssignObjectActionDialogController::objectCount() const
{
    return TObjectInfo::getQmlCumulativeCount(m_appearanceInstance);
}

unsigned int TAssignObjectActionDialogController::upgradeTier() const
{
    return TObjectInfo::getQmlUpgradeTier(m_appearanceInstance);
}

TObjectInfo::ELiquidType TAssignObjectActionDialogController::liquidType() const
{
    // QML calls this getter while evaluating a binding, and an exception must not pass through Qt,
    // so a value that cannot be converted is logged and read as EMPTY.
    try {
        return TObjectInfo::getQmlLiquidType(m_appearanceInstance);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Object to assign:" << error.what();
        return TObjectInfo::ELiquidType::EMPTY;
    }
}

TObjectInfo::EHookDirection TAssignObjectActionDialogController::hookDirection() const
{
    // Handled like the liquid type: a direction that cannot be converted must not throw into the
    // QML engine.
    try {
        return TObjectInfo::getQmlHookDirection(m_appearanceInstance);
    } catch (const std::invalid_argument& error) {
        qWarning() << "Object to assign:" << error.what();
        return TObjectInfo::EHookDirection::NONE;
    }
}

int TAssignObjectActionDialogController::useObjectType() const
{
    return static_cast<int>(m_useObjectType);
}

bool TAssignObjectActionDialogController::canBeEquiped() const
{
    if (!m_appearanceInstance)
        return false;
    const appearances::TAppearanceType& type = m_appearanceInstance->getAppearanceType();
    // Ammunition is accepted before the slot is looked at, so it needs no clothes slot.
    if (type.ammo)
        return true;
    if (!type.clothesSlot)
        return false;
    // Slots 3 and 11 exclude containers only: a container in slot 5 can be equipped and one in
    // slot 3 cannot, while a non-container in slot 3 can. The test above guarantees that there is
    // a slot to read.
    return !type.container || (*type.clothesSlot != backpackSlot && *type.clothesSlot != quiverSlot);
}

bool TAssignObjectActionDialogController::canBeMultiUsed() const
{
    return m_appearanceInstance && m_appearanceInstance->getAppearanceType().multiUse;
}

bool TAssignObjectActionDialogController::canHaveSmartMode() const
{
    // No loaded object type offers a smart-mode alternative.
    return false;
}

bool TAssignObjectActionDialogController::smartModeEnabled() const
{
    return m_smartModeEnabled;
}

bool TAssignObjectActionDialogController::clientSettingSmoothFiltering() const
{
    return m_clientSettingSmoothFiltering;
}

const appearances::TObjectAppearanceInstanceTypeID& TAssignObjectActionDialogController::objectTypeID() const
{
    return m_objectTypeID;
}

bool TAssignObjectActionDialogController::isPicking() const
{
    return m_picking;
}

void TAssignObjectActionDialogController::onOkClicked(int UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    onApplyClicked(UseObjectTypeEnumId, UseEquipSmartModeEnabled);
    close();
}

void TAssignObjectActionDialogController::onApplyClicked(int UseObjectTypeEnumId, bool UseEquipSmartModeEnabled)
{
    // QML hands over any number; one that is no use type keeps the stored one.
    const config::EHotkeyUseType useType
        = isUseType(UseObjectTypeEnumId) ? static_cast<config::EHotkeyUseType>(UseObjectTypeEnumId) : m_useObjectType;
    // Storing comes first because the signal below sends the members, not the arguments. With
    // SelectUseTarget stored, a number outside the valid range is therefore sent as
    // SelectUseTarget.
    storeUseTypeAndSmartMode(useType, UseEquipSmartModeEnabled);
    emit requestAssignObject(buttonId(), m_objectTypeID, m_useObjectType, m_smartModeEnabled);
}

void TAssignObjectActionDialogController::startTargetSelection()
{
    // The flag is set before the action is published, so an answer that arrives during the emit is
    // not ignored.
    m_picking = true;
    // Hiding instead of closing keeps the item, so handleGameAction can show it again if the
    // picking ends without a new object.
    hide();
    emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
}

void TAssignObjectActionDialogController::createQmlItem()
{
    createQmlItemFromUrl(QUrl(QStringLiteral("qrc:/qml/AssignObjectActionDialog.qml")));
}

void TAssignObjectActionDialogController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    // Game actions arrive here whether or not this dialog asked for a target; those outside its
    // own picking are ignored.
    if (!m_picking || !pGameAction)
        return;
    if (pGameAction->getType() == targetSelectedAction) {
        // The type number alone does not prove the class, so both casts may give null, and such a
        // selection is passed over. m_picking stays set until the finishing action arrives.
        const auto selected = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(pGameAction);
        const auto object = selected
            ? std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(selected->getObjectContext())
            : nullptr;
        if (object && object->getKind() == input::GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE)
            setObjectFromContext(buttonId(), *object, false);
    } else if (pGameAction->getType() == targetSelectionFinishedAction) {
        m_picking = false;
        // Brings back a dialog hidden by startTargetSelection when the pick was cancelled or
        // refused. After a successful pick the new dialog is already visible, and on a first
        // opening without a pick there is no item to show.
        if (getQmlItem() && !getQmlItem()->isVisible())
            show();
    }
}

void TAssignObjectActionDialogController::storeUseTypeAndSmartMode(config::EHotkeyUseType useType, bool smartMode)
{
    // Each value is compared on its own, so storing equal values emits nothing and changing both
    // emits changed twice.
    if (m_useObjectType != useType) {
        m_useObjectType = useType;
        emit changed();
    }
    if (m_smartModeEnabled != smartMode) {
        m_smartModeEnabled = smartMode;
        emit changed();
    }
}

} // namespace quarn::gamewindow
