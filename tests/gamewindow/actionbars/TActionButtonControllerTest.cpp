/*
 * Checks one action button controller by itself, without a bar, a manager or QML around it. A test
 * gives the button a text, an object, a spell or a passive ability and reads back its tooltip, its
 * signals or the action it publishes. Cooldowns take two steps: a setter stores the data, then
 * updateCooldownProgress() reports it for the frame time passed in, so no clock is involved.
 * Expected labels are written as translation ids followed by their arguments, which keeps the
 * tests free of any language.
 */
#include "gamewindow/actionbars/TActionButtonController.h"

#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TActionButtonController;

namespace {

class TActionButtonControllerTest : public ::testing::Test {
protected:
    // The type gets its initial frame group here, before tiered() builds any instance from it.
    TActionButtonControllerTest() { objectType.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {}); }

    std::shared_ptr<appearances::TAppearanceInstance> tiered(uint8_t tier)
    {
        // Each call makes a new instance, so two results with the same tier are equal in content
        // but are different pointers.
        return std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(objectType, tier, start);
    }

    // The last cooldownChanged as (percent, value, is duration) and how many were emitted.
    static std::tuple<int, int, bool> last(const QSignalSpy& spy)
    {
        // The spy must hold at least one emission, since last() may not be called on an empty
        // list.
        const QList<QVariant> arguments = spy.last();
        return { arguments[0].toInt(), arguments[1].toInt(), arguments[2].toBool() };
    }

    testsupport::TIdTranslator translator;
    game::TSpellInfoStorage spells;
    game::TPassiveAbilityInfoStorage abilities;
    appearances::TAppearanceType objectType;
    appearances::TAnimationInfo start;
    // The button keeps company with tables passed by address, so it is declared after them and
    // destroyed first. It is button 12 of bar 3, numbers that come back in the tooltip and in the
    // published action.
    TActionButtonController button { &spells, &abilities, 3, 12 };
};

} // namespace

TEST_F(TActionButtonControllerTest, TimedCooldownReportsItsShareOnlyWhenTheRemainingTimeChanges)
{
    QSignalSpy cooldown(&button, &TActionButtonController::cooldownChanged);
    const int64_t now = 100000;
    // The arguments are the length and the end time. With 1500 of 2000 left, the share is 75
    // percent.
    button.setCooldown(2000, now + 1500);
    button.updateCooldownProgress(now);
    ASSERT_EQ(cooldown.count(), 1);
    EXPECT_EQ(last(cooldown), std::make_tuple(75, 1500, true));
    button.updateCooldownProgress(now);
    EXPECT_EQ(cooldown.count(), 1) << "the same frame time again reports nothing";

    // A length of 0 must not be divided by: the share is reported as 0 while the remaining 900 is
    // still given.
    button.setCooldown(0, now + 900);
    button.updateCooldownProgress(now);
    ASSERT_EQ(cooldown.count(), 2);
    EXPECT_EQ(last(cooldown), std::make_tuple(0, 900, true)) << "a cooldown without length has no share";

    // The cooldown ended 4100 before this frame time, and both numbers stay at 0.
    button.updateCooldownProgress(now + 5000);
    EXPECT_EQ(last(cooldown), std::make_tuple(0, 0, true)) << "an ended cooldown never goes below zero";
}

TEST_F(TActionButtonControllerTest, PassiveAbilityProgressIsReportedOnEveryFrame)
{
    // Any ability will do, as the progress comes from the records set below and not from the
    // ability.
    const game::TPassiveAbilityInfo firstAbility = *abilities.begin();
    QSignalSpy cooldown(&button, &TActionButtonController::cooldownChanged);

    // The value is maximum minus current, and the percentage is that value's share of the maximum:
    // 1 of 4 leaves 3, which is 75 percent. For 6 of 4 the value stays at -2 although the share is
    // held at 0, and a maximum of 0 gives 0 for both.
    struct TCounterCase {
        int32_t current;
        int32_t maximum;
        int percent;
        int value;
    };
    // A counter above its maximum would be a negative share: it is held at 0.
    for (const TCounterCase& testCase : { TCounterCase { 1, 4, 75, 3 }, TCounterCase { 0, 0, 0, 0 },
             TCounterCase { 6, 4, 0, -2 }, TCounterCase { 0, 4, 100, 4 } }) {
        button.setPassiveAbility(firstAbility.enumId, TActionButtonController::COUNTER_COOLDOWN);
        button.setCounterCooldown({ testCase.current, testCase.maximum });
        const int before = cooldown.count();
        // The same frame time is passed twice on purpose. A timed cooldown would be silent the
        // second time, but a passive ability reports again.
        button.updateCooldownProgress(1000);
        button.updateCooldownProgress(1000);
        ASSERT_EQ(cooldown.count(), before + 2) << testCase.current << "/" << testCase.maximum;
        EXPECT_EQ(last(cooldown), std::make_tuple(testCase.percent, testCase.value, false));
    }

    button.setPassiveAbility(firstAbility.enumId, TActionButtonController::ANCHORED_COOLDOWN);
    // The record holds the remaining time, the full length, the arrival time and whether it is
    // running. At 11000, 1000 has passed since arrival, so 2000 of 4000 is left, or 50 percent.
    button.setAnchoredCooldown({ 3000, 4000, 10000, true });
    button.updateCooldownProgress(11000);
    EXPECT_EQ(last(cooldown), std::make_tuple(50, 2000, true)) << "a running record counts down from its arrival";
    button.setAnchoredCooldown({ 3000, 4000, 10000, false });
    // The frame time is 40000 after arrival, yet the record that is not running still shows its
    // full 3000 of 4000.
    button.updateCooldownProgress(50000);
    EXPECT_EQ(last(cooldown), std::make_tuple(75, 3000, true)) << "a held record stands still";
}

TEST_F(TActionButtonControllerTest, TooltipNamesTheButtonItsActionAndItsHotkeysWithServerTextEscaped)
{
    const QString identifier = QStringLiteral("actionbar_button_identifier 3 12");
    // The markers %1 to %3 are meant literally here: no argument is filled in, and the tooltip
    // contains them as they stand.
    const QString noAction = QStringLiteral("actionbar_tooltip_label_action %1 %2 %3:</td>\n  <td >none");
    const QString noHotkeys = QStringLiteral("actionbar_tooltip_label_hotkeys %1 %2 %3:</td>\n  <td >none");
    EXPECT_TRUE(button.tooltip().startsWith(identifier)) << button.tooltip().toStdString();
    EXPECT_TRUE(button.tooltip().contains(noAction)) << button.tooltip().toStdString();
    EXPECT_TRUE(button.tooltip().contains(noHotkeys));

    // The button number is padded to two digits, so 7 becomes 07, while bar 1 stays a single
    // digit.
    TActionButtonController seventh(&spells, &abilities, 1, 7);
    EXPECT_TRUE(seventh.tooltip().startsWith(QStringLiteral("actionbar_button_identifier 1 07")));

    button.setText(QStringLiteral("<b>hi</b>"), true);
    button.setHotkeys({ QKeySequence(Qt::CTRL + Qt::Key_Less), QKeySequence(Qt::Key_F3) });
    QString tooltip = button.tooltip();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("actionbar_tooltip_text_action &lt;b&gt;hi&lt;/b&gt;")));
    EXPECT_TRUE(tooltip.contains(QStringLiteral(">yes")));
    // Key names are escaped too: "<" is a key.
    EXPECT_TRUE(tooltip.contains(QStringLiteral("&lt;<br>\nF3"))) << tooltip.toStdString();
    // The line break between the hotkeys does not trip this check, because "<br>" does not contain
    // "<b>".
    EXPECT_FALSE(tooltip.contains(QStringLiteral("<b>")));
    // The getter returns the escaped form as well, so a caller must not escape it again.
    EXPECT_EQ(button.text(), QStringLiteral("&lt;b&gt;hi&lt;/b&gt;"));

    // The object's name is set separately from the object, and the tier 2 of the instance follows
    // the name in the tooltip.
    button.setObject(tiered(2), 4, false);
    button.setObjectName(QStringLiteral("<img src=x>sword"));
    tooltip = button.tooltip();
    EXPECT_TRUE(tooltip.contains(QStringLiteral(
        "actionbar_tooltip_equip_object actionbar_tooltip_object_name_with_tier &lt;img src=x&gt;sword 2")))
        << tooltip.toStdString();
    EXPECT_FALSE(tooltip.contains(QStringLiteral("<img")));
    // Only the equipped state changes here, and that alone turns the equip label into the unequip
    // label.
    button.setObjectIsEquiped(true);
    EXPECT_TRUE(button.tooltip().contains(QStringLiteral("actionbar_tooltip_unequip_object")));

    // A null object is accepted: the tooltip falls back to a dummy name and to the plain use
    // label.
    button.setObject(nullptr, 0, false);
    EXPECT_TRUE(
        button.tooltip().contains(QStringLiteral("actionbar_tooltip_use_object actionbar_tooltip_object_name_dummy")));

    const game::TPassiveAbilityInfo ability = *abilities.begin();
    button.setPassiveAbility(ability.enumId, TActionButtonController::ANCHORED_COOLDOWN);
    EXPECT_TRUE(button.tooltip().contains(QStringLiteral("<td >") + ability.name + QStringLiteral("</td>")));
}

TEST_F(TActionButtonControllerTest, SpellTooltipShowsWordsParametersCostsAndCooldown)
{
    std::optional<game::TSpellInfo> spell;
    // The spell is searched for by what the test needs, a parameter hint and a mana cost, so the
    // test does not depend on a particular row of the table.
    for (auto row = spells.begin(); row != spells.end(); ++row)
        if (!row->parameterHints.isEmpty() && row->manaCost > 0) {
            spell = *row;
            break;
        }
    ASSERT_TRUE(spell);
    // The parameter contains a quote and an ampersand, the characters whose escaping is checked
    // below.
    button.setSpell(spell->enumId, QStringLiteral("\"Ada & Bo"));
    const QString tooltip = button.tooltip();
    EXPECT_TRUE(tooltip.contains(spell->formulaRaw + QStringLiteral(" &quot;Ada &amp; Bo"))) << tooltip.toStdString();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("actionbar_tooltip_spell_action ") + spell->name));
    EXPECT_TRUE(tooltip.contains(QStringLiteral("<td >%1</td>").arg(spell->manaCost)));
    // Both sides are truth values, so the soul points line must appear exactly when the spell
    // found has such a cost.
    EXPECT_EQ(tooltip.contains(QStringLiteral("soul_points")), spell->soulPointsCost != 0);
    // The opening quote has no partner in the input, and none is added.
    EXPECT_EQ(button.spellParameters(), QStringLiteral("&quot;Ada &amp; Bo"));
    EXPECT_FALSE(button.spellIconUrl().isEmpty());
}

TEST_F(TActionButtonControllerTest, SettingTheSameObjectAgainIsSilentAnotherTierIsNot)
{
    button.setObject(tiered(1), 4, true);
    EXPECT_TRUE(button.isEquipeAction());
    // The spies are attached after the first setObject(), so its signals do not count.
    QSignalSpy changed(&button, &TActionButtonController::changed);
    QSignalSpy appearance(&button, &TActionButtonController::appearanceChanged);
    // This is a new instance with the same type and tier, so the button has to compare contents
    // and not pointers to stay silent.
    button.setObject(tiered(1), 4, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(appearance.count(), 0);

    button.setObject(tiered(2), 4, true);
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(button.objectUpgradeTier(), 2u);
    // The last argument is still true, so it is the use type that decides whether this is an equip
    // action.
    button.setObject(tiered(2), 0, true);
    EXPECT_FALSE(button.isEquipeAction()) << "use type 0 is no equip action";

    button.clear();
    // Clearing puts the use type at 3, not at 0, and the object id at 0.
    EXPECT_EQ(button.useType(), 3);
    EXPECT_FALSE(button.isEquipeAction()) << "an empty button with use type 3";
    EXPECT_EQ(button.objectID(), 0u);
}

TEST_F(TActionButtonControllerTest, PressAndRightClickNameTheButton)
{
    QSignalSpy published(&button, &TActionButtonController::publishGameAction);
    QSignalSpy menu(&button, &TActionButtonController::requestContextMenu);
    button.onTriggered();
    ASSERT_EQ(published.count(), 1);
    // The signal carries a pointer to the general action type. If the stored value or the cast did
    // not fit, the result would be null and the assertion below would stop the test.
    const auto action = std::dynamic_pointer_cast<input::TGameActionActionButtonTriggered>(
        published.first().first().value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getType(), 234);
    EXPECT_EQ(action->getActionBarId(), 3);
    EXPECT_EQ(action->getActionButtonId(), 12);
    button.contextMenuRequested();
    ASSERT_EQ(menu.count(), 1);
    // The menu request names the button by its id within the bar.
    EXPECT_EQ(menu.first().first().toInt(), 12);
}
