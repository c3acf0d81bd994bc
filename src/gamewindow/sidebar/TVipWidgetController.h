/*
 * Owns the list model, the proxy that sorts and filters it, and the dialogs, and links them to the
 * sidebar item and the game session. The public slots take clicks, entered names and actions; the
 * private methods open the dialogs. The model follows the session's storage by itself, so the
 * controller never edits rows.
 */
#pragma once
// The VIP list widget: the session's VIPs with their online state, grouped, sorted and filtered as the
// player chooses; its clicks, menus and dialogs publish the VIP game actions, which the session's VIP
// handler carries out.

#include "creatures/TVipData.h"
#include "creatures/TVipGroupData.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"
#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"
#include "shared/TQtConnectionManager.h"

#include <QUrl>

#include <memory>

namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

class TEditVipDialogController;
class TGenericEnterTextDialogController;
class TMessageDialogController;

class TVipWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT

public:
    static const QUrl defaultQmlFile;
    // The longest VIP or group name the text dialogs take.
    static constexpr int maximumNameLength = 29;

    TVipWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    // Defined in the source file, where the dialog classes are complete types; the unique_ptr
    // members cannot delete classes that are only declared here.
    ~TVipWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // This accessor and those below hand out references to members, valid only as long as the
    // controller lives.
    TVipWidgetDataModel& model() { return m_model; }
    TVipWidgetDataModelSortFilterProxy& proxy() { return m_proxy; }
    TGenericEnterTextDialogController& addVipDialog() { return *m_addVipDialog; }
    TGenericEnterTextDialogController& addGroupDialog() { return *m_addGroupDialog; }
    TGenericEnterTextDialogController& editGroupDialog() { return *m_editGroupDialog; }
    TEditVipDialogController& editVipDialog() { return *m_editVipDialog; }
    TMessageDialogController& messageDialog() { return *m_messageDialog; }

public slots:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    // Expects actions already published, such as a chosen menu entry; a plain click enters through
    // onVipOrGroupClicked.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onVipDataEdited(quarn::creatures::TVipData VipData);
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onLoginOrLogoutStateUpdate(quarn::creatures::EVipState State);

private:
    void openEditVipDialog(const QString& name);
    void openAddGroupDialog();
    void openEditGroupDialog(const QString& groupName);
    bool isListed(const QString& name) const;

    ::shared::TQtConnectionManager m_connections;
    // May be null; clicks on the list then have no effect.
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    // Declared before the proxy that reads it: members are destroyed in reverse order, so the
    // proxy goes first and never outlives its source.
    TVipWidgetDataModel m_model;
    TVipWidgetDataModelSortFilterProxy m_proxy;
    std::unique_ptr<TGenericEnterTextDialogController> m_addVipDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_addGroupDialog;
    std::unique_ptr<TGenericEnterTextDialogController> m_editGroupDialog;
    std::unique_ptr<TEditVipDialogController> m_editVipDialog;
    std::unique_ptr<TMessageDialogController> m_messageDialog;
    // The group whose name is being edited, kept from the opening of the dialog until its text
    // arrives, because textEntered delivers the new name alone.
    creatures::TVipGroupData m_editedGroup;
};

} // namespace quarn::gamewindow
