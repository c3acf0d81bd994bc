// The player's progress: rewards, quests, prey and the skill wheel.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"

namespace quarn::client::tests {
namespace {

class ProgressWorldTest : public ClientWorldTest {
protected:
    // Tamsin, who has reached the main land, enters the world and opens the prey dialog with its key; the key is
    // pressed until the dialog shows, since the world's prey slots arrive after the entry.
    void openPreyDialogAsTamsin()
    {
        ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
        ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
        const auto dialog = client->controller<gamewindow::TPreyDialogController>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil(
            [&] {
                QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
                return dialog->getQmlItem() && dialog->getQmlItem()->isVisible();
            },
            10000))
            << "the world's prey slots arrive after the entry";
    }

    // The promoted knight of level 51 enters the world and opens the own skill wheel with its key, which this
    // installation binds (no default hotkey opens it).
    void openOwnSkillWheelAsThistlewood()
    {
        bindHotkey(QStringLiteral("OpenOwnSkillWheel"), QKeySequence("Ctrl+Shift+W"));
        ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("thistlewood@example.org"), QStringLiteral("quarn")));
        ASSERT_TRUE(waitUntil([&] { return selectionLists(1); }, 20000)) << worldLogText();
        QTest::qWait(200);
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return isInGame(); }, 30000)) << worldLogText();
        ASSERT_TRUE(worldLog.contains("login: Brannoc Thistlewood")) << worldLogText();
        // The key asks the world only once the character's level and promotion are known.
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto player = client->getCurrentGameSession()->getPlayerData();
                return player->getLevel() == 51 && player->isBasicDataFlag6Set();
            },
            10000));
        const auto wheel = client->controller<gamewindow::TSkillWheelDialogController>();
        ASSERT_NE(wheel, nullptr);
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(waitUntil([&] { return wheel->getQmlItem() && wheel->getQmlItem()->isVisible(); }, 10000))
            << worldLogText();
    }
};

// The character who has reached the main land sees the reward wall button lit at entry; the bound key opens the
// world's wall, a click on the current day opens its pick of objects, and the picked objects, confirmed with an
// instant reward access, reach the world, which closes the wall and answers with the history and the next day.
TEST_F(ProgressWorldTest, TheRewardWallKeyOpensTheWallAndAPickedRewardIsCollected)
{
    // The world times the wall from today: the client's clock shows today too, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the reward wall: this installation binds one.
    bindHotkey(QStringLiteral("OpenRewardWall"), QKeySequence("Ctrl+Shift+D"));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
    EXPECT_TRUE(waitUntil(
        [&] {
            return client->controller<gamewindow::TSidebarPanelsManager>()->buttonBar().highlightRewardWallButton();
        },
        10000))
        << "a reward waits";

    const auto wall = client->controller<gamewindow::TRewardWallDialogController>();
    ASSERT_NE(wall, nullptr);
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntilShown(*wall)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("open reward wall")) << worldLogText();
    const auto currentTile = [&]() -> QQuickItem* {
        for (QQuickItem* tile : dialogtest::findItems(wall->getQmlItem(), QStringLiteral("rewardWallTile")))
            if (tile->isVisible() && tile->property("current").toBool())
                return tile;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return wall->dailyRewards().size() == 7 && currentTile(); }, 10000));
    EXPECT_EQ(wall->nextDailyRewardPosition(), 1u);
    EXPECT_EQ(wall->instantRewardAccessAmount(), 2u);
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rewardwall-world.png")));
    EXPECT_GT(pixelsOffBackground(shown, wall->getQmlItem()), 500) << "the wall is drawn";

    // The second day lets the player pick: one of each object while picks are left.
    ASSERT_NO_FATAL_FAILURE(clickItem(currentTile()));
    auto& pick = wall->pickItemsDialog();
    ASSERT_TRUE(waitUntil([&] { return pick.getQmlItem() && pick.getQmlItem()->isVisible(); }, 5000));
    const uint picks = pick.totalPickCount();
    ASSERT_GE(picks, 1u);
    QTest::qWait(100);
    const QList<QQuickItem*> more = dialogtest::findItems(pick.getQmlItem(), QStringLiteral("pickItemsMore"));
    ASSERT_EQ(more.size(), 2);
    const QStringList objects { QStringLiteral("2921"), QStringLiteral("3508") };
    QStringList expected;
    for (uint row = 0; row < picks && row < 2; ++row) {
        ASSERT_NO_FATAL_FAILURE(clickItem(more[int(row)]));
        expected << QStringLiteral("1x ") + objects[int(row)];
    }
    ASSERT_TRUE(waitUntil([&] { return pick.pickCountLeft() == 0; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(pick.getQmlItem(), QStringLiteral("pickItemsOk"))));

    // Away from a shrine the wall asks before it spends one of the two accesses; Return confirms.
    ASSERT_TRUE(waitUntil([&] { return wall->confirmationBox().isShown(); }, 5000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    const QString collected = QStringLiteral("collect daily reward 2: ") + expected.join(QStringLiteral(", "));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(collected); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return wall->getQmlItem() == nullptr; }, 10000)) << "the world closes the wall";
    EXPECT_TRUE(waitUntil([&] { return wall->instantRewardAccessAmount() == 1u; }, 10000));
    // The world tells what the reward brought, over the map and in the server log.
    QStringList names;
    for (const QString& object : expected)
        names << QString(object).replace("2921", "torch").replace("3508", "journal");
    const QString received = "You received your daily reward: " + names.join(", ") + ".";
    const auto serverLog = client->getCurrentGameSession()->getChatChannelStorage()->getServerLogChannel();
    const auto logged = [&] {
        for (auto id = serverLog->getFirstEntryID(); id != serverLog->getAfterLastEntryID(); ++id)
            if (serverLog->getEntry(id).text == received)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(logged, 10000)) << received.toStdString();
    EXPECT_TRUE(waitUntil(
        [&] { return client->getCurrentGameSession()->getTextStorage()->getGameMessageText() == received; }, 15000));

    // Opened again, the wall shows the next day and the world's history of the collection.
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return wall->getQmlItem() && wall->nextDailyRewardPosition() == 2u; }, 10000))
        << worldLogText();
    ASSERT_EQ(wall->history().size(), 1);
    EXPECT_EQ(wall->history()[0]->property("description").toString(), "Collected the reward of day 2.");
    EXPECT_EQ(wall->rewardStreakLength(), 2u);
}

// Ctrl+U opens the quest log with the world's quest lines in name order; a picked line shows its flags, and ticking
// a flag's track box sends the tracked flags to the world, whose answer marks the flag as tracked.
TEST_F(ProgressWorldTest, TheQuestLogKeyShowsTheWorldsQuestLinesAndAPickedFlagIsTracked)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
    const auto dialog = client->controller<gamewindow::TQuestLogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->getQmlItem() && dialog->questLines().size() == 3; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("quest log")) << worldLogText();
    QTest::qWait(100);
    std::map<QString, QQuickItem*> texts;
    collectShownTexts(findShownItem(dialog->getQmlItem(), QStringLiteral("questLogLines")), texts);
    ASSERT_EQ(texts.count(QStringLiteral("Lantern Keepers")), 1u);
    EXPECT_LT(texts[QStringLiteral("Lantern Keepers")]->mapToScene({}).y(),
        texts[QStringLiteral("The Drowned Bell")]->mapToScene({}).y())
        << "lines in name order";
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), texts[QStringLiteral("Lantern Keepers")]), 20);
    // Opened, it is the quest log with no line picked yet; a picked line names its view.
    QQuickItem* lines = findShownItem(dialog->getQmlItem(), QStringLiteral("questLogLines"));
    EXPECT_EQ(lines->property("currentIndex").toInt(), -1) << "no line is lit before the player picks one";
    EXPECT_EQ(dialog->getQmlItem()->property("caption").toString(), qtTrId("quest_log_caption"));

    ASSERT_NO_FATAL_FAILURE(clickItem(texts[QStringLiteral("Lantern Keepers")]));
    ASSERT_TRUE(waitUntil([&] { return dialog->selectedQuestLineParts().size() == 1; }, 10000)) << worldLogText();
    EXPECT_EQ(dialog->getQmlItem()->property("caption").toString(), qtTrId("quest_line_caption"));
    EXPECT_TRUE(worldLog.contains("quest line 8")) << worldLogText();
    QTest::qWait(100);
    texts.clear();
    collectShownTexts(findShownItem(dialog->getQmlItem(), QStringLiteral("questLogParts")), texts);
    ASSERT_EQ(texts.count(QStringLiteral("Light the first lantern")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(texts[QStringLiteral("Light the first lantern")]));
    QQuickItem* track = findShownItem(dialog->getQmlItem(), QStringLiteral("questLogTrackCheckBox"));
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(waitUntil([&] { return track->isEnabled() && !track->property("checked").toBool(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    // With nothing stored for the character the client kept the world's tracked flag, so both are tracked.
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("track quests 31, 81"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return dialog->isTracked(); }, 10000)) << "the world's answer tracks the flag";
}

// At the first login the world's tracked quest flag (31) stays tracked: nothing is stored for the character yet, and
// the client says nothing. A flag the player tracks joins it, and after a new login the client sends both again.
TEST_F(ProgressWorldTest, TheWorldsTrackedQuestStaysTrackedAcrossLogins)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    const auto tracked = [&] {
        std::set<uint16_t> ids;
        for (const auto& flag : client->getCurrentGameSession()->getQuestLogStorage()->getTrackedQuestFlags())
            ids.insert(flag.questFlagId);
        return ids;
    };
    const auto dialog = client->controller<gamewindow::TQuestLogController>();
    ASSERT_NE(dialog, nullptr);
    // The quest log's texts, shown by name in the lines or the parts list.
    const auto shownIn = [&](const char* list, const QString& text) {
        std::map<QString, QQuickItem*> texts;
        collectShownTexts(findShownItem(dialog->getQmlItem(), QLatin1String(list)), texts);
        return texts.count(text) ? texts.at(text) : nullptr;
    };
    // Opens the log on the flag's line and picks the flag; its check box tells whether it is tracked.
    const auto pickFlag = [&](int logins, const QString& line, const QString& flag) {
        if (!dialog->isShown())
            QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil(
            [&] {
                return worldLog.count("quest log") == logins && dialog->getQmlItem() && shownIn("questLogLines", line);
            },
            10000))
            << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(shownIn("questLogLines", line)));
        QQuickItem* part = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (part = shownIn("questLogParts", flag)); }, 10000)) << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(part));
    };
    QQuickItem* track = nullptr;
    const auto checked = [&] {
        track = findShownItem(dialog->getQmlItem(), QStringLiteral("questLogTrackCheckBox"));
        return track && track->isEnabled() && track->property("checked").toBool();
    };

    // The world's requests are handled in order: once it logs the quest log, any tracking sent at entry is logged.
    ASSERT_NO_FATAL_FAILURE(pickFlag(1, "The Drowned Bell", "Ask the ferryman"));
    EXPECT_TRUE(waitUntil(checked, 10000)) << "the world's flag is tracked";
    EXPECT_EQ(worldLog.filter(QStringLiteral("track quests")).size(), 0) << worldLogText();
    EXPECT_EQ(tracked(), (std::set<uint16_t> { 31 }));

    ASSERT_NO_FATAL_FAILURE(pickFlag(1, "Lantern Keepers", "Light the first lantern"));
    ASSERT_TRUE(waitUntil([&] { return track && track->isEnabled() && !checked(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("track quests 31, 81"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return tracked() == std::set<uint16_t> { 31, 81 }; }, 10000));

    // Logged out and in again, the character's stored flags are sent once more and both stay tracked.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("session ended: logged out"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("track quests 31, 81") == 2; }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(pickFlag(2, "Lantern Keepers", "Light the first lantern"));
    EXPECT_TRUE(waitUntil(checked, 10000)) << "the player's flag is tracked again";
    EXPECT_EQ(tracked(), (std::set<uint16_t> { 31, 81 }));
    EXPECT_EQ(worldLog.filter(QRegularExpression(QStringLiteral("^track quests $"))).size(), 0) << worldLogText();
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quest-log-relogin-world.png")));
}

// Ctrl+Y ("ShowPrey") opens the prey dialog on its creatures; the grid slot's list reroll is free, "yes" asks the
// world for it, and the world's new list replaces the old one in the slot's grid.
TEST_F(ProgressWorldTest, ThePreyKeyOpensThePreyDialogAndAFreeListRerollShowsTheWorldsNewList)
{
    ASSERT_NO_FATAL_FAILURE(openPreyDialogAsTamsin());
    const auto dialog = client->controller<gamewindow::TPreyDialogController>();
    EXPECT_EQ(dialog->activeTab(), gamewindow::TPreyDialogController::PreyCreatures);
    const auto gridSlot = [&]() -> gamewindow::TPreyRenderInfo* {
        const QList<QObject*> shown = dialog->preyPage().preyList();
        return shown.size() == 3 ? qobject_cast<gamewindow::TPreyRenderInfo*>(shown[1]) : nullptr;
    };
    const auto firstMonster = [&]() -> QString {
        const auto* slot = gridSlot();
        return slot && !slot->listRerollData().isEmpty()
            ? qobject_cast<gamewindow::TListRerollEntryInfo*>(slot->listRerollData().front())->monsterName()
            : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !firstMonster().isEmpty(); }, 15000));
    const QString before = firstMonster();
    QList<QQuickItem*> views;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            return views.size() == 3;
        },
        15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(views[1], QStringLiteral("preyListRerollButton"))));

    auto& box = dialog->preyPage().listRerollDialog();
    ASSERT_TRUE(waitUntil([&] { return box.getQmlItem() && box.getQmlItem()->isVisible(); }, 15000));
    EXPECT_EQ(box.getButtons().size(), 2u) << "yes and no: the first reroll is free";
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("prey list reroll 1")); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return !firstMonster().isEmpty() && firstMonster() != before; }, 10000))
        << "the world's new list";
    EXPECT_FALSE(gridSlot()->hasFreeListReroll()) << "the next free reroll is twenty hours away";
    EXPECT_EQ(dialog->preyWildcards(), 6) << "the world answers the opening's balance requests with its wildcards";
    EXPECT_EQ(dialog->preyHuntingTaskTokens(), 40);

    QQuickItem* grid = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            grid = views.size() == 3 ? findShownItem(views[1], QStringLiteral("preyMonsterGrid")) : nullptr;
            return grid && grid->property("count").toInt() == gridSlot()->listRerollData().size();
        },
        15000));
    // The new list's frame may reach the window a little after the grid has its rows.
    QImage shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = window->grabWindow();
            return pixelsOffBackground(shown, dialog->getQmlItem()) > 500;
        },
        15000))
        << "the dialog is drawn";
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("prey-world.png")));
}

// On the hunting tasks tab the first slot's Fen Crawler is picked, then the slot's list is
// rerolled for free: the new list no longer holds the crawler, so the pick is gone with the old list and the start
// button stays dead until a race of the new list is picked; that one starts the task in the world.
TEST_F(ProgressWorldTest, AHuntingTaskStartsOnlyOnARaceOfTheSlotsShownList)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(openPreyDialogAsTamsin());
    const auto dialog = client->controller<gamewindow::TPreyDialogController>();
    std::map<QString, QQuickItem*> texts;
    collectShownTexts(dialog->getQmlItem(), texts);
    ASSERT_EQ(texts.count(qtTrId("prey_huntingtask_function")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(texts.at(qtTrId("prey_huntingtask_function"))));
    ASSERT_TRUE(
        waitUntil([&] { return dialog->activeTab() == gamewindow::TPreyDialogController::HuntingTasks; }, 5000));
    QQuickItem* view = nullptr;
    const auto raceEntries = [&] {
        const QList<QQuickItem*> views
            = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singleHuntingTaskView"));
        view = views.size() == 3 ? views[0] : nullptr;
        return shownItemsByText(view, QStringLiteral("huntingTaskRaceEntry"));
    };
    ASSERT_TRUE(waitUntil([&] { return raceEntries().size() == 6; }, 15000))
        << textsOf(raceEntries()).join(", ").toStdString();
    ASSERT_EQ(raceEntries().count(QStringLiteral("Fen Crawler")), 1u)
        << textsOf(raceEntries()).join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(raceEntries().at(QStringLiteral("Fen Crawler"))));
    QQuickItem* startButton = findShownItem(view, QStringLiteral("huntingTaskStartSmallButton"));
    ASSERT_NE(startButton, nullptr);
    ASSERT_TRUE(waitUntil([&] { return startButton->isEnabled(); }, 5000)) << "a race is picked";

    auto& box = dialog->huntingTasksPage().confirmationDialog();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(view, QStringLiteral("huntingTaskListRerollButton"))));
    ASSERT_TRUE(waitUntil([&] { return box.getQmlItem() && box.getQmlItem()->isVisible(); }, 10000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("hunting task list reroll 0")); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return raceEntries().size() == 6 && raceEntries().count("Fen Crawler") == 0; }, 10000))
        << textsOf(raceEntries()).join(", ").toStdString();
    QTest::qWait(200);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("hunting-task-rerolled.png"));
    EXPECT_FALSE(startButton->isEnabled()) << "the picked race went with the old list";
    ASSERT_NO_FATAL_FAILURE(clickItem(startButton));
    QTest::qWait(300);
    if (box.getQmlItem() && box.getQmlItem()->isVisible())
        QTest::keyClick(window, Qt::Key_Return);
    QTest::qWait(500);
    EXPECT_TRUE(worldLog.filter(QStringLiteral("hunting task start")).isEmpty()) << worldLogText();

    ASSERT_EQ(raceEntries().count(QStringLiteral("Bog Shambler")), 1u)
        << textsOf(raceEntries()).join(", ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(raceEntries().at(QStringLiteral("Bog Shambler"))));
    ASSERT_NO_FATAL_FAILURE(clickOnceEnabled(view, QStringLiteral("huntingTaskStartSmallButton")));
    ASSERT_TRUE(waitUntil([&] { return box.getQmlItem() && box.getQmlItem()->isVisible(); }, 10000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("hunting task start 0 race 88")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* progress = view ? findShownItem(view, QStringLiteral("huntingTaskProgress")) : nullptr;
            return progress && progress->property("maximum").toInt() == 200;
        },
        10000))
        << "the bog shambler's task of 200 kills runs";
}

// The promoted knight of level 51 opens the own skill wheel with its key and finds the world's wheel; a right click
// fills the empty centre tile of the bottom-left quarter, drawn in the quarter's colour, and "ok" sends the wheel,
// which the world keeps: opened again, the wheel shows the filled tile.
TEST_F(ProgressWorldTest, TheSkillWheelKeyOpensTheWorldsWheelAndAFilledCentreTileIsSaved)
{
    const QJsonObject description = builtInWorldForWindow();
    const QJsonObject worldWheel = description.value("skillWheel").toObject();
    std::array<int32_t, 36> points {};
    for (size_t tile = 0; tile < points.size(); ++tile)
        points[tile] = worldWheel.value("tiles").toArray().at(int(tile)).toInt(-1);
    const int totalPoints = worldWheel.value("totalPoints").toInt();
    const size_t centreTile = 20;
    ASSERT_EQ(points[centreTile], 0) << "the world leaves the centre tile empty";
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openOwnSkillWheelAsThistlewood());
    const auto wheel = client->controller<gamewindow::TSkillWheelDialogController>();
    const auto shown = [&] { return wheel->getQmlItem() && wheel->getQmlItem()->isVisible(); };
    EXPECT_EQ(worldLog.filter(QStringLiteral("skill wheel of ")).size(), 1) << worldLogText();
    EXPECT_EQ(wheel->getGridState().distribution.points, points);
    EXPECT_EQ(wheel->getTotalSkillPoints(), totalPoints);
    EXPECT_TRUE(wheel->isLocalPlayer());

    QQuickItem* tile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile))
                       .value(0);
            // Placed by the board's grid, in the third column of the fourth row.
            return tile && tile->x() > 0 && tile->y() > 0;
        },
        5000));
    QQuickItem* fill = dialogtest::findItems(tile, QStringLiteral("skillWheelTileFill")).value(0);
    ASSERT_NE(fill, nullptr);
    const QRgb quarterColour = fill->property("color").value<QColor>().rgb();
    const QRect tileArea = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())).toAlignedRect();
    ASSERT_TRUE(window->contentItem()->boundingRect().toRect().contains(tileArea));
    QImage picture;
    ASSERT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return pixelsOffBackground(picture, wheel->getQmlItem()) > 500;
        },
        10000))
        << "the wheel is drawn";
    EXPECT_EQ(gamewindowuitest::pixelsNear(picture, tileArea, quarterColour, 3), 0) << "the empty tile shows no fill";

    // The right click spends what the tile takes, at most the unspent points.
    const int unspent = totalPoints - std::accumulate(points.begin(), points.end(), 0);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, tileArea.center());
    points[centreTile] = std::min(unspent, ::skillwheel::tileTable[centreTile].maxPoints);
    ASSERT_GT(points[centreTile], 0);
    ASSERT_TRUE(waitUntil([&] { return wheel->getGridState().distribution.points == points; }, 5000))
        << "tile " << centreTile << " holds " << wheel->getGridState().distribution.points[centreTile];
    EXPECT_TRUE(wheel->isGridDirty());
    // The fill is read at the tile's left edge inside its one-pixel border, which the perk pictures leave clear.
    const QRect edge(tileArea.left() + 1, tileArea.top() + 1, 10, tileArea.height() - 2);
    const int filledShare
        = edge.width() * edge.height() * points[centreTile] / ::skillwheel::tileTable[centreTile].maxPoints;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return std::abs(gamewindowuitest::pixelsNear(picture, edge, quarterColour, 3) - filledShare)
                <= edge.width() * 2;
        },
        10000))
        << gamewindowuitest::pixelsNear(picture, edge, quarterColour, 3) << " pixels filled, " << filledShare
        << " expected";
    // Resting on the tile names what it holds: its points and what it grants. The filled tile is drawn by a new
    // record's delegate.
    QQuickItem* filledTile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* each :
                dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile)))
                if (each->isVisible() && each->parentItem() && each->x() > 0)
                    filledTile = each;
            return filledTile != nullptr;
        },
        5000));
    const QString tileTip = hoverForToolTip(filledTile);
    EXPECT_TRUE(tileTip.startsWith(
        QStringLiteral("%1 / %2 points").arg(points[centreTile]).arg(::skillwheel::tileTable[centreTile].maxPoints)))
        << tileTip.toStdString();
    const QObject* tileInformation = wheel->getHoveredTileInformation();
    ASSERT_NE(tileInformation, nullptr);
    const QString smallPerk = tileInformation->property("smallPerkSumInfo").toString();
    EXPECT_FALSE(smallPerk.isEmpty());
    EXPECT_TRUE(tileTip.contains(smallPerk)) << tileTip.toStdString();
    QTest::mouseMove(window, QPoint(5, 5));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skillwheel-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(wheel->getQmlItem(), QStringLiteral("okButton"))));
    QStringList sent;
    for (const int32_t tilePoints : points)
        sent << QString::number(tilePoints);
    const QString applied = QStringLiteral("skill wheel applied: ") + sent.join(' ');
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(applied); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return wheel->getQmlItem() == nullptr; }, 5000)) << "ok closes the wheel";
    // The world's answer updates the closed dialog without showing it again.
    QTest::qWait(300);
    EXPECT_FALSE(shown());

    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil(shown, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("skill wheel of ")).size(), 2) << worldLogText();
    EXPECT_EQ(wheel->getGridState().distribution.points, points) << "the world kept the wheel";
    EXPECT_FALSE(wheel->isGridDirty());
}

// Ten clicks on the "+" of the selected tile, 150 milliseconds apart as a player clicks quickly, add ten points:
// the shown count rises by ten and "ok" sends the tile with ten more points to the world.
TEST_F(ProgressWorldTest, TenQuickClicksOnASkillWheelTilesPlusAddTenPoints)
{
    const QJsonObject description = builtInWorldForWindow();
    std::array<int32_t, 36> points {};
    for (size_t tile = 0; tile < points.size(); ++tile)
        points[tile] = description.value("skillWheel").toObject().value("tiles").toArray().at(int(tile)).toInt(-1);
    const size_t centreTile = 20;
    ASSERT_EQ(points[centreTile], 0) << "the world leaves the centre tile empty";
    ASSERT_GE(::skillwheel::tileTable[centreTile].maxPoints, 10);
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openOwnSkillWheelAsThistlewood());
    const auto wheel = client->controller<gamewindow::TSkillWheelDialogController>();
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile))
                       .value(0);
            return tile && tile->x() > 0 && tile->y() > 0;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tile));
    QQuickItem* plus = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            plus = findShownItem(wheel->getQmlItem(), QStringLiteral("addOneButton"));
            return plus && plus->isEnabled();
        },
        5000));
    QQuickItem* spentText = findShownItem(wheel->getQmlItem(), QStringLiteral("skillPointsText"));
    ASSERT_NE(spentText, nullptr);
    const int spentBefore = wheel->getSpentSkillPoints();
    const QString shownBefore = spentText->property("text").toString();

    ASSERT_NO_FATAL_FAILURE(clickQuickly(plus, 10, 150));
    points[centreTile] = 10;
    EXPECT_TRUE(waitUntil([&] { return wheel->getGridState().distribution.points == points; }, 5000))
        << "tile " << centreTile << " holds " << wheel->getGridState().distribution.points[centreTile];
    EXPECT_EQ(wheel->getSpentSkillPoints(), spentBefore + 10);
    EXPECT_EQ(spentText->property("text").toString().toStdString(),
        QString(shownBefore).replace(QString::number(spentBefore), QString::number(spentBefore + 10)).toStdString());

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(wheel->getQmlItem(), QStringLiteral("okButton"))));
    QStringList sent;
    for (const int32_t tilePoints : points)
        sent << QString::number(tilePoints);
    EXPECT_TRUE(
        waitUntil([&] { return worldLog.contains(QStringLiteral("skill wheel applied: ") + sent.join(' ')); }, 10000))
        << worldLogText();
}

// A tile that cannot take points yet (a dark one, not joined to the filled tiles) shows its "+" greyed, and its "-"
// while it holds no points: a click on either changes nothing. A lit tile's "+" is clickable and adds a point.
TEST_F(ProgressWorldTest, TheSkillWheelGreysThePlusOfATileThatCannotTakePoints)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(openOwnSkillWheelAsThistlewood());
    const auto wheel = client->controller<gamewindow::TSkillWheelDialogController>();
    EXPECT_EQ(worldLog.filter(QStringLiteral("skill wheel of ")).size(), 1) << worldLogText();
    // The first dark tile and the first lit one that still takes points, as the board draws them.
    int dark = -1;
    int lit = -1;
    const auto tiles = wheel->property("skillParameters").value<QList<QObject*>>();
    const auto points = wheel->getGridState().distribution.points;
    for (QObject* record : tiles) {
        const int tile = record->property("id").toInt();
        if (!record->property("unlocked").toBool() && dark < 0 && points[size_t(tile)] == 0)
            dark = tile;
        if (record->property("unlocked").toBool() && lit < 0
            && points[size_t(tile)] < ::skillwheel::tileTable[size_t(tile)].maxPoints)
            lit = tile;
    }
    ASSERT_GE(dark, 0);
    ASSERT_GE(lit, 0);
    const auto tileItem = [&](int tile) {
        QQuickItem* found = nullptr;
        waitUntil(
            [&] {
                found = dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(tile))
                            .value(0);
                return found && found->isVisible() && (found->x() > 0 || found->y() > 0 || tile == 0);
            },
            5000);
        return found;
    };
    QQuickItem* spentText = findShownItem(wheel->getQmlItem(), QStringLiteral("skillPointsText"));
    ASSERT_NE(spentText, nullptr);
    const QString spentBefore = spentText->property("text").toString();

    ASSERT_NO_FATAL_FAILURE(clickItem(tileItem(dark)));
    QQuickItem* plus = nullptr;
    QQuickItem* minus = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            plus = findShownItem(wheel->getQmlItem(), QStringLiteral("addOneButton"));
            minus = findShownItem(wheel->getQmlItem(), QStringLiteral("removeOneButton"));
            return plus && minus;
        },
        5000));
    QTest::qWait(200);
    EXPECT_FALSE(plus->isEnabled()) << "tile " << dark << " cannot take points";
    EXPECT_FALSE(minus->isEnabled()) << "tile " << dark << " holds none";
    ASSERT_NO_FATAL_FAILURE(clickItem(plus));
    QTest::qWait(300);
    EXPECT_EQ(wheel->getGridState().distribution.points, points);
    EXPECT_EQ(spentText->property("text").toString(), spentBefore);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skillwheel-dark-tile.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(tileItem(lit)));
    ASSERT_TRUE(waitUntil([&] { return plus->isEnabled(); }, 5000)) << "tile " << lit << " takes points";
    ASSERT_NO_FATAL_FAILURE(clickItem(plus));
    auto added = points;
    ++added[size_t(lit)];
    EXPECT_TRUE(waitUntil([&] { return wheel->getGridState().distribution.points == added; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return minus->isEnabled(); }, 5000)) << "the added point can be taken back";
}

// The prey dialog's grid names each offered creature below its picture, every one in a cell of its own; the player
// picks the second creature by its name and confirms, and the world logs the choice.
TEST_F(ProgressWorldTest, ThePreyGridNamesEachCreatureAndOneIsPickedByItsName)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(openPreyDialogAsTamsin());
    const auto dialog = client->controller<gamewindow::TPreyDialogController>();
    QStringList offered;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<QObject*> shown = dialog->preyPage().preyList();
            const auto* slot = shown.size() == 3 ? qobject_cast<gamewindow::TPreyRenderInfo*>(shown[1]) : nullptr;
            offered.clear();
            for (QObject* entry : slot ? slot->listRerollData() : QList<QObject*>())
                offered << qobject_cast<gamewindow::TListRerollEntryInfo*>(entry)->monsterName();
            return offered.size() > 1;
        },
        15000));
    QList<QQuickItem*> views;
    QList<QQuickItem*> names;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            names.clear();
            if (views.size() == 3)
                for (QQuickItem* name : dialogtest::findItems(views[1], QStringLiteral("preyGridEntryName")))
                    if (name->isVisible())
                        names << name;
            return names.size() == offered.size();
        },
        15000))
        << names.size() << " names for " << offered.join(", ").toStdString();
    // Each cell of its own, inside the slot, named as the world offers it.
    const QRectF slotArea = views[1]->mapRectToScene(QRectF(0, 0, views[1]->width(), views[1]->height()));
    QList<QRectF> cells;
    QStringList shownNames;
    for (QQuickItem* name : names) {
        QQuickItem* cell = name->parentItem();
        cells << cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        shownNames << name->property("text").toString();
        EXPECT_TRUE(slotArea.contains(cells.last())) << name->property("text").toString().toStdString();
    }
    EXPECT_EQ(shownNames, offered);
    for (int first = 0; first < cells.size(); ++first)
        for (int second = first + 1; second < cells.size(); ++second)
            EXPECT_FALSE(cells[first].intersects(cells[second]))
                << shownNames[first].toStdString() << " covers " << shownNames[second].toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("prey-grid.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(names[1]));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(views[1], QStringLiteral("preyConfirmButton"))));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("prey select 1 monster 1")); }, 10000))
        << worldLogText();
}

} // namespace
} // namespace quarn::client::tests
