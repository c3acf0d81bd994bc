#include "gamewindow/actionbars/TActionButtonController.h"

#include "appearances/TAppearanceInstance.h"
#include "appearances/TObjectInstanceDescription.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"

#include <algorithm>
#include <cmath>

namespace quarn::gamewindow {

namespace {

QString actionButtonTooltipRow(const QString& label, const QString& value)
{
    static const QString rowTemplate = QStringLiteral(
        "<tr>\n  <td style=\"text-align:right; padding-right:%3px\">%1:</td>\n  <td >%2</td>\n</tr>\n");
    return rowTemplate.arg(label, value, QString::number(5));
}

int truncatedPercent(double ratio)
{
    return static_cast<int>(std::trunc(std::clamp(ratio, 0.0, 1.0) * 100.0));
}

} // namespace

TActionButtonController::TActionButtonController(game::TSpellInfoStorage* spellInfoStorage,
    game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, uint8_t actionBarId, TActionButtonID actionButtonId,
    QObject* parent)
    : QObject(parent)
    , m_spellInfoStorage(spellInfoStorage)
    , m_passiveAbilityInfoStorage(passiveAbilityInfoStorage)
    , m_actionBarId(actionBarId)
    , m_actionButtonId(actionButtonId)
{
    // QML calls the bar's slots that take a button id by this name.
    static const int buttonIdType = qRegisterMetaType<TActionButtonID>("TActionButtonID");
    Q_UNUSED(buttonIdType)
    if (m_spellInfoStorage)
        connect(m_spellInfoStorage, &game::TSpellInfoStorage::spellModificationsApplied, this,
            &TActionButtonController::onSpellDataModified);
}

QString TActionButtonController::spellIconUrl() const
{
    const auto spell = m_spellInfoStorage ? m_spellInfoStorage->findSpellInfo(m_spellId) : std::nullopt;
    return spell ? shared::getSpellIconUrl(spell->iconIndex) : QString();
}

QString TActionButtonController::spellParameters() const
{
    return m_type == SPELL ? m_text.toHtmlEscaped() : QString();
}

QString TActionButtonController::hotkeyShort() const
{
    return m_hotkeys.empty() ? QString() : ::shared::formatKeySequenceCompact(m_hotkeys.front());
}

QString TActionButtonController::text() const
{
    return m_type == TEXT ? m_text.toHtmlEscaped() : QString();
}

uint TActionButtonController::objectID() const
{
    return m_objectInstance ? appearances::makeObjectInstanceDescription(m_objectInstance).typeId : 0;
}

uint TActionButtonController::objectUpgradeTier() const
{
    return TQmlObjectInfo::getQmlUpgradeTier(m_objectInstance);
}

TActionButtonController::TQmlObjectInfo::ELiquidType TActionButtonController::liquidType() const
{
    return TQmlObjectInfo::getQmlLiquidType(m_objectInstance);
}

TActionButtonController::TQmlObjectInfo::EHookDirection TActionButtonController::hookDirection() const
{
    return TQmlObjectInfo::getQmlHookDirection(m_objectInstance);
}

bool TActionButtonController::isEquipeAction() const
{
    return m_type == OBJECT && m_useType == 4;
}

QString TActionButtonController::passiveAbilityIconUrl() const
{
    const auto ability = m_passiveAbilityInfoStorage
        ? m_passiveAbilityInfoStorage->findPassiveAbilityInfo(m_passiveAbilityId)
        : std::nullopt;
    return ability ? shared::getPassiveAbilityIconUrl(ability->iconIndex) : QString();
}

QString TActionButtonController::tooltip() const
{
    QString result
        = qtTrId("actionbar_button_identifier").arg(m_actionBarId).arg(m_actionButtonId, 2, 10, QLatin1Char('0'));
    result += QStringLiteral("<br>\n<table>\n");
    result += tooltipRowsOfType();
    QStringList hotkeyTexts;
    // Key names are plain text; "<" and "&" are keys too.
    for (const QKeySequence& hotkey : m_hotkeys)
        hotkeyTexts << hotkey.toString(QKeySequence::NativeText).toHtmlEscaped();
    result += actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_hotkeys"),
        hotkeyTexts.isEmpty() ? qtTrId("none") : hotkeyTexts.join(QStringLiteral("<br>\n")));
    result += QStringLiteral("</table>\n");
    return result;
}

QString TActionButtonController::tooltipRowsOfType() const
{
    const QString actionLabel = qtTrId("actionbar_tooltip_label_action");
    switch (m_type) {
    case EMPTY:
        return actionButtonTooltipRow(actionLabel, qtTrId("none"));
    case SPELL: {
        const auto spell = m_spellInfoStorage ? m_spellInfoStorage->findSpellInfo(m_spellId) : std::nullopt;
        if (!spell)
            return QString();
        QString formula = spell->formulaRaw;
        if (!m_text.isEmpty())
            formula += QLatin1Char(' ') + m_text.toHtmlEscaped();
        QString rows = actionButtonTooltipRow(actionLabel, qtTrId("actionbar_tooltip_spell_action").arg(spell->name));
        rows += actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_formula"), formula);
        rows += actionButtonTooltipRow(qtTrId("cooldown"), ::shared::formatDurationShort(spell->cooldown / 1000));
        rows += actionButtonTooltipRow(qtTrId("mana"),
            spell->manaCost == 0 ? qtTrId("actionbar_tooltip_mana_variable") : QString::number(spell->manaCost));
        if (spell->soulPointsCost != 0)
            rows += actionButtonTooltipRow(qtTrId("soul_points"), QString::number(spell->soulPointsCost));
        return rows;
    }
    case OBJECT: {
        static const char* const useTexts[]
            = { QT_TRID_NOOP("actionbar_tooltip_use_object"), QT_TRID_NOOP("actionbar_tooltip_use_object_on_yourself"),
                  QT_TRID_NOOP("actionbar_tooltip_use_object_on_target"),
                  QT_TRID_NOOP("actionbar_tooltip_use_object_with_crosshair") };
        const char* actionId = QT_TRID_NOOP("actionbar_tooltip_use_object");
        if (m_useType == 4)
            actionId = m_objectIsEquiped ? QT_TRID_NOOP("actionbar_tooltip_unequip_object")
                                         : QT_TRID_NOOP("actionbar_tooltip_equip_object");
        else if (m_useType >= 0 && m_useType < 4)
            actionId = useTexts[m_useType];
        // The name comes from the server.
        QString objectText = m_text.toHtmlEscaped();
        if (objectText.isEmpty())
            objectText = qtTrId("actionbar_tooltip_object_name_dummy");
        else if (objectUpgradeTier() != 0)
            objectText = qtTrId("actionbar_tooltip_object_name_with_tier").arg(objectText).arg(objectUpgradeTier());
        return actionButtonTooltipRow(actionLabel, qtTrId(actionId).arg(objectText))
            + actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_amount"), QString::number(m_objectCount));
    }
    case TEXT:
        return actionButtonTooltipRow(actionLabel, qtTrId("actionbar_tooltip_text_action").arg(m_text.toHtmlEscaped()))
            + actionButtonTooltipRow(
                qtTrId("actionbar_tooltip_label_sendautomatically"), qtTrId(m_sendAutomatically ? "yes" : "no"));
    case PASSIVEABILITY:
        return actionButtonTooltipRow(qtTrId("actionbar_tooltip_label_passiveability"),
            m_passiveAbilityInfoStorage ? m_passiveAbilityInfoStorage->getPassiveAbilityName(m_passiveAbilityId)
                                        : QString());
    }
    return QString();
}

void TActionButtonController::reset()
{
    m_type = EMPTY;
    m_progressType = COOLDOWN;
    m_spellId = 0;
    m_passiveAbilityId = 0;
    m_text.clear();
    m_objectInstance.reset();
    m_objectCount = 0;
    m_sendAutomatically = false;
    m_useType = 3;
    m_objectIsEquiped = false;
    m_isEnabled = true;
    emit cooldownChanged(0, 0, true);
    m_cooldownEnd = 0;
}

void TActionButtonController::clear()
{
    reset();
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setObject(
    std::shared_ptr<appearances::TAppearanceInstance> instance, int useType, bool useEquipSmartMode)
{
    const bool sameObject = (!instance && !m_objectInstance)
        || (instance && m_objectInstance
            && appearances::makeObjectInstanceDescription(instance)
                == appearances::makeObjectInstanceDescription(m_objectInstance));
    if (m_type == OBJECT && sameObject && useType == m_useType && useEquipSmartMode == m_useEquipSmartMode)
        return;
    reset();
    m_type = OBJECT;
    m_progressType = COOLDOWN;
    m_objectInstance = std::move(instance);
    m_useType = useType;
    m_useEquipSmartMode = useEquipSmartMode;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setText(const QString& text, bool sendAutomatically)
{
    if (m_type == TEXT && text == m_text && sendAutomatically == m_sendAutomatically)
        return;
    reset();
    m_type = TEXT;
    m_text = text;
    m_sendAutomatically = sendAutomatically;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setSpell(uint16_t spellId, const QString& parameters)
{
    if (m_type == SPELL && spellId == m_spellId && parameters == m_text)
        return;
    reset();
    m_type = SPELL;
    m_spellId = spellId;
    m_text = parameters;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setPassiveAbility(uint8_t abilityId, EQmlActionButtonProgressType progressType)
{
    if (m_type == PASSIVEABILITY && abilityId == m_passiveAbilityId && progressType == m_progressType)
        return;
    reset();
    m_type = PASSIVEABILITY;
    m_progressType = progressType;
    m_passiveAbilityId = abilityId;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setCooldown(int64_t duration, int64_t end)
{
    m_cooldownDuration = duration;
    m_cooldownEnd = end;
}

void TActionButtonController::updateCooldownProgress(int64_t now)
{
    switch (m_progressType) {
    case COOLDOWN: {
        const int64_t remaining = std::max<int64_t>(0, m_cooldownEnd - now);
        if (remaining == m_lastRemaining)
            return;
        m_lastRemaining = remaining;
        const int percent = m_cooldownDuration <= 0 ? 0 : truncatedPercent(double(remaining) / m_cooldownDuration);
        emit cooldownChanged(percent, static_cast<int>(remaining), true);
        return;
    }
    case ANCHORED_COOLDOWN: {
        const int64_t remaining = m_anchoredCooldown.remainingAt(now);
        const double ratio = m_anchoredCooldown.total == 0 ? 0.0 : double(remaining) / m_anchoredCooldown.total;
        emit cooldownChanged(truncatedPercent(ratio), static_cast<int>(remaining), true);
        return;
    }
    case COUNTER_COOLDOWN: {
        const int32_t first = m_counterCooldown.current;
        const int32_t second = m_counterCooldown.maximum;
        // A counter above its maximum would give a share below zero: the bar shows 0 to 100.
        const double ratio = second == 0 ? 0.0 : double(second - first) / second;
        emit cooldownChanged(truncatedPercent(ratio), second - first, false);
        return;
    }
    }
}

void TActionButtonController::setObjectCount(uint16_t count)
{
    if (count == m_objectCount)
        return;
    m_objectCount = count;
    emit changed();
    emit appearanceChanged();
}

void TActionButtonController::setObjectIsEquiped(bool equiped)
{
    if (equiped == m_objectIsEquiped)
        return;
    m_objectIsEquiped = equiped;
    emit changed();
}

void TActionButtonController::setIsEnabled(bool enabled)
{
    if (enabled == m_isEnabled)
        return;
    m_isEnabled = enabled;
    emit changed();
}

void TActionButtonController::setObjectName(const QString& name)
{
    if (name == m_text)
        return;
    m_text = name;
    emit changed();
}

void TActionButtonController::setHotkeys(const std::vector<QKeySequence>& hotkeys)
{
    if (hotkeys == m_hotkeys)
        return;
    m_hotkeys = hotkeys;
    emit changed();
}

void TActionButtonController::setAnchoredCooldown(const game::TPassiveAbilityCooldown& cooldown)
{
    if (cooldown == m_anchoredCooldown)
        return;
    m_anchoredCooldown = cooldown;
    emit changed();
}

void TActionButtonController::setCounterCooldown(const game::TPassiveAbilityCounter& counter)
{
    if (counter == m_counterCooldown)
        return;
    m_counterCooldown = counter;
    emit changed();
}

void TActionButtonController::onTriggered()
{
    emit publishGameAction(std::make_shared<input::TGameActionActionButtonTriggered>(m_actionBarId, m_actionButtonId));
}

void TActionButtonController::contextMenuRequested()
{
    emit requestContextMenu(m_actionButtonId);
}

void TActionButtonController::onSpellDataModified()
{
    if (m_type == SPELL)
        emit changed();
}

} // namespace quarn::gamewindow
