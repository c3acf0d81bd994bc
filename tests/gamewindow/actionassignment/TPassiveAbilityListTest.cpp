/*
 * Tests the passive ability list in its layers: the source model, the proxy that sorts it and
 * answers by role name, and the dialog that assigns the chosen ability. Proxy and dialog read the
 * same test storage, so the proxy's first row tells which ability the dialog must preselect. The
 * player's vocation comes in through a stub session, whose player data a test changes directly
 * before it notifies the proxy with onPlayerDataChanged().
 */
#include "gamewindow/actionassignment/TAssignPassiveAbilityActionDialogController.h"

#include "../actionbars/ActionBarTestSupport.h"

#include "gamewindow/actionassignment/TPassiveAbilityListDataModel.h"
#include "gamewindow/actionassignment/TPassiveAbilityListDataModelSortFilterProxy.h"

#include "game/IGameSession.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TAssignPassiveAbilityActionDialogController;
using quarn::gamewindow::TPassiveAbilityListDataModel;
using quarn::gamewindow::TPassiveAbilityListDataModelSortFilterProxy;

namespace {

// Stub session that supplies nothing but player data. The pointer is public, so a test can change
// vocation and level behind the proxy's back and then decide when to notify it.
class TPassiveAbilityListSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

class TPassiveAbilityListTest : public ::testing::Test {
protected:
    // Returns the variant unconverted, so that a real false can be told from an invalid value.
    QVariant usable(int row) const
    {
        return proxy.index(row, 0).data(TPassiveAbilityListDataModel::UsableByCurrentVocationRole);
    }

    testsupport::TIdTranslator translator;
    // Declared before the proxy, which gets its address.
    actionbartest::TTestPassiveAbilityInfoStorage abilities;
    TPassiveAbilityListDataModelSortFilterProxy proxy { &abilities };
};

} // namespace

TEST_F(TPassiveAbilityListTest, EveryAbilityIsListedByNameWhateverTheCase)
{
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names << proxy.index(row, 0).data(TPassiveAbilityListDataModel::NameRole).toString();
    // A case-sensitive order would put the capitalized names first. Here "ember Pact" precedes
    // "Ember pulse", because the words are equal without case and "pa" sorts before "pu".
    EXPECT_EQ(names, (QStringList { "ashen Veil", "ember Pact", "Ember pulse", "Tidewarden" }));
    const QHash<int, QByteArray> roles = proxy.roleNames();
    for (const char* name : { "enumId", "name", "iconIndex", "iconUrl", "usableByCurrentVocation" })
        EXPECT_TRUE(roles.values().contains(name)) << name;

    // The source model keeps the order of the storage: its row 0 is the storage's first ability,
    // whatever the name.
    const game::TPassiveAbilityInfo first = *abilities.begin();
    TPassiveAbilityListDataModel model(&abilities);
    EXPECT_EQ(model.index(0, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt(), first.enumId);
    // A row past the end and a role that the model doesn't serve both give an invalid variant.
    EXPECT_FALSE(model.index(model.rowCount(), 0).data(TPassiveAbilityListDataModel::NameRole).isValid());
    EXPECT_FALSE(model.index(0, 0).data(Qt::DisplayRole).isValid());
}

TEST_F(TPassiveAbilityListTest, RoleValuesByNameAreStrings)
{
    const int row = 0;
    // Proxy rows are sorted, so the expected values have to be fetched through the mapped source
    // index and not by the same row number.
    const QModelIndex source = proxy.mapToSource(proxy.index(row, 0));
    const QVariant icon = proxy.getDataWithRoleName(row, QStringLiteral("iconIndex"));
    EXPECT_EQ(icon.userType(), QMetaType::QString);
    EXPECT_EQ(icon.toString(), QString::number(source.data(TPassiveAbilityListDataModel::IconIndexRole).toInt()));
    EXPECT_EQ(proxy.getDataWithRoleName(row, QStringLiteral("name")).toString(),
        source.data(TPassiveAbilityListDataModel::NameRole).toString());
    // An unknown role name gives an empty string, not an invalid variant, so the result type is
    // the same as for a known role.
    const QVariant unknown = proxy.getDataWithRoleName(row, QStringLiteral("noSuchRole"));
    EXPECT_EQ(unknown.userType(), QMetaType::QString);
    EXPECT_TRUE(unknown.toString().isEmpty());
}

TEST_F(TPassiveAbilityListTest, UsabilityFollowsThePlayersVocationAndALevelChangeResorts)
{
    for (int row = 0; row < proxy.rowCount(); ++row)
        EXPECT_EQ(usable(row), QVariant(false)) << "no session, no vocation";

    const auto session = std::make_shared<TPassiveAbilityListSession>();
    const game::TPassiveAbilityInfo first = *abilities.begin();
    ASSERT_FALSE(first.allowedVocations.empty());
    // Taken from an existing ability, so at least one row must turn out usable and the loop can't
    // pass on false values alone.
    const uint8_t vocation = *first.allowedVocations.begin();
    // Set before the session is handed over, so setGameSession() has to pick the vocation up
    // without a further notice.
    session->playerData->setVocation(vocation);
    proxy.setGameSession(session);
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const auto id
            = static_cast<uint8_t>(proxy.index(row, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
        EXPECT_EQ(usable(row).toBool(), abilities.getPassiveAbilityInfo(id).allowedVocations.count(vocation) > 0);
    }

    // The spy stores the arguments of layoutChanged as variants, which requires both types to be
    // registered.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);
    proxy.onPlayerDataChanged();
    EXPECT_EQ(layout.count(), 0) << "nothing changed";
    // The vocation stays the same, so the one layout change expected next is due to the level.
    session->playerData->setLevel(40);
    proxy.onPlayerDataChanged();
    EXPECT_EQ(layout.count(), 1) << "a level change alone sorts and filters again";

    // Without a session there is no vocation again, so the rows must go back to false instead of
    // keeping their last answer.
    proxy.setGameSession(nullptr);
    for (int row = 0; row < proxy.rowCount(); ++row)
        EXPECT_EQ(usable(row), QVariant(false));
}

TEST_F(TPassiveAbilityListTest, DialogAssignsTheChosenAbilityAndForgetsItWhenClosed)
{
    QQmlEngine engine;
    QQuickItem root;
    TAssignPassiveAbilityActionDialogController dialog(3, &abilities, &engine, &root);
    QSignalSpy requests(&dialog, &TAssignPassiveAbilityActionDialogController::requestAssignPassiveAbility);
    // Opening for a button preselects the first row, so Apply works below without any selection
    // made by hand.
    dialog.openForButton(12);
    ASSERT_TRUE(dialog.getQmlItem()) << "the dialog's QML loads";
    // The dialog's list is sorted as this one.
    const auto firstListed
        = static_cast<uint8_t>(proxy.index(0, 0).data(TPassiveAbilityListDataModel::EnumIdRole).toUInt());
    EXPECT_EQ(dialog.selectedPassiveAbility(), firstListed);
    EXPECT_EQ(dialog.passiveAbilityListIndex(), 0);
    EXPECT_EQ(dialog.passiveAbilityName(), abilities.getPassiveAbilityName(firstListed));
    EXPECT_FALSE(dialog.passiveAbilityIconUrl().isEmpty());

    dialog.onApplyClicked();
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.last().at(0).toInt(), 12);
    EXPECT_EQ(requests.last().at(1).toUInt(), firstListed);

    // Closing clears the choice: ability 0 stands for none and has no row.
    dialog.onCloseClicked();
    EXPECT_EQ(dialog.selectedPassiveAbility(), 0);
    EXPECT_EQ(dialog.passiveAbilityListIndex(), -1);
    // Showing the dialog with ability 0 doesn't preselect the first row as openForButton() does,
    // so Apply has nothing to send.
    dialog.showDialog(12, 0);
    dialog.onApplyClicked();
    EXPECT_EQ(requests.count(), 1) << "nothing chosen since the dialog was closed";
    // Ability ids are handled as 8-bit numbers here. Cut to 8 bits, 300 would become 44, so it has
    // to be refused before the conversion.
    dialog.passiveAbilitySelected(300);
    dialog.onOkClicked();
    EXPECT_EQ(requests.count(), 1) << "an id beyond the abilities selects nothing";
}
