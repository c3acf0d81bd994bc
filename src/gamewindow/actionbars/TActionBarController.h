#pragma once
// One action bar of the game window: fifty buttons filled from the current hotkey set,
// kept current from the game session every frame, with the dialogs that edit them.

#include "gamewindow/actionbars/TActionButtonController.h"
#include "gamewindow/actionassignment/TAssignObjectActionDialogController.h"
#include "gamewindow/actionassignment/TAssignPassiveAbilityActionDialogController.h"
#include "gamewindow/actionassignment/TAssignSpellActionDialogController.h"
#include "gamewindow/actionassignment/TAssignTextActionDialogController.h"
#include "gamewindow/actionassignment/TRecordKeyboardShortcutDialogController.h"

#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "config/TActionBarsQMLOptionsPage.h"
#include "config/THotkeyActionBarMappings.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}
namespace quarn::chat {
class TChatModeManager;
}
namespace quarn::container {
class TInventoryContainer;
class TObjectAppearanceInstanceInfoStorage;
} // namespace quarn::container
namespace quarn::config {
class TActionBarOptions;
class TClientOptions;
} // namespace quarn::config
namespace quarn::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TPlayerData;
class TSpellInfoStorage;
} // namespace quarn::game
namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TActionBarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int actionBarId READ actionBarId CONSTANT)
    Q_PROPERTY(bool vertical READ vertical CONSTANT)
    Q_PROPERTY(QList<QObject*> actionButtonModel READ actionButtonModel CONSTANT)
    Q_PROPERTY(QQuickItem* gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    Q_PROPERTY(int firstVisibleButtonId READ firstVisibleButtonId WRITE setFirstVisibleButtonId NOTIFY
            firstVisibleButtonIdChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(QObject* buttonsDisplayOptions READ buttonsDisplayOptions NOTIFY buttonsDisplayOptionsChanged)

public:
    // The storages are not owned and must outlive the bar. Throws std::runtime_error when
    // the bar's QML cannot be created.
    TActionBarController(uint8_t actionBarId, bool vertical, int lockedOptionId,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, game::TSpellInfoStorage* spellInfoStorage,
        game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, int numberOfButtons, QQmlEngine* engine,
        QQuickItem* parentItem, QQuickItem* gameWindowQuickItem);
    ~TActionBarController() override;

    int actionBarId() const { return m_actionBarId; }
    bool vertical() const { return m_vertical; }
    QList<QObject*> actionButtonModel() const { return m_actionButtonModel; }
    QQuickItem* gameWindowQuickItem() const { return m_gameWindowQuickItem; }
    int firstVisibleButtonId() const { return m_firstVisibleButtonId; }
    void setFirstVisibleButtonId(int id);
    bool locked() const;
    QObject* buttonsDisplayOptions();
    QQuickItem* qmlItem() const { return m_qmlItem; }

    // May be empty.
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);
    void updateWithTimestamp(qint64 now);
    // Empty for an id outside 1 to the number of buttons.
    std::shared_ptr<TActionButtonController> buttonById(int id) const;
    // Whether scrolling writes the first visible button into the character's options.
    void setFirstVisibleButtonIdCanBeSaved(bool canBeSaved) { m_firstVisibleButtonIdCanBeSaved = canBeSaved; }

    // The dialogs, for the openers and for tests.
    TAssignSpellActionDialogController& spellDialog() { return m_spellDialog; }
    TAssignObjectActionDialogController& objectDialog() { return m_objectDialog; }
    TAssignTextActionDialogController& textDialog() { return m_textDialog; }
    TAssignPassiveAbilityActionDialogController& passiveAbilityDialog() { return m_passiveAbilityDialog; }
    TRecordKeyboardShortcutDialogController& keySequenceDialog() { return m_keySequenceDialog; }

public slots:
    void onEnableConditionsChanged();
    // Object buttons show the names the server told for their objects.
    void onObjectInfosChanged();
    // Equip buttons show whether their object is worn.
    void onInventoryChanged();
    // Names of the buttons' objects are asked for only once the player is in the world.
    void onGameLoginSuccessful();
    void onRequestGetObjectInfos();
    void onActionBarOptionsChanged();
    void onActionBarCharacterOptionsChanged();
    void onActionBarCharacterOptionsChangedAsync();
    void onHotkeyOptionsChanged();
    void onActionBarsOptionsChanged();
    void closeAllDialogs();

    void onRequestContextMenu(TActionButtonID ButtonId);
    void onOpenAssignSpellActionDialog(TActionButtonID ButtonId);
    void onOpenAssignObjectActionDialog(TActionButtonID ButtonId);
    void onOpenAssignTextActionDialog(TActionButtonID ButtonId);
    void onOpenAssignPassiveAbilityActionDialog(TActionButtonID ButtonId);
    void onAssignHotkey(TActionButtonID ButtonId);
    void onClearAction(TActionButtonID ButtonId);
    void onRequestAssignSpell(TActionButtonID ButtonId, quint16 Spell, QString Parameters);
    void onRequestAssignObject(TActionButtonID ButtonId,
        quarn::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        quarn::config::EHotkeyUseType UseObjectType, bool UseEquipSmartMode);
    void onRequestAssignText(TActionButtonID ButtonId, QString Text, bool SendAutomatically);
    void onRequestAssignPassiveAbility(TActionButtonID ButtonId, quint8 PassiveAbility);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onSwapActions(
        uint SourceActionBarId, uint SourceButtonId, uint DestinationActionBarId, uint DestinationButtonId);
    void onSpellIconDropped(uint ButtonId, int SpellEnumId);
    // An object dragged onto a button: with Alt held at the drop it is stored at once, else the dialog asks.
    void onDropped(uint ButtonId);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void firstVisibleButtonIdChanged();
    void lockedChanged();
    void buttonsDisplayOptionsChanged();

private slots:
    void onAssignSelectedKeySequenceToActionButton(QKeySequence NewKeySequence);

private:
    config::THotkeyActionBarMappings currentMappings() const;
    // Copies the hotkey options, lets `change` edit the current set's buttons, stores the copy.
    template <class TChange> void changeCurrentMappings(TChange&& change);
    void applySetting(TActionButtonController& button, const config::TQuarnHotkeyActionSetting& setting);
    bool chatModeOn() const;
    void writeFirstVisibleButtonId();
    void createQmlItem(QQmlEngine* engine, QQuickItem* parentItem);

    bool m_optionsReloadPending = false;
    bool m_firstVisibleButtonIdCanBeSaved = true;
    uint8_t m_actionBarId;
    bool m_vertical;
    int m_lockedOptionId;
    config::TActionBarsQMLOptionsPage m_buttonsDisplayOptions;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager;
    game::TSpellInfoStorage* m_spellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_passiveAbilityInfoStorage;
    QQmlEngine* m_qmlEngine;
    QQuickItem* m_gameWindowQuickItem;
    QQuickItem* m_qmlItem = nullptr;
    ::shared::TQtConnectionManager m_connectionManager;
    ::shared::TQtConnectionManager m_sessionConnectionManager;
    TAssignSpellActionDialogController m_spellDialog;
    TAssignObjectActionDialogController m_objectDialog;
    TAssignTextActionDialogController m_textDialog;
    TAssignPassiveAbilityActionDialogController m_passiveAbilityDialog;
    TRecordKeyboardShortcutDialogController m_keySequenceDialog;
    int m_hotkeyAssignButtonId = 0;
    int m_firstVisibleButtonId = 0;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<config::TActionBarOptions> m_actionBarOptions;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_objectInfoStorage;
    std::shared_ptr<container::TInventoryContainer> m_inventory;
    // Objects on buttons whose names the server has not told yet; asked for together after login.
    std::set<appearances::TObjectAppearanceInstanceTypeID, appearances::TCompareWithoutCount> m_pendingObjectInfoRequests;
    QTimer m_requestObjectInfosTimer;
    bool m_loggedIn = false;
    std::vector<std::shared_ptr<TActionButtonController>> m_buttons;
    QList<QObject*> m_actionButtonModel;
};

} // namespace quarn::gamewindow
