#pragma once
// One button of an action bar: what is assigned to it, what it shows (icon, object, count,
// hotkeys, cooldown progress, tooltip), and the press that asks for its action to run.

#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include "game/TPassiveAbilityCooldown.h"
#include "game/TPassiveAbilityCounter.h"
#include "input/IGameAction.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
}
namespace quarn::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

// The id of a button within its bar, 1 to 50.
using TActionButtonID = int;

class TActionButtonController : public QObject {
    Q_OBJECT
    using TQmlObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

public:
    enum EQmlActionButtonType { EMPTY = 0, SPELL = 1, OBJECT = 2, TEXT = 3, PASSIVEABILITY = 4 };
    Q_ENUM(EQmlActionButtonType)
    enum EQmlActionButtonProgressType { COOLDOWN = 0, ANCHORED_COOLDOWN = 1, COUNTER_COOLDOWN = 2 };
    Q_ENUM(EQmlActionButtonProgressType)

private:
    Q_PROPERTY(uint actionBarID READ actionBarID CONSTANT)
    Q_PROPERTY(uint actionButtonID READ actionButtonID CONSTANT)
    Q_PROPERTY(EQmlActionButtonType type READ type NOTIFY changed)
    Q_PROPERTY(EQmlActionButtonProgressType progressType READ progressType NOTIFY changed)
    Q_PROPERTY(QString spellIconUrl READ spellIconUrl NOTIFY changed)
    Q_PROPERTY(QString spellParameters READ spellParameters NOTIFY changed)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QString hotkeyShort READ hotkeyShort NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectUpgradeTier READ objectUpgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
            appearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(bool objectIsEquiped READ objectIsEquiped NOTIFY changed)
    Q_PROPERTY(bool isEquipeAction READ isEquipeAction NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString passiveAbilityIconUrl READ passiveAbilityIconUrl NOTIFY changed)

public:
    // The storages are not owned and must outlive the button.
    TActionButtonController(game::TSpellInfoStorage* spellInfoStorage,
        game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, uint8_t actionBarId,
        TActionButtonID actionButtonId, QObject* parent = nullptr);

    uint actionBarID() const { return m_actionBarId; }
    uint actionButtonID() const { return static_cast<uint>(m_actionButtonId); }
    EQmlActionButtonType type() const { return m_type; }
    EQmlActionButtonProgressType progressType() const { return m_progressType; }
    QString spellIconUrl() const;
    QString spellParameters() const;
    QString tooltip() const;
    QString hotkeyShort() const;
    QString text() const;
    uint objectID() const;
    uint objectCount() const { return m_objectCount; }
    uint objectUpgradeTier() const;
    TQmlObjectInfo::ELiquidType liquidType() const;
    TQmlObjectInfo::EHookDirection hookDirection() const;
    bool objectIsEquiped() const { return m_objectIsEquiped; }
    bool isEquipeAction() const;
    bool isEnabled() const { return m_isEnabled; }
    QString passiveAbilityIconUrl() const;

    uint16_t spellId() const { return m_spellId; }
    uint8_t passiveAbilityId() const { return m_passiveAbilityId; }
    // The chat text, the spell parameters or the object's name, as stored (not escaped).
    const QString& rawText() const { return m_text; }
    bool sendAutomatically() const { return m_sendAutomatically; }
    int useType() const { return m_useType; }
    bool useEquipSmartMode() const { return m_useEquipSmartMode; }
    const std::shared_ptr<appearances::TAppearanceInstance>& objectInstance() const { return m_objectInstance; }
    const std::vector<QKeySequence>& hotkeys() const { return m_hotkeys; }
    int64_t cooldownEnd() const { return m_cooldownEnd; }
    const game::TPassiveAbilityCooldown& anchoredCooldown() const { return m_anchoredCooldown; }
    const game::TPassiveAbilityCounter& counterCooldown() const { return m_counterCooldown; }

    // Back to nothing assigned; hotkeys, the last cooldown length and the passive ability records stay.
    void clear();
    // Silent when the same object is shown with the same use type and smart mode already.
    void setObject(std::shared_ptr<appearances::TAppearanceInstance> instance, int useType, bool useEquipSmartMode);
    // Silent when text and flag are unchanged.
    void setText(const QString& text, bool sendAutomatically);
    // Silent when the same spell with the same parameters is shown already.
    void setSpell(uint16_t spellId, const QString& parameters);
    // Silent when the same ability is shown already.
    void setPassiveAbility(uint8_t abilityId, EQmlActionButtonProgressType progressType);
    // Stored only; the next progress update reports it.
    void setCooldown(int64_t duration, int64_t end);
    void updateCooldownProgress(int64_t now);

    // The writes of the bar; each announces a change only when the value differs.
    void setObjectCount(uint16_t count);
    void setObjectIsEquiped(bool equiped);
    void setIsEnabled(bool enabled);
    void setObjectName(const QString& name);
    void setHotkeys(const std::vector<QKeySequence>& hotkeys);
    void setAnchoredCooldown(const game::TPassiveAbilityCooldown& cooldown);
    void setCounterCooldown(const game::TPassiveAbilityCounter& counter);

public slots:
    void onTriggered();
    void contextMenuRequested();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void requestContextMenu(TActionButtonID ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownChanged(int RemainingPercent, int RemainingValue, bool IsDurationMs);

private slots:
    void onSpellDataModified();

private:
    QString tooltipRowsOfType() const;
    void reset();

    game::TSpellInfoStorage* m_spellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_passiveAbilityInfoStorage;
    uint8_t m_actionBarId;
    TActionButtonID m_actionButtonId;
    EQmlActionButtonType m_type = EMPTY;
    EQmlActionButtonProgressType m_progressType = COOLDOWN;
    uint16_t m_spellId = 0;
    uint8_t m_passiveAbilityId = 0;
    QString m_text;
    std::shared_ptr<appearances::TAppearanceInstance> m_objectInstance;
    int m_useType = 3;
    uint16_t m_objectCount = 0;
    bool m_sendAutomatically = false;
    bool m_objectIsEquiped = false;
    bool m_useEquipSmartMode = false;
    bool m_isEnabled = true;
    std::vector<QKeySequence> m_hotkeys;
    int64_t m_cooldownEnd = 0;
    int64_t m_lastRemaining = 0;
    int64_t m_cooldownDuration = 0;
    game::TPassiveAbilityCooldown m_anchoredCooldown;
    game::TPassiveAbilityCounter m_counterCooldown;
};

} // namespace quarn::gamewindow
