// Logging in, the start screen, the e-mail code, sound, leaving and coming back.
// The client in a shown window against the local test world, driven by key and mouse as a player drives it.
#include "ClientWorldTest.h"

#include "shared/WebServiceCache.h"

#include <QJsonObject>

namespace quarn::client::tests {
namespace {

class EntryWorldTest : public ClientWorldTest {
protected:
    // The shown items of that name in the start screen's box of the boosted creature and boss.
    QList<QQuickItem*> shownInBoostedBox(const QString& name) const
    {
        QList<QQuickItem*> shown;
        if (QQuickItem* box = gameWindow->findChild<QQuickItem*>(QStringLiteral("boostedBox")))
            for (QQuickItem* item : dialogtest::findItems(box, name))
                if (item->isVisible())
                    shown << item;
        return shown;
    }

    // Today's boosted creature and boss once both walk on the start screen: each picture drawn, no question mark
    // left; empty when they do not come within the wait.
    QList<QQuickItem*> drawnBoostedPictures()
    {
        QList<QQuickItem*> pictures;
        const bool drawn = waitUntil(
            [&] {
                pictures = shownInBoostedBox(QStringLiteral("boostedPicture"));
                if (pictures.size() != 2)
                    return false;
                const QImage shown = window->grabWindow();
                return std::all_of(pictures.begin(), pictures.end(),
                    [&](QQuickItem* picture) { return pixelsOffBackground(shown, picture) > 50; });
            },
            20000);
        if (!drawn || !shownInBoostedBox(QStringLiteral("boostedUnknown")).isEmpty())
            return {};
        return pictures;
    }
};

// OpenAL Soft reads its back-end and configuration once per process, when the first device opens, so the whole test
// program plays on its wave writer: what a client mixes lands, in real time, in a file of the program's own
// temporary directory (the writer starts it anew whenever a client opens its device).
class TWaveWriterSetup {
public:
    TWaveWriterSetup()
    {
        QFile configuration(directory.filePath(QStringLiteral("alsoft.conf")));
        if (configuration.open(QIODevice::WriteOnly))
            configuration.write(QStringLiteral("[wave]\nfile = %1\n").arg(mixedPath()).toUtf8());
        qputenv("ALSOFT_DRIVERS", "wave");
        qputenv("ALSOFT_CONF", QFile::encodeName(configuration.fileName()));
    }

    QString mixedPath() const { return directory.filePath(QStringLiteral("mixed.wav")); }

    // What the wave writer has written so far; a missing, malformed or truncated file fails the test.
    TWaveWriterOutput mixed() const
    {
        QFile file(mixedPath());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the wave writer wrote no file at " << mixedPath().toStdString();
            return {};
        }
        QString error;
        auto output = readWaveWriterOutput(file.readAll(), error);
        if (!output) {
            ADD_FAILURE() << "the wave writer's file " << mixedPath().toStdString() << ": " << error.toStdString();
            return {};
        }
        return *output;
    }

private:
    QTemporaryDir directory { QDir::tempPath() + QStringLiteral("/quarn-wave-XXXXXX") };
};

// Made before any test opens a device.
const TWaveWriterSetup waveWriter;

// The level above which a clip's tone counts as heard: the clips are sines at half scale; digital silence and the
// other clips' tones (at least 55 Hz away) stay far below it.
constexpr double heardToneAmplitude = 0.01;

TEST_F(EntryWorldTest, ThePlayerLogsInThroughTheWindowAndSeesTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());

    // The map shows the grass around the player and the player's outfit on the centre field.
    const std::set<QRgb> grass
        = colours(appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);
    ASSERT_FALSE(grass.empty());
    // The player's field: the outfit (coloured by the character's outfit colours) covers the grass there.
    const QRect centreField = fieldArea(0, 0);
    const std::set<QRgb> background { qRgb(0, 0, 0) };
    QImage picture;
    ASSERT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            const int fieldPixels = centreField.width() * centreField.height();
            return pixelsIn(picture, mapArea.toRect(), grass) > mapArea.width() * mapArea.height() / 2
                && pixelsIn(picture, centreField, grass) + pixelsIn(picture, centreField, background) < fieldPixels / 4;
        },
        20000))
        << "grass pixels " << pixelsIn(picture, mapArea.toRect(), grass) << ", grass at the centre "
        << pixelsIn(picture, centreField, grass);
}

// Sound has no screen: what the client's sound controllers and players started, and the tones the wave writer's file
// holds, stand for what a player hears. The title music plays on the start screen; in the world the area's ambience
// stream, the loop of the two lit torches near the start, and the sounds of the world's effects and missile impacts.
TEST_F(EntryWorldTest, TheTitleMusicPlaysBeforeLoginAndTheWorldsSoundsAfter)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // The audio device opens after the start screen has shown.
    ASSERT_TRUE(waitUntil([&] { return client->getSoundController() != nullptr; }, 10000));
    const auto sound = client->getSoundController();
    const sound::TActiveSoundPlayer& music = sound->music().player();
    ASSERT_TRUE(waitUntil([&] { return music.currentSoundId() == 7 && music.isPlaying(); }, 20000));

    // The title music's tone reaches the output on the start screen; the ambience's is not there yet.
    const double titleTone = syntheticassets::clipFrequencyForSoundId(7);
    const double ambienceTone = syntheticassets::clipFrequencyForSoundId(6);
    TWaveWriterOutput output;
    EXPECT_TRUE(waitUntil(
        [&] {
            output = waveWriter.mixed();
            return loudestToneAmplitude(output, 0, titleTone) > heardToneAmplitude;
        },
        10000))
        << "title tone " << loudestToneAmplitude(output, 0, titleTone) << " in " << output.samples.size() << " samples";
    output = waveWriter.mixed();
    const std::size_t beforeLogin = output.samples.size();
    EXPECT_LT(loudestToneAmplitude(output, 0, ambienceTone), heardToneAmplitude);

    ASSERT_NO_FATAL_FAILURE(enterWorld());
    EXPECT_TRUE(waitUntil(
        [&] {
            const sound::TActiveSoundPlayer* stream = sound->ambienceStream().streamPlayer();
            return stream && stream->currentSoundId() == 6 && stream->isPlaying();
        },
        10000));
    // The ambience loop's tone reaches the output after the login.
    EXPECT_TRUE(waitUntil(
        [&] {
            output = waveWriter.mixed();
            return loudestToneAmplitude(output, beforeLogin, ambienceTone) > heardToneAmplitude;
        },
        10000))
        << "ambience tone " << loudestToneAmplitude(output, beforeLogin, ambienceTone) << " in "
        << output.samples.size() - std::min(beforeLogin, output.samples.size()) << " samples since the login";
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto& streams = sound->ambienceObjectSound().objectStreams();
            const auto torches = streams.find(1);
            return torches != streams.end() && torches->second.count == 2 && torches->second.player
                && torches->second.player->currentSoundId() == 8 && torches->second.player->isPlaying();
        },
        10000));
    // The effect plays the sword hit (sound 1) at once, the missile the stone (sound 13) on its impact.
    std::set<uint16_t> heard;
    waitUntil(
        [&] {
            for (const auto& slot : client->soundPlayers()->playerSlots())
                if (slot.inUse && slot.player->isPlaying() && slot.player->playableSound())
                    heard.insert(slot.player->playableSound()->metadata().id);
            return heard.count(1) != 0 && heard.count(13) != 0;
        },
        15000);
    EXPECT_EQ(heard.count(1), 1u);
    EXPECT_EQ(heard.count(13), 1u);
}

// With the English texts the program installs beside its executable, the start screen and the character list show
// words: every shown text that is a translation id has been replaced, and the captions are drawn.
TEST_F(EntryWorldTest, TheStartScreenAndTheCharacterListShowEnglishWords)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));

    const auto expectWords = [&](const std::vector<const char*>& ids) {
        std::map<QString, QQuickItem*> shown;
        collectShownTexts(window->contentItem(), shown);
        for (const auto& [text, item] : shown) {
            const QString translated = english.translate(nullptr, text.toUtf8().constData());
            EXPECT_TRUE(translated.isEmpty() || translated == text) << "an id is shown: " << text.toStdString();
        }
        const QImage picture = window->grabWindow();
        for (const char* id : ids) {
            const QString words = english.translate(nullptr, id);
            ASSERT_FALSE(words.isEmpty()) << id;
            // A column header may carry the sort mark after its words.
            const auto item = std::find_if(
                shown.begin(), shown.end(), [&](const auto& entry) { return entry.first.startsWith(words); });
            ASSERT_NE(item, shown.end()) << "not shown: " << words.toStdString();
            EXPECT_GT(pixelsOffBackground(picture, item->second), 20) << "not drawn: " << words.toStdString();
        }
    };
    expectWords({ "journey_onwards_caption", "login", "remember_email", "calendar_caption" });

    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("quarn@example.org"), QStringLiteral("quarn")));
    ASSERT_TRUE(waitUntil([&] { return selectionLists(2); }, 20000)) << worldLogText();
    QTest::qWait(200);
    expectWords({ "characterselection_caption", "characterselection_column_character",
        "characterselection_column_world", "characterselection_show_outfits" });
    // The world column names the rules its game world states after the world's name: optional PvP.
    std::map<QString, QQuickItem*> shown;
    collectShownTexts(window->contentItem(), shown);
    const QString rules = QStringLiteral(" (%1)").arg(english.translate(nullptr, "world_pvp_optional"));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& entry) { return entry.first.endsWith(rules); }))
        << "no world is listed with" << rules.toStdString();
}

// In a window of 1280 by 720 the character list of two characters leaves the start screen's event calendar and
// boosted creatures in view. Its status column shows a star for a daily reward not yet collected; resting the pointer
// on it says so.
TEST_F(EntryWorldTest, AtTheSmallWindowSizeTheCharacterListLeavesTheCalendarInViewAndItsStarSaysWhatItMeans)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // The bench's placeholder does not follow the window's size as the client window's does: it is given it.
    window->resize(1280, 720);
    bench.placeholder->setSize(QSize(1280, 720));
    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("quarn@example.org"), QStringLiteral("quarn")));
    ASSERT_TRUE(waitUntil([&] { return selectionLists(2); }, 20000)) << worldLogText();
    QQuickItem* list = client->controller<gamewindow::TCharacterSelectionController>()->getQmlItem();
    ASSERT_NO_FATAL_FAILURE(placedCentre(list));
    for (const char* name : { "calendarBox", "boostedBox" }) {
        QQuickItem* box = gameWindow->findChild<QQuickItem*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(sceneArea(list).intersects(sceneArea(box)))
            << name << " lies under the character list at " << sceneArea(list).bottom();
    }
    QQuickItem* star = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            return (star = findShownItemWith(window->contentItem(), QStringLiteral("characterSelectionDailyReward"),
                        "text", QStringLiteral("\u2605")));
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(placedCentre(star));
    EXPECT_EQ(hoverForToolTip(star), "Today's daily reward is ready: collect it at the reward wall in the world.");
}

// The English texts, each between two marks, so that a step tells a translated text from one written into the QML.
class TMarkedEnglish : public QTranslator {
public:
    explicit TMarkedEnglish(const QTranslator& english)
        : m_english(english)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        const QString text = m_english.translate(context, sourceText, disambiguation, n);
        return text.isEmpty() ? text : QStringLiteral("\u00bb%1\u00ab").arg(text);
    }

private:
    const QTranslator& m_english;
};

// The start screen's stream figures and the inventory's PvP button show their words through the translation, as
// every other text there does.
TEST_F(EntryWorldTest, TheStreamFiguresAndThePvpButtonFollowTheTranslation)
{
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    TMarkedEnglish marked(english);
    ASSERT_TRUE(QCoreApplication::installTranslator(&marked));
    const auto removeMarked = qScopeGuard([&] { QCoreApplication::removeTranslator(&marked); });
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    const auto textOf = [&](const char* name) {
        QQuickItem* item = findShownItem(window->contentItem(), QLatin1String(name));
        return item ? item->property("text").toString() : QString();
    };
    EXPECT_TRUE(waitUntil([&] { return textOf("playersOnline").startsWith(QChar(0xbb)); }, 10000))
        << textOf("playersOnline").toStdString();
    for (const char* name : { "twitchArea", "youTubeArea" })
        EXPECT_TRUE(textOf(name).startsWith(QChar(0xbb)) && textOf(name).endsWith(QChar(0xab)))
            << name << ": " << textOf(name).toStdString();

    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
    EXPECT_TRUE(waitUntil([&] { return !textOf("inventoryExpertButton").isEmpty(); }, 10000));
    EXPECT_EQ(textOf("inventoryExpertButton"), QStringLiteral("\u00bbPvP\u00ab"));
}

TEST_F(EntryWorldTest, TheStartScreenListsTheWorldsEventAndAClickOpensTheCalendarAtThisMonth)
{
    // The boosted creature's tooltip names it in words.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // The world dates its events from today: the client's clock shows today too, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    QQuickItem* calendarBox = gameWindow->findChild<QQuickItem*>(QStringLiteral("calendarBox"));
    ASSERT_NE(calendarBox, nullptr);
    QQuickItem* current = gameWindow->findChild<QQuickItem*>(QStringLiteral("currentEvents"));
    ASSERT_NE(current, nullptr);
    // The seasonal fog is held apart: only the festival is listed.
    ASSERT_TRUE(waitUntil([&] { return current->property("count").toInt() == 1; }, 20000)) << worldLogText();

    // Today's boosted creature and boss, which the world's client web service names, walk under their kinds: each
    // picture is drawn, and its tooltip names the creature; no question mark is left.
    const auto pictureArea = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    };
    const QList<QQuickItem*> pictures = drawnBoostedPictures();
    ASSERT_EQ(pictures.size(), 2) << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("client web service: boostedcreature")));
    const QRect creatureArea = pictureArea(pictures[0]);
    EXPECT_GE(creatureArea.width(), 48) << "a picture, not a text's height";
    // Both walk on the spot: their outfits show the moving sequence, animated.
    for (QQuickItem* picture : pictures) {
        EXPECT_TRUE(picture->property("animated").toBool());
        const QObject* race = picture->property("race").value<QObject*>();
        ASSERT_NE(race, nullptr);
        EXPECT_TRUE(race->property("moving").toBool());
    }
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("boosted.png")));
    EXPECT_EQ(hoverForToolTip(pictures[0]), QStringLiteral("Today's boosted creature: Cinder Toad"));
    EXPECT_EQ(hoverForToolTip(pictures[1]), QStringLiteral("Today's boosted boss: Hollow King Aldren"));

    // Resting on the calendar's "Now" or on the festival listed under it tells what runs today: the festival, then the
    // seasonal fog, which the list holds apart. The box takes the click all the same (below).
    const QString runningToday
        = QStringLiteral("<u>Festival of Lanterns:</u><br>\nEvery window in Lanternfall holds a lantern "
                         "for three nights.<br><br>\n<u>Marsh Fog Season:</u><br>\nThe marsh road "
                         "lies under thick fog.");
    for (const QString& text : { QStringLiteral("Now"), QStringLiteral("Festival of Lanterns") }) {
        SCOPED_TRACE(text.toStdString());
        QQuickItem* line = findShownItemWith(calendarBox, QString(), "text", text);
        ASSERT_NE(line, nullptr);
        movePointerTo(QPoint(5, 5));
        EXPECT_EQ(hoverForToolTip(line).toStdString(), runningToday.toStdString());
    }
    QTest::mouseMove(window, QPoint(5, 5));

    ASSERT_NO_FATAL_FAILURE(clickItem(calendarBox));
    const auto calendar = client->controller<gamewindow::TCalendarDialogController>();
    ASSERT_TRUE(waitUntil([&] { return calendar->getQmlItem() && calendar->getQmlItem()->isVisible(); }));
    const QDate today = calendar->getTodayDateServer();
    QQuickItem* title = dialogtest::findItems(calendar->getQmlItem(), QStringLiteral("calendarMonthTitle")).value(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(),
        QLocale(QStringLiteral("en_GB")).standaloneMonthName(today.month()) + " " + QString::number(today.year()));
    QTest::qWait(200);
    const QImage picture = window->grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("client-world-calendar.png")));
    QQuickItem* todayCell = dialogtest::findItems(
        calendar->getQmlItem(), QStringLiteral("calendarDay") + today.toString(QStringLiteral("yyyy-MM-dd")))
                                .value(0);
    ASSERT_NE(todayCell, nullptr);
    const QRect cell = todayCell->mapRectToScene(QRectF(0, 0, todayCell->width(), todayCell->height())).toAlignedRect();
    int festival = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            festival += picture.pixel(x, y) == qRgb(0xf0, 0xc0, 0x40) ? 1 : 0;
    EXPECT_GT(festival, 50) << "the festival is drawn on today";
    EXPECT_EQ(worldLog.count(QStringLiteral("client web service: eventschedule")), 1) << worldLogText();
}

// The client keeps the day's answer about the boosted creature and boss, so a later start shows them from it at
// once, before the assets with the race tables have loaded: the pictures and names follow when the tables come.
TEST_F(EntryWorldTest, TheDaysKeptBoostedCreatureAndBossWalkOnTheNextStartToo)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    QJsonDocument kept(
        QJsonObject { { QStringLiteral("creatureraceid"), 23 }, { QStringLiteral("bossraceid"), 1107 } });
    ::shared::writeLastUpdateTimestamp(kept, bench.clock->currentDateTime());
    bench.fileSystemHelper->writeBoostedCreature(kept);

    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    const QList<QQuickItem*> pictures = drawnBoostedPictures();
    ASSERT_EQ(pictures.size(), 2) << worldLogText();
    EXPECT_EQ(hoverForToolTip(pictures[0]), QStringLiteral("Today's boosted creature: Cinder Toad"));
    EXPECT_EQ(hoverForToolTip(pictures[1]), QStringLiteral("Today's boosted boss: Hollow King Aldren"));
    // The kept answer served: the service was not asked again.
    EXPECT_FALSE(worldLog.contains(QStringLiteral("client web service: boostedcreature"))) << worldLogText();
}

// A wrong e-mail code ends the attempt with the login service's reason in the login error box; from the login mask
// the player logs in again and the right code lists the account's character.
TEST_F(EntryWorldTest, TheCodeAccountAsksForTheCodeAndAWrongCodeIsToldWhy)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("twofactor@example.org"), QStringLiteral("quarn")));
    const auto authentication = client->controller<authentication::TAuthenticationProcessController>();
    const auto& codeDialog = authentication->getEMailCodeDialog();
    const auto codeDialogShown = [&] { return codeDialog->getQmlItem() && codeDialog->getQmlItem()->isVisible(); };
    ASSERT_TRUE(waitUntil(codeDialogShown, 20000)) << "no code dialog";

    const auto codeField
        = [&] { return codeDialog->getQmlItem()->findChild<QQuickItem*>(QStringLiteral("twoFactorEMailCodeField")); };
    const auto enterCode = [&](const QString& code) {
        ASSERT_NO_FATAL_FAILURE(clickItem(codeField()));
        typeText(code);
        QTest::keyClick(window, Qt::Key_Return);
    };
    ASSERT_NO_FATAL_FAILURE(enterCode(QStringLiteral("000000")));
    gamewindow::TMessageDialogController* messages = authentication->getMessageDialog();
    const auto shownMessage = [&] {
        QQuickItem* item = messages->getQmlItem();
        return item && item->isVisible() ? item->property("message").toString() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return shownMessage() == "The e-mail login code is not correct."; }, 20000))
        << shownMessage().toStdString();
    EXPECT_FALSE(codeDialogShown());
    QQuickItem* reason = findShownItem(messages->getQmlItem(), QStringLiteral("messageDialogMessage"));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->property("text").toString(), "The e-mail login code is not correct.");
    QTest::qWait(100);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), reason), 100) << "the reason is drawn";
    EXPECT_FALSE(selectionLists(1));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(messages->getQmlItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return !messages->getQmlItem() && isOnStartScreen(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("twofactor@example.org"), QStringLiteral("quarn")));
    ASSERT_TRUE(waitUntil(codeDialogShown, 20000)) << "no code dialog at the second login";
    EXPECT_EQ(codeField()->property("text").toString(), QString());
    ASSERT_NO_FATAL_FAILURE(enterCode(QStringLiteral("482913")));
    EXPECT_TRUE(waitUntil([&] { return selectionLists(1); }, 20000));
}

TEST_F(EntryWorldTest, LogoutReturnsToTheCharacterList)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    // The logout key: the server confirms the end, and the player is back in the list without a message.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("session ended: logged out"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);
    EXPECT_EQ(
        client->controller<gamewindow::TGameSessionDisconnectReactionController>()->getConnectionDialog()->getQmlItem(),
        nullptr);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
}

TEST_F(EntryWorldTest, ALostWorldShowsTheLossAndThePlayerComesBackThroughTheCharacterList)
{
    QJsonObject description = builtInWorldForWindow();
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // The player changed an option while playing.
    const bool shownBefore = bench.clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled);
    bench.clientOptions->setBoolOption(config::EClientOption::StatusBarEnabled, !shownBefore);

    // The world goes away under the player: the client says so over the start screen.
    description.insert("ports",
        QJsonObject { { "login", world->loginUrl().port() }, { "protected", world->gameUrl(true).port() },
            { "unprotected", world->gameUrl(false).port() } });
    world.reset();
    gamewindow::TMessageDialogController* lost
        = client->controller<gamewindow::TGameSessionDisconnectReactionController>()->getConnectionDialog();
    ASSERT_TRUE(waitUntil([&] { return lost->getQmlItem() && lost->getQmlItem()->isVisible(); }, 20000));
    EXPECT_EQ(lost->getQmlItem()->property("caption").toString(), qtTrId("connection_lost_caption"));
    EXPECT_TRUE(isOnStartScreen());
    EXPECT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }, 5000));
    EXPECT_FALSE(selectionLists(2));

    // The world returns; the message's button leads to the character list and Enter into the world again.
    ASSERT_NO_FATAL_FAILURE(startWorld(description));
    ASSERT_NO_FATAL_FAILURE(clickItem(drawnItemNamed(lost->getQmlItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return lost->getQmlItem() == nullptr; }, 5000));
    // The log holds both worlds' lines: the second login is the returned world's.
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    EXPECT_EQ(bench.clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled), !shownBefore);
}

// The stance goes to the world once at each entry: at the first from the defaults, after a relogin from the
// character's stored sidebars, never from both.
TEST_F(EntryWorldTest, EachEntryTellsTheWorldTheStanceOnceAlsoAfterARelogin)
{
    ASSERT_NO_FATAL_FAILURE(enterBuiltInWorld());
    const auto logOut = [&](int logouts) {
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        return waitUntil([&] { return worldLog.count("session ended: logged out") == logouts; }, 10000);
    };
    // The stances each session sent, in session order; a logout comes after everything its session sent.
    const auto stancesPerSession = [&] {
        std::vector<int> counts;
        for (const QString& line : worldLog) {
            if (line.startsWith("enter world:"))
                counts.push_back(0);
            else if (line.startsWith("tactics:") && !counts.empty())
                ++counts.back();
        }
        return counts;
    };
    ASSERT_TRUE(logOut(1)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil([&] { return stancesPerSession().size() == 2 && stancesPerSession().back() > 0; }, 10000))
        << worldLogText();
    ASSERT_TRUE(logOut(2)) << worldLogText();
    EXPECT_EQ(stancesPerSession(), (std::vector<int> { 1, 1 })) << worldLogText();
}

} // namespace
} // namespace quarn::client::tests
