/*
 * Checks the spell assignment dialog against the spell table: which spells its list offers, how a
 * selection is described and when a request goes out. Expected values are computed from the table
 * at run time, so the tests need no spell names or ids of their own. List rows are read by role
 * through the dialog's model. Without a game session the filter for known spells leaves the list
 * empty, so tests that need rows switch it off first.
 */
#include "gamewindow/actionassignment/TAssignSpellActionDialogController.h"

#include "game/TSpellInfoStorage.h"
#include "gamewindow/records/TSpellListDataModel.h"
#include "shared/ImageProviders.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModel>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace quarn;
using quarn::gamewindow::TAssignSpellActionDialogController;
using quarn::gamewindow::TSpellListDataModel;

namespace {

// States the list's filter rule independently of the dialog. A spell needs an allowed vocation
// from 1 to 4 and one of three groups, and the secondary group is enough. A spell whose only
// allowed vocation is 5 is left out whatever its groups are.
bool offeredInTheList(const game::TSpellInfo& spell)
{
    const bool vocation = std::any_of(spell.allowedVocations.begin(), spell.allowedVocations.end(),
        [](uint8_t vocation) { return vocation >= 1 && vocation <= 4; });
    const auto mainGroup = [](game::ESpellGroup group) {
        return group == game::SPELL_GROUP_ATTACK || group == game::SPELL_GROUP_HEALING
            || group == game::SPELL_GROUP_SUPPORT;
    };
    return vocation && (mainGroup(spell.groupPrimary) || mainGroup(spell.groupSecondary));
}

class TAssignSpellActionDialogControllerTest : public ::testing::Test {
protected:
    // The cast's result is dereferenced at once, so the dialog's model must be an item model.
    QAbstractItemModel& list() { return *qobject_cast<QAbstractItemModel*>(dialog.spellListModel()); }

    // The row counts in the filtered and sorted list, not in the spell table.
    uint16_t listedSpell(int row) { return list().index(row, 0).data(TSpellListDataModel::EnumIdRole).toUInt(); }

    // The first spell of the table whose parameter hints are, or are not, empty.
    std::optional<game::TSpellInfo> spellWithHints(bool withHints)
    {
        // Spells that the list wouldn't offer are skipped, so the result has a row once the filter
        // is off. With withHints true the test picks a spell whose isEmpty() is false, and the
        // other way round.
        for (auto spell = spells.begin(); spell != spells.end(); ++spell) {
            if (offeredInTheList(*spell) && spell->parameterHints.isEmpty() != withHints)
                return *spell;
        }
        // The table may hold no such spell, so callers assert on the result before they use it.
        return std::nullopt;
    }

    testsupport::TIdTranslator translator;
    // Declared before the dialog, which gets its address and must not outlive it.
    game::TSpellInfoStorage spells;
    QQmlEngine engine;
    QQuickItem root;
    TAssignSpellActionDialogController dialog { 255, &spells, &engine, &root };
};

} // namespace

TEST_F(TAssignSpellActionDialogControllerTest, UnknownSpellsAreListedByNameOnlyWhenAskedFor)
{
    QSignalSpy selectionChanged(&dialog, &TAssignSpellActionDialogController::selectedSpellChanged);
    QSignalSpy filterChanged(&dialog, &TAssignSpellActionDialogController::spellFilterChanged);
    ASSERT_TRUE(dialog.showOnlyKnownSpells());
    EXPECT_EQ(list().rowCount(), 0) << "without a game session no spell is known";

    // The second call changes nothing and must stay silent. The first fires the selection signal
    // as well as the filter signal.
    dialog.setShowOnlyKnownSpells(false);
    dialog.setShowOnlyKnownSpells(false);
    EXPECT_EQ(selectionChanged.count(), 1);
    EXPECT_EQ(filterChanged.count(), 1);

    int offered = 0;
    for (auto spell = spells.begin(); spell != spells.end(); ++spell)
        offered += offeredInTheList(*spell) ? 1 : 0;
    // With fewer than two rows the order check below would compare nothing and pass.
    ASSERT_GT(offered, 1);
    ASSERT_EQ(list().rowCount(), offered);
    // Neighbours are compared in lower case, so the order has to ignore case. Equal names may
    // follow each other.
    for (int row = 1; row < list().rowCount(); ++row) {
        const QString previous = list().index(row - 1, 0).data(TSpellListDataModel::NameRole).toString().toLower();
        const QString current = list().index(row, 0).data(TSpellListDataModel::NameRole).toString().toLower();
        EXPECT_LE(previous, current);
    }
    const game::TSpellInfo first = spells.getSpellInfo(listedSpell(0));
    EXPECT_EQ(list().index(0, 0).data(TSpellListDataModel::FormulaRawRole).toString(), first.formulaRaw);
    EXPECT_EQ(
        list().index(0, 0).data(TSpellListDataModel::IconUrlRole).toString(), quarn::shared::getSpellIconUrl(first.iconIndex));

    dialog.setShowOnlyKnownSpells(true);
    EXPECT_EQ(list().rowCount(), 0);
}

TEST_F(TAssignSpellActionDialogControllerTest, ANewButtonStartsWithTheFirstListedSpellOrNone)
{
    // The filter for known spells is still on and the list is empty, so there is nothing to
    // preselect: spell 0 and row -1. The dialog opens all the same.
    dialog.openForButton(3);
    EXPECT_EQ(dialog.selectedSpell(), 0);
    EXPECT_EQ(dialog.spellListIndex(), -1);
    EXPECT_EQ(dialog.spellName(), QString());
    ASSERT_NE(dialog.getQmlItem(), nullptr);

    dialog.setShowOnlyKnownSpells(false);
    dialog.openForButton(4);
    EXPECT_EQ(dialog.buttonId(), 4);
    EXPECT_EQ(dialog.selectedSpell(), listedSpell(0));
    EXPECT_EQ(dialog.spellListIndex(), 0);
    EXPECT_EQ(dialog.getQmlItem()->property("controller").value<QObject*>(), &dialog);
}

TEST_F(TAssignSpellActionDialogControllerTest, TheSelectedSpellIsDescribedFromTheSpellTable)
{
    const std::optional<game::TSpellInfo> withHints = spellWithHints(true);
    const std::optional<game::TSpellInfo> withoutHints = spellWithHints(false);
    ASSERT_TRUE(withHints && withoutHints);
    dialog.setShowOnlyKnownSpells(false);

    dialog.showDialog(1, withHints->enumId, QStringLiteral("Bob"));
    EXPECT_EQ(dialog.spellName(), withHints->name);
    EXPECT_EQ(dialog.spellFormula(), withHints->formulaRaw);
    EXPECT_EQ(dialog.spellParameterHints(), withHints->parameterHints);
    EXPECT_EQ(dialog.spellIconUrl(), quarn::shared::getSpellIconUrl(withHints->iconIndex));
    EXPECT_EQ(dialog.spellParameters(), QStringLiteral("Bob"));
    EXPECT_TRUE(dialog.spellNeedsParameters());
    // Goes back from the row to the id, which proves that the index belongs to the list as it is
    // shown.
    EXPECT_EQ(listedSpell(dialog.spellListIndex()), withHints->enumId);

    dialog.spellSelected(withoutHints->enumId);
    EXPECT_FALSE(dialog.spellNeedsParameters());
    EXPECT_EQ(dialog.spellParameters(), QString()) << "another spell clears the typed parameters";

    dialog.setShowOnlyKnownSpells(true);
    EXPECT_EQ(dialog.spellListIndex(), -1) << "a spell that is not listed has no row";
}

TEST_F(TAssignSpellActionDialogControllerTest, ApplyNeedsASpellAndOkForgetsTheChoice)
{
    const std::optional<game::TSpellInfo> spell = spellWithHints(true);
    ASSERT_TRUE(spell);
    QSignalSpy requests(&dialog, &TAssignSpellActionDialogController::requestAssignSpell);
    QSignalSpy selectionChanged(&dialog, &TAssignSpellActionDialogController::selectedSpellChanged);

    // Spell 0 means that none is chosen, so Apply has nothing to send.
    dialog.showDialog(6, 0, QString());
    dialog.onApplyClicked(QStringLiteral("Bob"));
    // Neither number fits the 16 bits of a spell id. Cut to 16 bits, -1 would become 65535 and
    // 70000 would become 4464, so the range has to be checked before the conversion.
    dialog.spellSelected(-1);
    dialog.spellSelected(70000);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(selectionChanged.count(), 0) << "numbers that are no spell id select nothing";

    // Selecting the spell that is already chosen must not signal again.
    dialog.spellSelected(spell->enumId);
    dialog.spellSelected(spell->enumId);
    EXPECT_EQ(selectionChanged.count(), 1);
    dialog.onApplyClicked(QStringLiteral("Bob"));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0), (QVariantList { 6, QVariant::fromValue<quint16>(spell->enumId), QStringLiteral("Bob") }));

    // OK sends the text given with the click, not the one from the earlier Apply, and then clears
    // spell and parameters and closes.
    dialog.onOkClicked(QStringLiteral("Alice"));
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests.at(1).at(2).toString(), QStringLiteral("Alice"));
    EXPECT_EQ(dialog.selectedSpell(), 0);
    EXPECT_EQ(dialog.spellParameters(), QString());
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    dialog.onApplyClicked(QStringLiteral("Bob"));
    EXPECT_EQ(requests.count(), 2) << "nothing is chosen after closing";
}
