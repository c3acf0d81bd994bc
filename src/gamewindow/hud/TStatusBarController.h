#pragma once
// The strip along one edge of the game window with the character's hit points, mana, mana shield,
// state icons, experience and a chosen set of skills. Where it sits, how it looks and which rows it
// shows are settings of the character; its right-click menu changes them.

#include "game/TSkillsWidgetEntryData.h"
#include "shared/TNullExperiencePerHourProvider.h"
#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPlayerData;
class TStatusbarStorage;
} // namespace quarn::game
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TPlayerInventoryAndStatusController;
struct TSkillRowValues;

class TStatusBarController : public QObject {
    Q_OBJECT
public:
    enum DialogAnchor { Invalid = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
    Q_ENUM(DialogAnchor)
    enum DialogStyle { Default = 0, Compact = 1, Large = 2, Parallel = 3 };
    Q_ENUM(DialogStyle)

private:
    Q_PROPERTY(DialogAnchor dialogAnchor READ dialogAnchor NOTIFY dialogAnchorChanged)
    Q_PROPERTY(DialogStyle dialogStyle READ dialogStyle NOTIFY dialogStyleChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float hitpointsPercent READ hitpointsPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaPercent READ manaPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int manaShield READ manaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxManaShield READ maxManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaShieldPercent READ manaShieldPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(bool showManaShield READ showManaShield NOTIFY showManaShieldChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(QObject* xpSkill READ xpSkill NOTIFY skillsChanged)
    Q_PROPERTY(QList<QObject*> skillList READ skillList NOTIFY skillsChanged)
    Q_PROPERTY(QObject* remainingSkill READ remainingSkill NOTIFY skillsChanged)

public:
    explicit TStatusBarController(std::shared_ptr<config::TClientOptions> clientOptions);
    ~TStatusBarController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);

    DialogAnchor dialogAnchor() const { return m_dialogAnchor; }
    DialogStyle dialogStyle() const { return m_dialogStyle; }
    int maxHitpoints() const;
    int currentHitpoints() const;
    float hitpointsPercent() const;
    int maxMana() const;
    int currentMana() const;
    float manaPercent() const;
    int manaShield() const;
    int maxManaShield() const;
    float manaShieldPercent() const;
    bool showManaShield() const { return m_showManaShield; }
    QList<QObject*> playerStates() const;
    QObject* xpSkill() const;
    QList<QObject*> skillList() const { return m_skillList; }
    QObject* remainingSkill() const;

    // A right click on the bar.
    Q_INVOKABLE void requestContextMenu();
    // The bar's store button.
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

signals:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    // For QML's resting-area display; the bar itself never announces it.
    void onRestingAreaChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    // Spelled so: the QML binds it by this name.
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<game::TPlayerData> playerData() const;
    std::shared_ptr<game::TStatusbarStorage> statusbarStorage() const;
    // current / maximum within 0 to 1; 0 without a maximum.
    float fillRatio(
        uint32_t (game::TPlayerData::*current)() const, uint32_t (game::TPlayerData::*maximum)() const) const;
    TSkillRowValues skillRowValues(game::EPlayerEntryKind kind) const;
    void updateExperienceEntry(bool withColour);
    void rebuildSkillRows();
    void applyStoredPlacement();
    void applyPlacement(DialogAnchor anchor, DialogStyle style);
    void onPlayerDataChanged();
    void onConfigurationChanged();
    // Writes one change of the player into the session's settings, which then announce it.
    template <typename Change> void changeStoredSettings(Change change);

    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    // The bar's own inventory and status controller, which turns the character's states into icons.
    std::unique_ptr<TPlayerInventoryAndStatusController> m_statusPanel;
    DialogAnchor m_dialogAnchor = Invalid;
    DialogStyle m_dialogStyle = Default;
    // Read while the session has no experience tracker (no character configuration): the experience row then
    // tells only what is missing to the next level.
    shared::TNullExperiencePerHourProvider m_noExperienceGain;
    game::TSkillsWidgetEntryData m_experienceEntry;
    game::TSkillsWidgetEntryData* m_remainingEntry = nullptr;
    QList<QObject*> m_skillList;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_hasRemaining = false;
    bool m_showManaShield = false;
};

} // namespace quarn::gamewindow
