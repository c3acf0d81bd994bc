// The team finder's two lists in a shown window, with the real pointer: a row's edit button held while the list
// re-sorts acts on no other team or member, and the selection stays with the one selected.
#include "gamewindow/social/TTeamAssemblePageController.h"
#include "gamewindow/social/TTeamJoinPageController.h"

#include "gamewindow/dialogframework/TContextMenuController.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/social/TeamFinderTestSession.h"
#include "../TDialogWindowTest.h"

#include <QCursor>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace quarn;
using namespace quarn::gamewindow;
using quarn::testsupport::waitUntil;

namespace {

namespace pp = protobuf::protocol;

teamfinder::TTeamData listedTeam(uint32_t id, const char* leader, int32_t status)
{
    teamfinder::TTeamData team;
    team.teamId = id;
    team.leaderName = leader;
    team.parameters.activity = teamfinder::TTeamActivityHunt { 40, 41 };
    team.parameters.startTime = 1;
    team.status = status;
    return team;
}

class TeamFinderWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    TeamFinderWindow()
        : TDialogWindowTest(QSize(1000, 600))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
    }

    void TearDown() override
    {
        page.reset();
        TContextMenuController::instance().reset();
        TDialogWindowTest::TearDown();
    }

    void showPage(const char* url, QObject* controller)
    {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
        page.reset(qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())));
        ASSERT_TRUE(page) << component.errorString().toStdString();
        page->setProperty("controller", QVariant::fromValue(controller));
        component.completeCreate();
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
    }

    // The visible item named `name` that shows `text`, or the one lying at `at` when `text` is empty.
    QQuickItem* shown(const QString& name, const QString& text, const QPoint& at = {}) const
    {
        for (QQuickItem* item : dialogtest::findItems(page.get(), name))
            if (item->isVisible() && (text.isEmpty() ? sceneRect(item).contains(at) : item->property("text") == text))
                return item;
        return nullptr;
    }

    void moveTo(const QPoint& at)
    {
        QCursor::setPos(window.mapToGlobal(at));
        QTest::mouseMove(&window, at);
    }

    // Selects the row whose `nameItem` shows `text`, presses its edit button, calls `change` with the button down and
    // lets it go once the row shows another text.
    void holdEditButtonWhile(
        const QString& nameItem, const QString& text, const QString& buttonName, const std::function<void()>& change)
    {
        QQuickItem* name = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (name = shown(nameItem, text)) != nullptr; })) << text.toStdString();
        ASSERT_TRUE(waitUntilPlaced(name));
        const QPoint nameAt = sceneRect(name).center();
        moveTo(nameAt);
        click(name);
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            button = nullptr;
            for (QQuickItem* item : dialogtest::findItems(page.get(), buttonName))
                if (item->isVisible() && std::abs(sceneRect(item).center().y() - nameAt.y()) < 10)
                    button = item;
            return button != nullptr;
        })) << "the selected row shows its button";
        const QPoint at = sceneRect(button).center();
        moveTo(at);
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at);
        change();
        const QPoint rowAt(nameAt.x(), at.y());
        EXPECT_TRUE(waitUntil([&] {
            const QQuickItem* now = shown(nameItem, QString(), rowAt);
            return now && now->property("text") != text;
        })) << "another entry moves into the row";
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Picks the first line of the menu that the button opened.
    void pickFirstMenuLine()
    {
        QQuickItem* line = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            return (line = dialogtest::findItems(window.contentItem(), "contextMenuLine").value(0)) != nullptr;
        })) << "the menu opens";
        ASSERT_TRUE(waitUntilPlaced(line));
        moveTo(sceneRect(line).center());
        click(line);
    }

    // The edit button shown in the row whose `nameItem` shows `text`: only the selected row shows it.
    QQuickItem* editButtonInRow(const QString& nameItem, const QString& text, const QString& buttonName) const
    {
        const QQuickItem* name = shown(nameItem, text);
        if (!name)
            return nullptr;
        for (QQuickItem* item : dialogtest::findItems(page.get(), buttonName))
            if (item->isVisible() && std::abs(sceneRect(item).center().y() - sceneRect(name).center().y()) < 10)
                return item;
        return nullptr;
    }

    // A click on the edit button of the row whose `nameItem` shows `text`, then on the first line of its menu.
    void clickEditButtonOfRow(const QString& nameItem, const QString& text, const QString& buttonName)
    {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = editButtonInRow(nameItem, text, buttonName)) != nullptr; }, 3000))
            << "the row of " << text.toStdString() << " is the selected one";
        moveTo(sceneRect(button).center());
        click(button);
        ASSERT_NO_FATAL_FAILURE(pickFirstMenuLine());
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<tests::TTeamFinderTestSession> session = std::make_shared<tests::TTeamFinderTestSession>();
    std::unique_ptr<QQuickItem> page;
};

// A team the player is invited to sorts above the pressed one while the button is held: the re-sort makes the rows
// anew and takes the press, which acts on no team; the selection follows the pressed team to its new row, and its
// button there joins that team.
TEST_F(TeamFinderWindow, AJoinButtonHeldWhileTheTeamsReSortActsOnNoOtherTeam)
{
    TTeamJoinPageController join(clock);
    join.setMapStaticDataStorage(tests::makeTeamFinderMapData());
    join.setGameSession(session);
    ASSERT_NO_FATAL_FAILURE(showPage("qrc:/qml/TeamJoinPage.qml", &join));
    join.showDialogTab();
    session->storage->setTeams({ listedTeam(11, "Bram Oakes", pp::TEAM_FINDER_STATUS_NOTINTEAM),
        listedTeam(12, "Corin Vale", pp::TEAM_FINDER_STATUS_NOTINTEAM) });
    session->joinSent.clear();

    ASSERT_NO_FATAL_FAILURE(holdEditButtonWhile("teamJoinLeader", "Bram Oakes", "teamJoinEditButton", [&] {
        session->storage->setTeams({ listedTeam(11, "Bram Oakes", pp::TEAM_FINDER_STATUS_NOTINTEAM),
            listedTeam(12, "Corin Vale", pp::TEAM_FINDER_STATUS_INVITED) });
    }));
    QTest::qWait(200);
    EXPECT_TRUE(TContextMenuController::instance()->getEntries().isEmpty()) << "no menu for the team moved in";
    EXPECT_EQ(editButtonInRow("teamJoinLeader", "Corin Vale", "teamJoinEditButton"), nullptr) << "not selected";
    ASSERT_NO_FATAL_FAILURE(clickEditButtonOfRow("teamJoinLeader", "Bram Oakes", "teamJoinEditButton"));

    ASSERT_TRUE(waitUntil([&] { return !session->joinSent.empty(); }, 3000));
    EXPECT_EQ(session->joinSent.back().action(), pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM);
    EXPECT_EQ(session->joinSent.back().team_id(), 11u);
    EXPECT_EQ(session->joinSent.size(), 1u);
}

// An applicant sorts above the pressed member while the button is held: the press acts on no member, the selection
// follows the pressed member, and its button there changes that member.
TEST_F(TeamFinderWindow, AMemberButtonHeldWhileTheMembersReSortActsOnNoOtherMember)
{
    QQuickItem dialogParent;
    TTeamAssemblePageController assemble(&engine, &dialogParent, clock);
    assemble.setMapStaticDataStorage(tests::makeTeamFinderMapData());
    assemble.setGameSession(session);
    teamfinder::TTeamParameters listed;
    listed.activity = teamfinder::TTeamActivityHunt { 40, 41 };
    listed.startTime = 1;
    session->storage->setTeamParameters(listed);
    session->storage->setMembers({ { 21, "Edda Marsh", 40, 2, pp::TEAM_FINDER_STATUS_ACCEPTED },
        { 22, "Fenn Rook", 45, 3, pp::TEAM_FINDER_STATUS_ACCEPTED } });
    ASSERT_NO_FATAL_FAILURE(showPage("qrc:/qml/TeamAssemblePage.qml", &assemble));
    assemble.showDialogTab();
    session->assembleSent.clear();

    // An accepted member's menu offers invite, then reject.
    ASSERT_NO_FATAL_FAILURE(
        holdEditButtonWhile("teamAssembleMemberName", "Edda Marsh", "teamAssembleMemberEditButton", [&] {
            session->storage->setMembers({ { 21, "Edda Marsh", 40, 2, pp::TEAM_FINDER_STATUS_ACCEPTED },
                { 22, "Fenn Rook", 45, 3, pp::TEAM_FINDER_STATUS_REQUEST } });
        }));
    QTest::qWait(200);
    EXPECT_TRUE(TContextMenuController::instance()->getEntries().isEmpty()) << "no menu for the member moved in";
    EXPECT_EQ(editButtonInRow("teamAssembleMemberName", "Fenn Rook", "teamAssembleMemberEditButton"), nullptr)
        << "not selected";
    ASSERT_NO_FATAL_FAILURE(
        clickEditButtonOfRow("teamAssembleMemberName", "Edda Marsh", "teamAssembleMemberEditButton"));

    ASSERT_TRUE(waitUntil([&] { return !session->assembleSent.empty(); }, 3000));
    EXPECT_EQ(session->assembleSent.back().character_id(), 21u);
    EXPECT_EQ(session->assembleSent.back().member_status(), pp::TEAM_FINDER_STATUS_INVITED);
    EXPECT_EQ(session->assembleSent.size(), 1u);
}

} // namespace
