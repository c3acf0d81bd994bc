#pragma once
// The dialog that assigns a passive ability to an action-bar button, chosen from the list of
// every passive ability sorted by name.

#include "gamewindow/actionassignment/TAssignActionDialogControllerBase.h"
#include "gamewindow/actionassignment/TPassiveAbilityListDataModelSortFilterProxy.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TAssignPassiveAbilityActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(int passiveAbilityListIndex READ passiveAbilityListIndex NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityName READ passiveAbilityName NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY selectedPassiveAbilityChanged)
    Q_PROPERTY(QObject* passiveAbilityListModel READ passiveAbilityListModel CONSTANT)

public:
    // The storage is not owned and must outlive the dialog.
    TAssignPassiveAbilityActionDialogController(int actionBarId, game::TPassiveAbilityInfoStorage* abilities,
        QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    // Opens with the first ability of the list selected (none when the list is empty).
    void openForButton(int ButtonId) override;
    // Ability 0 selects none. Throws std::runtime_error when the dialog's QML cannot be created.
    virtual void showDialog(int ButtonId, uint8_t PassiveAbility);
    // The list follows the player's vocation through the session.
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);

    // The list row of the selected ability; -1 when none is selected.
    virtual int passiveAbilityListIndex() const;
    virtual QString passiveAbilityName() const;
    virtual QString passiveAbilityIconUrl() const;
    virtual QObject* passiveAbilityListModel();
    // The ability chosen (0 for none).
    uint8_t selectedPassiveAbility() const;

    Q_INVOKABLE void onOkClicked();
    Q_INVOKABLE void onApplyClicked();
    Q_INVOKABLE void passiveAbilitySelected(int PassiveAbilityEnumId);
    // Forgets the choice, then closes.
    void onCloseClicked() override;
    void createQmlItem() override;

signals:
    void selectedPassiveAbilityChanged();
    void requestAssignPassiveAbility(int ButtonId, quint8 PassiveAbility);

private:
    game::TPassiveAbilityInfoStorage* m_abilities;
    TPassiveAbilityListDataModelSortFilterProxy m_listModel;
    uint8_t m_selected = 0;
};

} // namespace quarn::gamewindow
