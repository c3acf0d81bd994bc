// Friends, highscores and the team finder.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

namespace quarn::client::tests {
namespace {

class SocialWorldTest : public ClientWorldTest {
protected:
    // Tamsin enters the world, opens the social dialog with the key this installation binds to it (no default hotkey
    // opens it) and clicks the tab whose caption has the id `captionId`.
    void openSocialTabAsTamsin(const char* captionId)
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(
            QStringLiteral("FriendList"), QKeySequence("Ctrl+Shift+F"), QStringLiteral("Tamsin Oakhollow")));
        const auto dialog = client->controller<gamewindow::TSocialDialogController>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
        QQuickItem* tabBar = findShownItem(window->contentItem(), QStringLiteral("socialTabBar"));
        ASSERT_NE(tabBar, nullptr);
        std::map<QString, QQuickItem*> tabs;
        collectShownTexts(tabBar, tabs);
        ASSERT_EQ(tabs.count(qtTrId(captionId)), 1u) << captionId;
        ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId(captionId))));
    }

    // A click where the screen's pointer rests, as a player clicks what just opened under it without moving.
    void clickWherePointerRests() { QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pointerInWindow()); }
};

// Which way a drawn picture leans: the mean x of its pixels (those off the colour most pixels have) minus the middle of
// the item's area. A mirrored picture leans the other way.
double horizontalLean(const QImage& picture, QQuickItem* item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area = scene.toAlignedRect() & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
    double sum = 0;
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != background) {
                sum += x + 0.5;
                ++drawn;
            }
    return drawn > 0 ? sum / drawn - scene.center().x() : 0;
}

// The same of a picture file's opaque pixels.
double horizontalLean(const QImage& picture)
{
    double sum = 0;
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 127) {
                sum += x + 0.5;
                ++drawn;
            }
    return drawn > 0 ? sum / drawn - picture.width() / 2.0 : 0;
}

// Strongly green pixels inside the item: the glyphs of a text in the online colour.
int onlineColouredPixels(const QImage& picture, QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & picture.rect();
    int green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour(picture.pixel(x, y));
            if (colour.green() > 180 && colour.red() < colour.green() - 60 && colour.blue() < colour.green() - 60)
                ++green;
        }
    return green;
}

// The bound "FriendList" key opens the social dialog on the friend list: the world's three friends are listed by
// name, each with the outfit in the colours the world gave, so the three outfit pictures differ. Escape closes it
// while its level filter holds the keys.
TEST_F(SocialWorldTest, TheFriendListKeyOpensTheSocialDialogWithTheWorldsFriendsInTheirColours)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the friend list: this installation binds one.
    bindHotkey(QStringLiteral("FriendList"), QKeySequence("Ctrl+Shift+F"));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));

    const auto dialog = client->controller<gamewindow::TSocialDialogController>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TSocialDialogController::FriendList);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("friends action 0")); }, 10000))
        << worldLogText();
    QList<QQuickItem*> names;
    ASSERT_TRUE(waitUntil(
        [&] {
            names = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("friendsFriendName"));
            return names.size() == 3;
        },
        15000))
        << worldLogText();
    QStringList shownNames;
    for (QQuickItem* name : names)
        shownNames << name->property("text").toString();
    EXPECT_EQ(shownNames, (QStringList { "Brisa Hollen", "Idony Crake", "Merrow Tallis" }));

    // Each row's outfit picture: drawn over the page's background, and in colours of its own.
    const auto outfitArea = [](QQuickItem* name) {
        QQuickItem* look = name->parentItem()->childItems().value(0);
        return look->mapRectToScene(QRectF(0, 0, look->width(), look->height())).toAlignedRect();
    };
    QQuickItem* pageArea = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("socialPageLoader")).value(0);
    ASSERT_NE(pageArea, nullptr);
    // Below the three rows the page shows only its background.
    const QPoint emptyPoint = pageArea->mapToScene(QPointF(4, pageArea->height() - 4)).toPoint();
    const auto pixelsOffPage = [&](const QImage& picture, const QRect& area) {
        const QRgb background = picture.pixel(emptyPoint);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) != background;
        return count;
    };
    QImage shown;
    const auto saveShown = qScopeGuard([&] {
        shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("social-friendlist.png")));
    });
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = window->grabWindow();
            for (QQuickItem* name : names) {
                const QRect area = outfitArea(name);
                if (pixelsOffPage(shown, area) < area.width() * area.height() / 4)
                    return false;
            }
            return true;
        },
        15000))
        << "every friend's outfit is drawn";
    const auto pictureOf = [&](QQuickItem* name) { return shown.copy(outfitArea(name)); };
    for (int first = 0; first < names.size(); ++first)
        for (int second = first + 1; second < names.size(); ++second)
            EXPECT_NE(pictureOf(names[first]), pictureOf(names[second]))
                << shownNames[first].toStdString() << " and " << shownNames[second].toStdString();

    // The join tab asks the world for its teams and lists the one it offers, under its leader's name.
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), QStringLiteral("socialTabBar")), 5));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("team list"); }, 10000)) << worldLogText();
    QQuickItem* leader = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* list = findShownItem(window->contentItem(), QStringLiteral("teamJoinTeamsList"));
            if (list)
                QMetaObject::invokeMethod(list, "forceLayout");
            leader = list ? findShownItem(list, QStringLiteral("teamJoinLeader")) : nullptr;
            return leader && leader->property("text").toString() == "Corvin Ashdale";
        },
        10000))
        << "the world's team is listed";

    // The level filter holds the keys while the pointer rests on a tab whose tooltip shows: Escape closes the dialog
    // all the same, at the first press.
    QQuickItem* level = findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinFilterLevel"));
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(level));
    typeText(QStringLiteral("20"));
    ASSERT_TRUE(level->hasActiveFocus());
    QQuickItem* tabBar = findShownItem(window->contentItem(), QStringLiteral("socialTabBar"));
    ASSERT_NE(tabBar, nullptr);
    QQuickItem* invitesTab = nullptr;
    QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, invitesTab), Q_ARG(int, 1));
    ASSERT_NE(invitesTab, nullptr);
    EXPECT_EQ(hoverForToolTip(invitesTab), QStringLiteral("Your friend invites and your blacklist"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isShown(); }, 5000)) << "the first Escape closes the dialog";
}

TEST_F(SocialWorldTest, TheHighscoresButtonShowsTheWorldsListAndItsNextPageThePlayersRowInTheOnlineColour)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_highscores")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto highscores = client->controller<gamewindow::THighscoresDialogController>();
    ASSERT_NE(highscores, nullptr);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = findShownItem(window->contentItem(), "highscorePage")); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !highscores->showLoadingComponent() && highscores->totalPages() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("highscores request 0 page 1 world \"OWN\" vocation -1 category 0"))
        << worldLogText();
    EXPECT_EQ(highscores->selectedPage(), 1);
    EXPECT_EQ(highscores->indexOfSelectedWorld(), 1) << "the player's world, after all worlds";

    // The arrow picture points forward as drawn: the buttons that go forward show it so, the ones that go back turned.
    const QImage arrow(QStringLiteral(":/images/icon-arrow.png"));
    ASSERT_FALSE(arrow.isNull());
    const double arrowLean = horizontalLean(arrow);
    ASSERT_GT(std::abs(arrowLean), 0.5) << "an arrow is drawn off its middle";
    const auto shownLean = [&](const char* button) {
        QQuickItem* picture = findShownItem(page, button)->property("contentItem").value<QQuickItem*>();
        return horizontalLean(window->grabWindow(), picture);
    };

    QQuickItem* next = findShownItem(page, "highscoresNextPageButton");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000));
    QTest::qWait(100);
    EXPECT_GT(shownLean("highscoresNextPageButton") * arrowLean, 0) << "the next page's arrow points forward";
    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    ASSERT_TRUE(
        waitUntil([&] { return !highscores->showLoadingComponent() && highscores->selectedPage() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("highscores request 0 page 2 world \"Lanternfall\" vocation -1 category 0"))
        << worldLogText();
    QQuickItem* previous = findShownItem(page, "highscoresPreviousPageButton");
    ASSERT_NE(previous, nullptr);
    ASSERT_TRUE(waitUntil([&] { return previous->isEnabled(); }, 5000));
    QTest::qWait(100);
    EXPECT_LT(shownLean("highscoresPreviousPageButton") * arrowLean, 0) << "the previous page's arrow points back";

    QTest::qWait(100);
    std::map<QString, QQuickItem*> texts;
    QQuickItem* rows = findShownItem(page, "highscoresTableRows");
    ASSERT_NE(rows, nullptr);
    collectShownTexts(rows, texts);
    ASSERT_EQ(texts.count(QStringLiteral("Corvin Ashgrove")), 1u);
    ASSERT_EQ(texts.count(QStringLiteral("Ivo Barrowick")), 1u) << "the row before the player's";
    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return onlineColouredPixels(picture, texts[QStringLiteral("Corvin Ashgrove")]) > 10;
        },
        5000))
        << "the player's row is drawn in the online colour";
    EXPECT_GT(pixelsOffBackground(picture, texts[QStringLiteral("Ivo Barrowick")]), 10);
    EXPECT_EQ(onlineColouredPixels(picture, texts[QStringLiteral("Ivo Barrowick")]), 0) << "other rows are not";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("highscores.png")));
}

// Tamsin gains enough experience in the world to rise from level 8 to 15: the highscores list her at the level the
// client shows her at, and her experience ranks her above Corvin, who is level 12.
TEST_F(SocialWorldTest, TheHighscoresListThePlayerAtTheLevelGainedInTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    for (int index = 0; index < events.size(); ++index) {
        QJsonObject event = events[index].toObject();
        if (event.value("do").toString() == "experience") {
            event["value"] = 40000;
            events[index] = event;
        }
    }
    description["events"] = events;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
    const auto player = client->getCurrentGameSession()->getPlayerData();
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("experience 40000") && player->getLevel() > 8; }, 20000))
        << worldLogText();
    const QString level = QString::number(player->getLevel());
    EXPECT_EQ(level, "15");

    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_highscores")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto highscores = client->controller<gamewindow::THighscoresDialogController>();
    QQuickItem* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = findShownItem(window->contentItem(), "highscorePage")); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !highscores->showLoadingComponent() && highscores->totalPages() == 2; }, 10000))
        << worldLogText();
    QQuickItem* showMe = findShownItem(page, "highscoresShowMeButton");
    ASSERT_NE(showMe, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(showMe));
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.filter(QRegularExpression("^highscores request 1 ")).size() == 1; }, 10000))
        << worldLogText();
    // The shown cells of a character's row, left to right.
    const auto rowOf = [&](const QString& name) {
        std::map<QString, QQuickItem*> texts;
        if (QQuickItem* rows = findShownItem(page, "highscoresTableRows"))
            collectShownTexts(rows, texts);
        QStringList cells;
        const auto found = texts.find(name);
        if (found == texts.end())
            return std::make_pair(cells, -1.0);
        QList<QQuickItem*> row = found->second->parentItem()->childItems();
        std::sort(row.begin(), row.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        for (QQuickItem* cell : row)
            if (cell->isVisible() && cell->property("text").isValid())
                cells << cell->property("text").toString();
        return std::make_pair(cells, found->second->mapToScene(QPointF(0, 0)).y());
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            return !highscores->showLoadingComponent() && !rowOf(QStringLiteral("Tamsin Oakhollow")).first.isEmpty();
        },
        10000));
    QTest::qWait(100);
    const auto [tamsin, tamsinAt] = rowOf(QStringLiteral("Tamsin Oakhollow"));
    ASSERT_GE(tamsin.size(), 6) << tamsin.join(" | ").toStdString();
    EXPECT_EQ(tamsin.at(4), level) << tamsin.join(" | ").toStdString();
    const auto [corvin, corvinAt] = rowOf(QStringLiteral("Corvin Ashgrove"));
    ASSERT_GE(corvin.size(), 6) << "Corvin's row on the same page";
    EXPECT_EQ(corvin.at(4), "12");
    EXPECT_LT(tamsinAt, corvinAt) << "Tamsin ranks above Corvin";
    EXPECT_LT(tamsin.at(0).toInt(), corvin.at(0).toInt());
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("highscores-gained.png"));
}

// The world answers the team the player leads with a member of vocation 11, which the client's protocol does not
// declare. The assemble tab, chosen by a click on its tab, lists the team all the same: the member is shown as of an
// unknown vocation, the player as of the player's own, and the page does not say that no team is listed.
TEST_F(SocialWorldTest, TheAssembleTabListsATeamWhoseMemberHasAVocationTheClientDoesNotKnow)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject teamFinder = description.value("teamFinder").toObject();
    const QJsonObject member { { "id", 70101 }, { "name", "Wrenna Dusk" }, { "level", 42 }, { "vocation", 11 } };
    teamFinder.insert("ownTeam",
        QJsonObject { { "minLevel", 5 }, { "teamSize", 4 }, { "freeSlots", 2 },
            { "activity", QJsonObject { { "type", 4 } } }, { "members", QJsonArray { member } } });
    description.insert("teamFinder", teamFinder);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openSocialTabAsTamsin("social_assembleteam_tab_caption"));
    const auto dialog = client->controller<gamewindow::TSocialDialogController>();
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("team data"); }, 10000)) << worldLogText();

    // The shown vocation of each listed member, by the member's name, and where it starts.
    std::map<QString, QString> vocations;
    std::map<QString, qreal> vocationLefts;
    const auto listMembers = [&] {
        vocations.clear();
        vocationLefts.clear();
        QQuickItem* list = findShownItem(window->contentItem(), QStringLiteral("teamAssembleMembers"));
        if (!list)
            return;
        QMetaObject::invokeMethod(list, "forceLayout");
        for (QQuickItem* name : dialogtest::findItems(list, QStringLiteral("teamAssembleMemberName"))) {
            if (!name->isVisible())
                continue;
            QQuickItem* vocation = findShownItem(name->parentItem(), QStringLiteral("teamAssembleMemberVocation"));
            vocations[name->property("text").toString()] = vocation ? vocation->property("text").toString() : QString();
            vocationLefts[name->property("text").toString()] = vocation ? vocation->mapToScene(QPointF()).x() : -1;
        }
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            listMembers();
            return vocations.size() == 2;
        },
        10000))
        << worldLogText();
    ASSERT_EQ(vocations.count("Wrenna Dusk"), 1u);
    EXPECT_EQ(vocations.at("Wrenna Dusk"), QStringLiteral("Unknown"));
    ASSERT_EQ(vocations.count("Tamsin Oakhollow"), 1u);
    EXPECT_EQ(vocations.at("Tamsin Oakhollow"), QStringLiteral("Knight"));
    // The leader's star stands in a place of its own: the leader's row lines up with the others.
    EXPECT_EQ(vocationLefts.at("Tamsin Oakhollow"), vocationLefts.at("Wrenna Dusk"));
    EXPECT_EQ(findShownItem(dialog->getQmlItem(), QStringLiteral("teamAssembleNoTeam")), nullptr)
        << "the page says that no team is listed";

    // A member's row, clicked, shows the button of the member's menu, which says what it is for and opens the menu.
    QQuickItem* list = findShownItem(window->contentItem(), QStringLiteral("teamAssembleMembers"));
    ASSERT_NE(list, nullptr);
    QQuickItem* wrenna = nullptr;
    for (QQuickItem* name : dialogtest::findItems(list, QStringLiteral("teamAssembleMemberName")))
        if (name->isVisible() && name->property("text").toString() == QStringLiteral("Wrenna Dusk"))
            wrenna = name;
    ASSERT_NE(wrenna, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(wrenna));
    QQuickItem* edit = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (edit = findShownItem(wrenna->parentItem(), QStringLiteral("teamAssembleMemberEditButton"))); },
        5000));
    // The pointer leaves the row it clicked before it rests on the button, as a player's does on the way there.
    movePointerTo(list->mapToScene(QPointF(list->width() / 2, list->height() - 2)).toPoint());
    QTest::qWait(300);
    EXPECT_EQ(hoverForToolTip(edit), QStringLiteral("Accept, invite or reject this character"));
    ASSERT_NO_FATAL_FAILURE(clickItem(edit));
    const QString reject = qtTrId("temfinder_reject");
    EXPECT_EQ(drawnContextMenuLines(reject).count(reject), 1u) << "the member's menu opens";
}

// Without premium the join tab's refresh button is greyed: the pointer resting on it reads why, and a click on it
// asks the world for nothing.
TEST_F(SocialWorldTest, TheGreyedRefreshButtonOfAnAccountWithoutPremiumSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray accounts = description.value("accounts").toArray();
    QJsonObject account = accounts.at(0).toObject();
    account.insert("premium", false);
    accounts.replace(0, account);
    description.insert("accounts", accounts);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openSocialTabAsTamsin("social_jointeam_tab_caption"));
    QQuickItem* refresh = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (refresh = findShownItem(window->contentItem(), QStringLiteral("socialRefreshButton"))); },
        10000));
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(hoverForToolTip(refresh).toStdString(), qtTrId("teamfinder_no_teams_no_premium").toStdString());
    const int asked = worldLog.count("team list");
    ASSERT_NO_FATAL_FAILURE(clickItem(refresh));
    QTest::qWait(500);
    EXPECT_EQ(worldLog.count("team list"), asked) << worldLogText();
}

// The join tab, chosen by a click on its tab, lists the world's team. Unticking the activity type "Other" hides it
// behind the notice that no team matches, ticking it again lists it without the notice. A click picks the team's row,
// whose join button lies inside the row, the list and the dialog; the button opens the menu whose "Join Team", clicked,
// asks the world to take the player in. The filter frame holds its fields.
TEST_F(SocialWorldTest, TheJoinTabsButtonLiesInsideTheTeamsRowAndJoinsTheTeam)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(openSocialTabAsTamsin("social_jointeam_tab_caption"));
    const auto dialog = client->controller<gamewindow::TSocialDialogController>();
    QQuickItem* list = nullptr;
    const auto teamShown = [&] {
        list = findShownItem(window->contentItem(), QStringLiteral("teamJoinTeamsList"));
        return list ? findShownItem(list, QStringLiteral("teamJoinActivity")) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return teamShown() != nullptr; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("team list")) << worldLogText();
    const auto noTeamsShown
        = [&] { return findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinNoTeams")) != nullptr; };
    EXPECT_FALSE(noTeamsShown());

    QQuickItem* filter = findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinFilterFrame"));
    ASSERT_NE(filter, nullptr);
    QQuickItem* showOther = findShownItem(filter, QStringLiteral("teamJoinFilter_showOther"));
    ASSERT_NO_FATAL_FAILURE(clickItem(showOther));
    EXPECT_TRUE(waitUntil([&] { return teamShown() == nullptr && noTeamsShown(); }, 5000)) << "the team filtered out";
    ASSERT_NO_FATAL_FAILURE(clickItem(showOther));
    EXPECT_TRUE(waitUntil([&] { return teamShown() != nullptr && !noTeamsShown(); }, 5000))
        << "the team listed again, without the notice";

    QQuickItem* activity = teamShown();
    ASSERT_NE(activity, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(activity));
    QQuickItem* join = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (join = findShownItem(list, QStringLiteral("teamJoinEditButton"))); }, 5000));
    const auto sceneArea
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem* row = activity->parentItem()->parentItem();
    EXPECT_TRUE(sceneArea(row).contains(sceneArea(join))) << "inside the team's row";
    EXPECT_TRUE(sceneArea(list).contains(sceneArea(join))) << "inside the list";
    EXPECT_TRUE(sceneArea(dialog->getQmlItem()).contains(sceneArea(join))) << "inside the dialog";

    for (const char* field : { "teamJoinFilterLevel", "teamJoinFilterHour", "teamJoinFilterMinute",
             "teamJoinFilterJitter", "teamJoinFilterName", "teamJoinFilter_druidWanted", "teamJoinFilter_showOther" }) {
        QQuickItem* shown = findShownItem(filter, QString::fromLatin1(field));
        ASSERT_NE(shown, nullptr) << field;
        EXPECT_TRUE(sceneArea(filter).contains(sceneArea(shown))) << field << " lies inside the filter frame";
    }
    for (const char* field : { "teamJoinFilterHour", "teamJoinFilterMinute" })
        EXPECT_FALSE(
            findShownItem(filter, QString::fromLatin1(field))->property("displayText").toString().contains("-1"))
            << field << " shows no time picked as no number";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("social-team-join.png"));
    EXPECT_EQ(hoverForToolTip(join), QStringLiteral("Join or leave this team")) << "the button says what it is for";

    // The menu opens at the pointer, which rests on the button: its line lies under the pointer and is lit, and a
    // click right there, without moving, takes it.
    ASSERT_NO_FATAL_FAILURE(clickItem(join));
    const std::map<QString, QQuickItem*> lines = drawnContextMenuLines("Join Team");
    ASSERT_EQ(lines.count("Join Team"), 1u) << "the join button opens its menu";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("social-team-join-menu.png"));
    QQuickItem* line = lines.at("Join Team")->parentItem();
    EXPECT_TRUE(findShownItem(line, QStringLiteral("contextMenuLineHighlight")) != nullptr)
        << "the line under the pointer is lit";
    ASSERT_NO_FATAL_FAILURE(clickWherePointerRests());
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("join team 70000"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "contextMenu") == nullptr; }, 5000));
}

} // namespace
} // namespace quarn::client::tests
