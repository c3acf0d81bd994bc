// The badges and visibility tabs on the real friends storages and handler: the badge filters and the filter's
// return on every showing, the visibility rows before and after the server's settings and what `NoFriend` grants
// to the other groups, and the requests of both tabs.
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsConfigurationPageController.h"

#include "gamewindow/records/TAccountBadgesModel.h"
#include "gamewindow/social/TVisibilitySettingsModel.h"
#include "support/TLogMessageCollector.h"

#include "../DialogTestSupport.h"
#include "SocialTestSupport.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QSignalSpy>

namespace quarn::gamewindow::socialtests {
namespace {

// The page talks to the fixture's session, so a test drives it from both sides: calls on the page
// produce requests, and answerBadges plays the server's reply.
class FriendsBadgesPage : public SocialFixture {
protected:
    FriendsBadgesPage() { page.setGameSession(session); }

    struct TBadge {
        uint32_t id;
        std::string name;
        bool unlocked;
        bool visible;
    };
    void answerBadges(const std::vector<TBadge>& badges)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_BADGELIST);
        for (const TBadge& badge : badges) {
            pp::FriendBadgeEntry* entry = message.add_badges();
            entry->set_badge_id(badge.id);
            entry->set_badge_name(badge.name);
            entry->set_is_unlocked(badge.unlocked);
            entry->set_is_visible(badge.visible);
        }
        answer(message);
    }
    // Reads the names in row order, so a comparison checks the order as well as the selection.
    QStringList shownBadges() const
    {
        const auto* model = qobject_cast<QAbstractItemModel*>(page.badges());
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data(TAccountBadgesModel::BadgeNameRole).toString();
        return names;
    }

    TFriendsBadgesPageController page;
};

TEST_F(FriendsBadgesPage, EachFilterShowsItsBadgesInTheStoragesOrder)
{
    QAbstractItemModelTester tester(
        qobject_cast<QAbstractItemModel*>(page.badges()), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();
    // Showing the tab is enough to request the badges; nothing else has been called yet.
    EXPECT_EQ(sent, QStringList { "12 0 0" });
    // The ids arrive as 3, 1, 2 and the expected lists keep that order, so a sort by id or name
    // would fail. The last two values of each entry are unlocked and visible.
    answerBadges({ { 3, "Tidecaller", true, true }, { 1, "Lanternbearer", true, false },
        { 2, "Stonewarden", false, false } });
    using F = TFriendsBadgesPageController;
    // Tidecaller is unlocked and visible, Lanternbearer unlocked but hidden, Stonewarden locked
    // and hidden. Locked badges therefore also appear under ShowHidden. The value 7 is no filter
    // of the enum and has to give an empty list, not all badges.
    const std::pair<F::EBadgeFilter, QStringList> cases[] = {
        { F::ShowAll, { "Tidecaller", "Lanternbearer", "Stonewarden" } },
        { F::ShowLocked, { "Stonewarden" } },
        { F::ShowUnlocked, { "Tidecaller", "Lanternbearer" } },
        { F::ShowPublic, { "Tidecaller" } },
        { F::ShowHidden, { "Lanternbearer", "Stonewarden" } },
        { static_cast<F::EBadgeFilter>(7), {} },
    };
    for (const auto& [filter, names] : cases) {
        SCOPED_TRACE(static_cast<int>(filter));
        page.setBadgeFilter(filter);
        EXPECT_EQ(shownBadges(), names);
    }
    const auto* model = qobject_cast<QAbstractItemModel*>(page.badges());
    // The last case left the list empty, so row 1 exists only after going back to all badges. It
    // is then Lanternbearer, with id 1.
    page.setBadgeFilter(F::ShowAll);
    EXPECT_EQ(model->index(1, 0).data(TAccountBadgesModel::BadgeIconRole).toString(), "image://friendbadge-icons/0")
        << "badge 1 is the strip's first tile";
    EXPECT_EQ(model->roleNames().value(260), "badgeIcon");
}

TEST_F(FriendsBadgesPage, AToggleOnlyAsksAndShowingResetsTheFilter)
{
    page.showDialogTab();
    answerBadges({ { 1, "Lanternbearer", true, false } });
    sent.clear();
    page.updateBadgeVisibility(1, true);
    // Message 0 is the request sent when the tab was shown, message 1 the toggle.
    ASSERT_EQ(sentMessages.size(), 2u);
    EXPECT_EQ(sentMessages[1].action(), pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    EXPECT_EQ(sentMessages[1].badge_id(), 1u);
    EXPECT_TRUE(sentMessages[1].badge_visible());
    const auto* model = qobject_cast<QAbstractItemModel*>(page.badges());
    // The model shows what the server last confirmed, not what was clicked. A refused change
    // therefore needs no undoing.
    EXPECT_FALSE(model->index(0, 0).data(TAccountBadgesModel::IsBadgeVisibleRole).toBool())
        << "unchanged until the server answers";

    // The only badge is unlocked, so under this filter the list would be empty. If the filter
    // survived the next showing, the check on the names below would fail.
    page.setBadgeFilter(TFriendsBadgesPageController::ShowLocked);
    page.hideDialogTab();
    // Created after the filter was set and the tab hidden, so the one signal counted is the reset
    // made by showing the tab.
    QSignalSpy changed(&page, &TFriendsBadgesPageController::badgeFilterChanged);
    page.showDialogTab();
    EXPECT_EQ(page.badgeFilter(), TFriendsBadgesPageController::ShowAll);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shownBadges(), QStringList { "Lanternbearer" });

    page.hideDialogTab();
    // The answer would empty the list if the page were listening. The old name staying in place
    // shows that hiding the tab cut the connection.
    answerBadges({});
    EXPECT_EQ(shownBadges(), QStringList { "Lanternbearer" }) << "a hidden tab is not connected";
}

TEST_F(FriendsBadgesPage, WithoutASessionNothingIsAsked)
{
    // With the session taken away, both the request on showing and the toggle have to do nothing
    // instead of failing.
    page.setGameSession(nullptr);
    page.showDialogTab();
    page.updateBadgeVisibility(1, true);
    EXPECT_TRUE(sent.isEmpty());
}

class FriendsConfigurationPage : public SocialFixture {
protected:
    FriendsConfigurationPage() { page.setGameSession(session); }

    // One group as the server sends it, before the page works out what NoFriend adds to it.
    struct TSetting {
        pp::EFriendSystemGroup group;
        bool characterInfo;
        bool accountInfo;
        bool inspect;
    };
    void answerSettings(const std::vector<TSetting>& settings)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_SETTINGS);
        for (const TSetting& setting : settings) {
            pp::FriendSettingsEntry* entry = message.add_settings();
            entry->set_friend_group(setting.group);
            entry->set_show_character_info(setting.characterInfo);
            entry->set_show_account_info(setting.accountInfo);
            entry->set_allow_inspect(setting.inspect);
        }
        answer(message);
    }
    // Per row: the group, then the three flags and the three enable flags as "0"/"1".
    QStringList rows() const
    {
        const auto* model = qobject_cast<QAbstractItemModel*>(page.friendSettings());
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row) {
            QString text = QString::number(model->index(row, 0).data(TVisibilitySettingsModel::SettingTypeRole).toInt())
                + " ";
            // Walks the roles by number, so the three values and the three enable flags have to
            // stay adjacent and in this order. A role inserted between them would lengthen every
            // expected string.
            for (int role = TVisibilitySettingsModel::ShowCharacterInfoRole;
                 role <= TVisibilitySettingsModel::EnableAllowInspectRole; ++role)
                text += model->index(row, 0).data(role).toBool() ? "1" : "0";
            shown << text;
        }
        return shown;
    }

    TFriendsConfigurationPageController page;
};

TEST_F(FriendsConfigurationPage, BeforeAnyAnswerFourOpenRowsFromCloseFriendsDown)
{
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(page.friendSettings()),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();
    EXPECT_EQ(sent, QStringList { "15 0 0" });
    // Close friends are 3, friends 2, contacts 1 and no friends 0, listed from the highest down.
    // Until the server answers, nothing is granted and every box can be changed.
    EXPECT_EQ(rows(), (QStringList { "3 000111", "2 000111", "1 000111", "0 000111" }));
}

TEST_F(FriendsConfigurationPage, WhatNoFriendGrantsIsGrantedAndFixedForEveryOtherGroup)
{
    QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(page.friendSettings()),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();
    // In the first case NoFriend allows inspecting. Close friends have 100 of their own and gain
    // the third flag, giving 101, and that box is fixed, giving 110. The friends group was not
    // sent and gets no row. The second case has no NoFriend entry, so the values stay as sent and
    // every box is open.
    const std::pair<std::vector<TSetting>, QStringList> cases[] = {
        { { { pp::FRIENDSYSTEM_GROUP_CONTACT, false, true, false }, { pp::FRIENDSYSTEM_GROUP_NOFRIEND, false, false, true },
              { pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND, true, false, false } },
            { "3 101110", "1 011110", "0 001111" } },
        { { { pp::FRIENDSYSTEM_GROUP_FRIEND, true, false, false }, { pp::FRIENDSYSTEM_GROUP_CONTACT, false, false, true } },
            { "2 100111", "1 001111" } },
    };
    for (const auto& [settings, expected] : cases) {
        // The second answer replaces the first completely: the row for NoFriend disappears and
        // what it granted is no longer applied to contacts.
        answerSettings(settings);
        EXPECT_EQ(rows(), expected);
    }
}

TEST_F(FriendsConfigurationPage, ACheckBoxOnlyAsksAndAGroupOutsideTheTableSendsNothing)
{
    page.showDialogTab();
    // The number is the group as the rows show it, so 2 has to arrive as the friends group. The
    // three flags travel together in one request, not just the one that changed.
    page.setFriendGroupSetting(2, true, false, true);
    ASSERT_EQ(sentMessages.size(), 2u);
    const pp::FriendSettingsEntry& setting = sentMessages[1].settings();
    EXPECT_EQ(sentMessages[1].action(), pp::FRIENDSYSTEM_ACTION_CHANGESETTING);
    EXPECT_EQ(setting.friend_group(), pp::FRIENDSYSTEM_GROUP_FRIEND);
    EXPECT_TRUE(setting.show_character_info());
    EXPECT_FALSE(setting.show_account_info());
    EXPECT_TRUE(setting.allow_inspect());
    // Row 1 is group 2, since the rows start with close friends at 3.
    EXPECT_EQ(rows()[1], "2 000111") << "unchanged until the server answers";

    // Collects from here on, so that the count below covers the three rejected calls alone.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    // Valid groups run from 0 to 3. The values -1 and 4 lie just outside on either side and 7
    // further off; each gives one warning, no request and no exception.
    for (const int group : { -1, 4, 7 })
        EXPECT_NO_THROW(page.setFriendGroupSetting(group, true, true, true));
    EXPECT_EQ(sentMessages.size(), 2u);
    EXPECT_EQ(warnings.messages().size(), 3);
}

TEST_F(FriendsConfigurationPage, TheDocumentShowsOnePanelPerGroupWithItsFlags)
{
    // Owns the root item for the whole test, beyond the component's scope. As a local it is
    // destroyed before the fixture's page, which its bindings refer to.
    std::unique_ptr<QObject> created;
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/FriendsConfigurationPage.qml")));
        // Creation is split in two so that the controller is set before completeCreate finishes
        // the bindings. With a plain create they would first run without a controller, which could
        // leave warnings for the last check to find.
        created.reset(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(created) << component.errorString().toStdString();
        created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
        component.completeCreate();
    }
    auto* item = qobject_cast<QQuickItem*>(created.get());
    // This sets only the visual parent, which puts the item into the window's scene. The
    // unique_ptr remains the owner.
    item->setParentItem(window.contentItem());
    item->setSize({ 800, 400 });
    page.showDialogTab();
    // NoFriend is sent first, yet the friends panel has to come first, as in the model.
    answerSettings({ { pp::FRIENDSYSTEM_GROUP_NOFRIEND, false, false, true },
        { pp::FRIENDSYSTEM_GROUP_FRIEND, false, false, false } });
    QCoreApplication::processEvents();
    // The list creates its panels during layout, so searching for them before this step could find
    // none.
    layOutLists(item);
    const QList<QQuickItem*> captions = dialogtest::findItems(item, "friendsConfigurationCaption");
    ASSERT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions[0]->property("text").toString().startsWith("friends_friendgroup_friends"));
    EXPECT_TRUE(captions[1]->property("text").toString().startsWith("friends_friendgroup_nofriends"));
    // The number at the end of the name follows the order of the flags: 0 is character
    // information, 2 is inspecting. The position in the result is the panel, so inspect[0] belongs
    // to friends.
    const QList<QQuickItem*> inspect = dialogtest::findItems(item, "friendsConfigurationCheckBox2");
    ASSERT_EQ(inspect.size(), 2);
    EXPECT_TRUE(inspect[0]->property("checked").toBool());
    EXPECT_FALSE(inspect[0]->property("enabled").toBool()) << "granted to everybody, so fixed for friends";
    EXPECT_TRUE(inspect[1]->property("enabled").toBool());

    // Emits the box's signal directly, which needs no mouse position or focus. Index 0 is the
    // friends panel.
    QMetaObject::invokeMethod(dialogtest::findItems(item, "friendsConfigurationCheckBox0")[0], "clicked");
    ASSERT_EQ(sentMessages.size(), 2u);
    EXPECT_EQ(sentMessages[1].settings().friend_group(), pp::FRIENDSYSTEM_GROUP_FRIEND);
    EXPECT_TRUE(sentMessages[1].settings().show_character_info());
    // Friends were sent with inspecting off, but their row shows it on because NoFriend grants it.
    // The request is built from the row and so carries true.
    EXPECT_TRUE(sentMessages[1].settings().allow_inspect()) << "what the row shows is what it asks for";
    // The click alone does not tick the box; that waits for the server's answer, as with the
    // badges.
    EXPECT_FALSE(dialogtest::findItems(item, "friendsConfigurationCheckBox0")[0]->property("checked").toBool());
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::socialtests
