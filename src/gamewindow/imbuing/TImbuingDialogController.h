/*
 * Connects the imbuing data of a game session with a QML dialog. QML reads the state through
 * properties grouped under three notify signals and answers through public slots, mostly with an
 * index into a list it was given. Private helpers turn the storage's state into the records behind
 * those properties. The controller owns these records through raw pointers, while session, options
 * and factory are shared. Until setGameSession() has supplied a session with an imbuing storage, a
 * refresh does nothing.
 */
#pragma once
// The imbuing dialog: the item on the imbuing station and its three slot buttons; for an empty slot
// the player picks a category and an imbuement and imbues, for a filled one sees its remaining time and
// clears it. Every request is confirmed first; the server opens, refreshes and closes the dialog.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "imbuing/TImbuementData.h"
#include "imbuing/TImbuementSlot.h"
#include "input/IGameAction.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace quarn::appearances

namespace quarn::config {
class TClientOptions;
} // namespace quarn::config

namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::imbuing {
class TQmlExistingImbuement;
class TQmlImbuementData;
class TQmlImbuementSlots;
} // namespace quarn::imbuing

namespace quarn::gamewindow {

class TImbuingDialogController : public TDialogControllerBase {
    Q_OBJECT
    using TInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    // Properties with the same notify signal are read again together. The two QObject* values can
    // be null: both for an item without slots and after close(), existingImbuement also for an
    // empty slot.
    Q_PROPERTY(unsigned int imbuedItemObjectID READ imbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(unsigned int imbuedItemObjectCount READ imbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(unsigned int imbuedItemObjectUpgradeTier READ imbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType READ
            imbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection READ
            imbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject*> imbuementSlots READ imbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ imbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ imbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject* currentImbuementData READ currentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject* existingImbuement READ existingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    TImbuingDialogController(std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TImbuingDialogController() override;

    // Can be called with the dialog closed: dialogClosed still goes out, but the server is told
    // nothing.
    void close() override;
    void createQmlItem() override;
    // Closes the dialog in any case; null leaves the controller without a session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Independent of the session; null means not premium.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    unsigned int imbuedItemObjectID() const;
    unsigned int imbuedItemObjectCount() const;
    unsigned int imbuedItemObjectUpgradeTier() const;
    TInfo::ELiquidType imbuedItemLiquidType() const;
    TInfo::EHookDirection imbuedItemHookDirection() const;
    // The controller keeps ownership of the listed objects, and close() deletes them.
    QList<QObject*> imbuementSlots() const;
    QStringList imbuementCategories() const { return m_imbuementCategories; }
    QStringList imbuementNamesForCategory() const;
    QObject* currentImbuementData() const;
    QObject* existingImbuement() const;
    bool isPremium() const;
    bool clientSettingSmoothFiltering() const;

    // These three return references to members, valid as long as the controller lives.
    TMessageDialogController& resultBox() { return m_resultBox; }
    TMessageDialogController& imbueConfirmation() { return m_imbueConfirmation; }
    TMessageDialogController& clearingConfirmation() { return m_clearingConfirmation; }

signals:
    void imbuingQmlDataChanged();
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    // Carries the action that opens the store; running it is left to the receiver.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showDialog();
    void closeDialog();
    // Only asks the player; onImbueSlotConfirmed() sends the request.
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    // Takes a button index from 0 to 2; the slot already selected and higher numbers are ignored.
    void requestSelectImbuementSlot(unsigned int Slot);
    void requestSelectImbuementCategory(int CategoryIndex);
    // An index into imbuementNamesForCategory; values out of range are ignored.
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(QString ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    void refresh();
    // Runs before either show function, because it corrects m_selectedSlot.
    void updateSlotsAndItem();
    void showImbuementChoice();
    void showExistingImbuement();
    void updateComboBoxes();
    // Call dropImbuementQmlData() first, or the previous record is lost without being freed.
    void rebuildImbuementQmlData();
    void dropImbuementQmlData();

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    TMessageDialogController m_resultBox;
    TMessageDialogController m_imbueConfirmation;
    TMessageDialogController m_clearingConfirmation;
    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_premiumConnections;
    // Index into the storage's slots, set to 0 on a refresh if the item has no such slot.
    uint8_t m_selectedSlot = 0;
    std::shared_ptr<appearances::TAppearanceInstance> m_imbuedItem;
    // Owned; empty until the first refresh, then one record per button until close().
    std::vector<imbuing::TQmlImbuementSlots*> m_imbuementSlots;
    QStringList m_imbuementCategories;
    // In the same order as imbuementNamesForCategory, so one index serves both.
    std::vector<imbuing::TImbuementData> m_categoryImbuements;
    // A copy, so it outlasts changes in the storage and can be looked up there again by id.
    std::optional<imbuing::TImbuementData> m_currentImbuement;
    // Has a value only for a filled slot, and that is what permits clearing.
    std::optional<imbuing::TImbuementSlot> m_selectedSlotState;
    // Choice from the last requestImbue(), read once the player confirms.
    bool m_useProtectionCharm = false;
    // Owned, like the next one; replaced through deleteLater() so that QML can still read the old
    // record until it hears of the change.
    imbuing::TQmlImbuementData* m_currentImbuementData = nullptr;
    imbuing::TQmlExistingImbuement* m_existingImbuement = nullptr;
};

} // namespace quarn::gamewindow
