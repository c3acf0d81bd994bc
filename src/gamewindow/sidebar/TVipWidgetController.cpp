/*
 * Turns clicks, dialog input and menu actions on the VIP list into game actions or changes of the
 * view. A click goes through the session's action provider and the mouse mapper, and the result is
 * published or opens the context menu. Actions handed to handleGameAction open a dialog or change
 * the proxy's sorting and filtering, and what the player enters in a dialog is published in turn.
 * The proxy's configChanged leads to saveWidgetOptions, while onWidgetOptionsChanged carries
 * stored settings the other way.
 */
#include "gamewindow/sidebar/TVipWidgetController.h"

#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/sidebar/TEditVipDialogController.h"
#include "input/ContextMenuTemplates.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionOpenEditVipDialog.h"
#include "input/TGameActionOpenEditVipGroupDialog.h"
#include "input/TGameActionRequestVipDataUpdate.h"
#include "input/TGameActionRequestVipGroupUpdate.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "sound/TSoundHelperService.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/actions/TVipWidgetGameActionProvider.h"

#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

// A click that resolves to an action of this type opens the context menu instead of being
// published.
constexpr int32_t contextMenuActionType = 2;

// handleGameAction compares these values with getType(), so they must equal the numbers the action
// objects report. Each of them also stands in the menu template below.
enum EVipActionType : int32_t {
    OPEN_ADD_VIP_DIALOG = 122,
    OPEN_EDIT_VIP_DIALOG = 125,
    OPEN_ADD_VIP_GROUP_DIALOG = 127,
    OPEN_EDIT_VIP_GROUP_DIALOG = 130,
    SORT_BY_NAME = 132,
    SORT_BY_TYPE = 133,
    SORT_BY_STATE = 134,
    HIDE_OFFLINE = 135,
    SHOW_OFFLINE = 136,
    SHOW_GROUPS = 137,
    HIDE_GROUPS = 138,
};

const std::vector<int32_t>& vipContextMenuTemplate()
{
    static const std::vector<int32_t> menuTemplate { 125, 124, 44, 122, 1, 130, 129, 127, 1, 132, 133, 134, 135, 136,
        138, 137, 1, 149, 1, 264, 265, 1, 59 };
    return menuTemplate;
}

// The callers wrap their ids in QT_TRID_NOOP because translation tools collect only literals, and
// qtTrId sees variables here. Caption and text are translated once, when the dialog is made.
std::unique_ptr<TGenericEnterTextDialogController> makeTextDialog(
    const char* captionId, const char* textId, QQmlEngine* engine, QQuickItem* parentItem)
{
    return std::make_unique<TGenericEnterTextDialogController>(
        qtTrId(captionId), qtTrId(textId), TVipWidgetController::maximumNameLength, engine, parentItem, nullptr);
}

} // namespace

const QUrl TVipWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/vipwidget.qml"));

TVipWidgetController::TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_mouseMapper(std::move(mouseMapper))
    , m_addVipDialog(makeTextDialog(
          QT_TRID_NOOP("add_new_vip_caption"), QT_TRID_NOOP("add_new_vip_text"), engine, gameWindowQuickItem))
    , m_addGroupDialog(makeTextDialog(QT_TRID_NOOP("add_new_vip_group_caption"), QT_TRID_NOOP("add_new_vip_group_text"),
          engine, gameWindowQuickItem))
    , m_editGroupDialog(makeTextDialog(
          QT_TRID_NOOP("edit_vip_group_caption"), QT_TRID_NOOP("edit_vip_group_text"), engine, gameWindowQuickItem))
    , m_editVipDialog(std::make_unique<TEditVipDialogController>(engine, gameWindowQuickItem, nullptr))
    , m_messageDialog(std::make_unique<TMessageDialogController>(engine, gameWindowQuickItem, nullptr))
{
    // The item is handed the proxy and not the model, so the row numbers it works with are those
    // after sorting and filtering.
    m_proxy.setSourceModel(&m_model);
    m_messageDialog->closeOnButtonClick = true;
    if (QQuickItem* item = widgetQuickItem()) {
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        item->setProperty("vipModel", QVariant::fromValue<QObject*>(&m_proxy));
    }
    // A sort or filter change is stored as soon as the proxy announces it; there is no separate
    // save step.
    m_connections.addConnection(connect(
        &m_proxy, &TVipWidgetDataModelSortFilterProxy::configChanged, this, &TVipWidgetController::saveWidgetOptions));
    m_connections.addConnection(connect(m_addVipDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onPlayerNameToAddToVipListReceived));
    m_connections.addConnection(connect(m_addGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onGroupNameToAddToVipListReceived));
    m_connections.addConnection(connect(m_editGroupDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TVipWidgetController::onGroupNameEditedReceived));
    m_connections.addConnection(connect(m_editVipDialog.get(), &TEditVipDialogController::vipDataUpdated, this,
        &TVipWidgetController::onVipDataEdited));
}

TVipWidgetController::~TVipWidgetController()
{
    // The proxy and the dialogs are members and die after this body. Cutting their connections
    // first keeps a late signal from running a slot on a half-destroyed controller.
    m_connections.disconnectAll();
    // The item's list view reads the proxy.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("vipModel", QVariant::fromValue<QObject*>(nullptr));
}

void TVipWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Every dialog of the widget edits the old session's list: none survives the change.
    m_addVipDialog->close();
    m_addGroupDialog->close();
    m_editGroupDialog->close();
    m_editVipDialog->close();
    // Everything below reads the session through gameSession(), so the new one has to be adopted
    // before the storage is fetched.
    adoptGameSession(std::move(pGameSession));
    const auto storage = gameSession() ? gameSession()->getVipStorage() : nullptr;
    if (gameSession()) {
        if (sidebarOptions())
            sessionConnections().addConnection(
                connect(sidebarOptions().get(), &config::TSidebarOptions::vipWidgetOptionsChanged, this,
                    &TVipWidgetController::onWidgetOptionsChanged));
        if (storage)
            sessionConnections().addConnection(connect(storage.get(), &creatures::TVipStorage::loginOrLogoutStateUpdate,
                this, &TVipWidgetController::onLoginOrLogoutStateUpdate));
        // The signal connected above reports later changes only, so the settings already stored
        // are applied by hand once.
        onWidgetOptionsChanged();
    }
    // Runs without a session too: a null storage makes the model drop its rows and its connections
    // to the old storage.
    m_model.setVipStorage(storage);
}

// Only a login reported as InitialLogin and a Logout are heard. A VIP that is reported as Online
// or Offline changes its row without a sound.
void TVipWidgetController::onLoginOrLogoutStateUpdate(creatures::EVipState State)
{
    using qmlcomponents::TSoundHelperService;
    if (State == creatures::EVipState::InitialLogin)
        qmlcomponents::getSoundHelperServiceInstance()->playSound(TSoundHelperService::VIP_LIST_LOGIN);
    else if (State == creatures::EVipState::Logout)
        qmlcomponents::getSoundHelperServiceInstance()->playSound(TSoundHelperService::VIP_LIST_LOGOUT);
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenMessageToChatChannel>(VipName));
}

// Collects the actions possible for the clicked VIP or group, lets the mouse mapper choose one by
// button and modifiers, and then publishes it or shows the menu. Empty names stand for a click on
// the widget itself. Without a session, provider or mapper the click is dropped.
void TVipWidgetController::onVipOrGroupClicked(
    QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const auto provider = gameSession() ? gameSession()->getVipWidgetGameActionProvider() : nullptr;
    if (!provider || !m_mouseMapper)
        return;
    // The click names the VIP its row showed when the button went down; one the list has lost since then takes no
    // click, whoever shows in its row now.
    if (!VipName.isEmpty() && !isListed(VipName))
        return;
    // The last argument is the negated setting: with groups shown, showGroups() is true and false
    // is passed.
    const input::TGameActionList actions
        = provider->getVipGameActions(VipName, GroupName, m_proxy.hideOffline(), !m_proxy.showGroups());
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_VIP_ENTRY, MouseButtonRaw, KeyboardModifiersRaw, actions);
    if (!action)
        return;
    if (action->getType() != contextMenuActionType) {
        emit publishGameAction(action);
        return;
    }
    // The menu is built from the same action list the mapper chose from, so it fits the clicked
    // VIP or group. If nothing is left after applying the template, no empty menu pops up.
    const input::TGameActionList entries
        = input::buildContextMenuActionsFromTemplate(actions, vipContextMenuTemplate());
    if (const auto& menu = TContextMenuController::instance(); menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(
            entries, input::MOUSE_CONTROL_VIP_ENTRY, m_mouseMapper->getActiveTable());
}

// Searches the proxy rather than the model, so a VIP that is filtered out counts as not listed.
// The search starts at the first row, stops at one hit and compares the whole name with regard to
// case; an empty list yields no match.
bool TVipWidgetController::isListed(const QString& name) const
{
    return !m_proxy.match(m_proxy.index(0, 0), TVipWidgetDataModel::VIP_NAME, name, 1, Qt::MatchExactly).isEmpty();
}

// An empty VIP name skips the isListed test in onVipOrGroupClicked, which would otherwise swallow
// a click beside the rows.
void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

// Here, as in the other slots fed by the dialogs, the list is left alone. The model changes its
// rows only when the storage announces new data.
void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    emit publishGameAction(std::make_shared<input::TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    emit publishGameAction(std::make_shared<input::TGameActionAddNewVipGroup>(GroupName));
}

// Sends a copy of the group remembered by openEditGroupDialog with only the name exchanged, so the
// request still refers to the group the dialog was opened for.
void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    creatures::TVipGroupData renamed = m_editedGroup;
    renamed.name = GroupName;
    emit publishGameAction(std::make_shared<input::TGameActionRequestVipGroupUpdate>(renamed));
}

void TVipWidgetController::onVipDataEdited(creatures::TVipData VipData)
{
    emit publishGameAction(std::make_shared<input::TGameActionRequestVipDataUpdate>(VipData));
}

// Carries out the actions that concern this widget's dialogs and view. A null action or a type
// outside EVipActionType is ignored, so it may be handed actions meant for others.
void TVipWidgetController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case OPEN_ADD_VIP_DIALOG:
        m_addVipDialog->showWithText(QString());
        break;
    case OPEN_EDIT_VIP_DIALOG:
        // The type number does not prove the class that carries the name. If the cast fails, no
        // dialog opens.
        if (const auto* open = dynamic_cast<const input::TGameActionOpenEditVipDialog*>(pGameAction.get()))
            openEditVipDialog(open->getName());
        break;
    case OPEN_ADD_VIP_GROUP_DIALOG:
        openAddGroupDialog();
        break;
    case OPEN_EDIT_VIP_GROUP_DIALOG:
        if (const auto* open = dynamic_cast<const input::TGameActionOpenEditVipGroupDialog*>(pGameAction.get()))
            openEditGroupDialog(open->getGroupName());
        break;
    case SORT_BY_NAME:
        m_proxy.setSortOrder(TVipWidgetDataModelSortFilterProxy::BY_NAME);
        break;
    case SORT_BY_TYPE:
        m_proxy.setSortOrder(TVipWidgetDataModelSortFilterProxy::BY_TYPE);
        break;
    case SORT_BY_STATE:
        m_proxy.setSortOrder(TVipWidgetDataModelSortFilterProxy::BY_STATE);
        break;
    case HIDE_OFFLINE:
    case SHOW_OFFLINE:
        // One call serves both directions: HIDE_OFFLINE passes true, SHOW_OFFLINE false.
        // configChanged, and with it the saving, follows only if the setter reports a change, so
        // choosing the current setting again writes nothing.
        if (m_proxy.setHideOffline(pGameAction->getType() == HIDE_OFFLINE))
            emit m_proxy.configChanged();
        break;
    case SHOW_GROUPS:
    case HIDE_GROUPS:
        if (m_proxy.setShowGroups(pGameAction->getType() == SHOW_GROUPS))
            emit m_proxy.configChanged();
        break;
    default:
        break;
    }
}

void TVipWidgetController::openEditVipDialog(const QString& name)
{
    const auto storage = gameSession() ? gameSession()->getVipStorage() : nullptr;
    if (!storage)
        return;
    const creatures::TVipData vip = storage->getVipByName(name);
    // The name may have left the list since the menu was opened; a character id of 0 is taken as
    // no such VIP, and the dialog stays closed.
    if (vip.characterId != 0)
        m_editVipDialog->showForVip(vip, storage->getGroupMap());
}

void TVipWidgetController::openAddGroupDialog()
{
    const auto storage = gameSession() ? gameSession()->getVipStorage() : nullptr;
    // Without a storage the count is 0, so the player gets the same message as when no further
    // group can be added.
    const int32_t freeGroups = storage ? storage->getGroupDataValue() : 0;
    if (freeGroups == 0) {
        m_messageDialog->showMessage(qtTrId("no_more_userdefined_groups_caption"),
            qtTrId("no_more_userdefined_groups_text"), TMessageDialogButton::createOkButtons());
        return;
    }
    // The number of free groups varies, so the caption is filled anew at each opening: with 3
    // left, its placeholder becomes 3.
    m_addGroupDialog->caption = qtTrId("add_new_vip_group_caption").arg(freeGroups);
    m_addGroupDialog->showWithText(QString());
}

void TVipWidgetController::openEditGroupDialog(const QString& groupName)
{
    const auto storage = gameSession() ? gameSession()->getVipStorage() : nullptr;
    if (!storage)
        return;
    // Has to be set before the dialog shows, since onGroupNameEditedReceived builds its request
    // from it. An unknown name yields the null group and opens nothing.
    m_editedGroup = storage->findGroupByName(groupName);
    if (m_editedGroup != creatures::nullVipGroupData)
        m_editGroupDialog->showWithText(m_editedGroup.name);
}

// Always writes the complete set, size and view settings together, because the options take them
// as one value. A setting added here needs its counterpart in onWidgetOptionsChanged, or it is
// stored and never applied.
void TVipWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    config::TVipWidgetSettings settings;
    settings.base = { maximizedContentHeight(), isMaximized() };
    settings.sortOrder = m_proxy.sortKeys();
    settings.hideOfflineVips = m_proxy.hideOffline();
    settings.showGrouped = m_proxy.showGroups();
    sidebarOptions()->setVipWidgetOptions(settings);
}

// Applies the stored settings to widget and proxy. Unlike handleGameAction it emits no
// configChanged after the setters, as values that come from the options need no saving.
void TVipWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TVipWidgetSettings& settings = sidebarOptions()->vipWidgetOptions();
    setInitialContentHeightAndMaximized(settings.base.contentHeight, settings.base.contentMaximized);
    m_proxy.setSortKeys(settings.sortOrder);
    m_proxy.setHideOffline(settings.hideOfflineVips);
    m_proxy.setShowGroups(settings.showGrouped);
}

} // namespace quarn::gamewindow
