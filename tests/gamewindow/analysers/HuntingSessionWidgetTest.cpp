// The analyser selector's flags and buttons, and the hunting session analyser on the real storages of a character:
// its texts, lists and menu, and the session copied and saved as text and JSON into the log directory; the three
// analyser documents load cleanly.
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TPartyHuntWidgetController.h"

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstanceTypeID.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionToggleWidget.h"
#include "input/gameplay/TGenericGameActionHandler.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include "../DialogTestSupport.h"
#include "AnalyserTestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;
using config::EWidgetType;

namespace huntingsessiontest {

constexpr int64_t minuteMs = 60'000;

// Takes the first argument of each recorded signal, in the order of emission, so a test can match
// the list against its own calls by index. The pointers keep the actions alive after the spy is
// cleared.
std::vector<std::shared_ptr<input::IGameAction>> actionsOf(const QSignalSpy& spy)
{
    std::vector<std::shared_ptr<input::IGameAction>> actions;
    for (const auto& arguments : spy)
        actions.push_back(arguments.at(0).value<std::shared_ptr<input::IGameAction>>());
    return actions;
}

// The selector starts without a game session or premium storage; a test that needs one sets it.
// The spy comes after the selector because it connects to it on construction.
class AnalyticsSelectorTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    TAnalyticsSelectorWidgetController selector { window.contentItem(), &engine };
    QSignalSpy published { &selector, &TAnalyticsSelectorWidgetController::publishGameAction };
};

TEST_F(AnalyticsSelectorTest, FlagsFollowTheManagersAnnouncements)
{
    // Three calls show a kind and one hides one, which makes the four signals expected at the end;
    // SKILLS is among them though no flag is read for it.
    QSignalSpy changed(&selector, &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);
    EXPECT_EQ(selector.widgetQuickItem()->property("widgetController").value<QObject*>(), &selector);
    selector.onWidgetVisible(EWidgetType::LOOT_ANALYSER);
    selector.onWidgetVisible(EWidgetType::PARTY_HUNT_ANALYSER);
    EXPECT_TRUE(selector.lootAnalyserVisible());
    EXPECT_TRUE(selector.partyHuntAnalyserVisible());
    EXPECT_FALSE(selector.wasteAnalyserVisible());
    selector.onWidgetHidden(EWidgetType::LOOT_ANALYSER);
    EXPECT_FALSE(selector.lootAnalyserVisible());
    selector.onWidgetVisible(EWidgetType::SKILLS);
    EXPECT_EQ(changed.count(), 4) << "a kind without a button is announced too";
}

TEST_F(AnalyticsSelectorTest, ButtonsToggleTheirKindsAndThePremiumOnlyOneOpensTheStoreWithoutPremium)
{
    const std::pair<void (TAnalyticsSelectorWidgetController::*)(), EWidgetType> buttons[] = {
        { &TAnalyticsSelectorWidgetController::bossTrackerButtonClicked, EWidgetType::BOSS_COOLDOWNS },
        { &TAnalyticsSelectorWidgetController::lootTrackerButtonClicked, EWidgetType::LOOT_TRACKER },
        { &TAnalyticsSelectorWidgetController::progressAnalyserButtonClicked, EWidgetType::XP_ANALYSER },
        { &TAnalyticsSelectorWidgetController::lootAnalyserButtonClicked, EWidgetType::LOOT_ANALYSER },
        { &TAnalyticsSelectorWidgetController::wasteAnalyserButtonClicked, EWidgetType::WASTE_ANALYSER },
        { &TAnalyticsSelectorWidgetController::impactAnalyserButtonClicked, EWidgetType::IMPACT_ANALYSER },
        { &TAnalyticsSelectorWidgetController::damageInputAnalyserButtonClicked, EWidgetType::DAMAGE_INPUT_ANALYSER },
        { &TAnalyticsSelectorWidgetController::partyHuntAnalyserButtonClicked, EWidgetType::PARTY_HUNT_ANALYSER },
    };
    // The eight buttons of the table are clicked before a premium storage is set, so they must
    // toggle without one.
    for (const auto& [button, kind] : buttons)
        (selector.*button)();
    const auto premiumStorage = premium(true);
    // This button's result depends on the premium state, so the storage is in place before the
    // click; it adds a ninth action after the eight of the table.
    selector.setPremiumTimeStorage(premiumStorage);
    selector.huntingSessionAnalyserButtonClicked();
    const auto actions = actionsOf(published);
    ASSERT_EQ(actions.size(), std::size(buttons) + 1);
    for (size_t i = 0; i < actions.size(); ++i) {
        const auto toggle = std::dynamic_pointer_cast<input::TGameActionToggleWidget>(actions[i]);
        ASSERT_TRUE(toggle);
        EXPECT_EQ(toggle->getType(), 72);
        // Index 8 lies past the table, so the last action is compared with the hunting session
        // analyser.
        EXPECT_EQ(toggle->getWidgetKind(),
            static_cast<int>(i < std::size(buttons) ? buttons[i].second : EWidgetType::HUNTING_SESSION_ANALYSER));
        EXPECT_EQ(toggle->getTargetSidebarId(), 255);
    }

    QSignalSpy premiumChanged(&selector, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    // The storage is changed after it was handed over: the selector has to follow it live, with
    // one signal and a new isPremium value.
    premiumStorage->setPremiumData(false, 0);
    EXPECT_EQ(premiumChanged.count(), 1) << "QML reads isPremium again";
    EXPECT_FALSE(selector.isPremium());
    // The toggles from before would otherwise be counted too, and the first action would not be
    // the store's.
    published.clear();
    selector.huntingSessionAnalyserButtonClicked();
    ASSERT_EQ(published.count(), 1);
    const auto store = std::dynamic_pointer_cast<input::TGameActionOpenStore>(actionsOf(published)[0]);
    ASSERT_TRUE(store);
    const store::TStoreOpenParameters& parameters = store->getOpenParameters();
    EXPECT_EQ(int(parameters.openType), 1);
    EXPECT_EQ(parameters.categoryDeepLink, 0);
    EXPECT_TRUE(parameters.categoryNameOrSearchText.isEmpty());
    EXPECT_TRUE(parameters.filter.isEmpty());
    EXPECT_EQ(parameters.offerDeepLink, -1);
    EXPECT_EQ(parameters.offerID, 0u);
    EXPECT_EQ(int(parameters.sortOrder), 0);
    EXPECT_EQ(parameters.deepLinkSource, 0);
}

TEST_F(AnalyticsSelectorTest, ItsRecordKeepsOnlyWhetherItIsFolded)
{
    selector.setGameSession(session);
    selector.setInitialContentHeightAndMaximized(120, false);
    // The height of 120 is not kept: the record reads 0 and false.
    selector.saveWidgetOptions();
    EXPECT_EQ(session->sidebarOptions->analyticsSelectorOptions(), (config::TSidebarWidgetBase { 0, false }));
    // The other direction needs no call on the selector: new options in the storage unfold it at
    // once.
    session->sidebarOptions->setAnalyticsSelectorOptions({ 0, true });
    EXPECT_TRUE(selector.isMaximized());
}

// Session texts hold wall clock times, so the fixture pins the process to UTC; startMs then reads
// as 2023-11-14, 22:13:20. The widget is not a member: a test makes it with makeWidget, after the
// constructor has set the zone, and it goes before the fixture's window and engine do.
class HuntingSessionWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    HuntingSessionWidgetTest()
    {
        appearances::registerObjectAppearanceInstanceTypeIDMetaType();
        m_zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        // A changed TZ takes effect for the C library's local time functions once tzset has read
        // it.
        tzset();
    }
    ~HuntingSessionWidgetTest() override
    {
        qputenv("TZ", m_zone);
        tzset();
    }

    std::unique_ptr<THuntingSessionWidgetController> makeWidget(
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files = nullptr)
    {
        return std::make_unique<THuntingSessionWidgetController>(std::move(files), window.contentItem(), &engine);
    }

    // A session of `lengthMs` from the start on the storage's own frame ticks, the clock at its end.
    void runSession(int64_t lengthMs)
    {
        // The ticks come at the start and one second before the end, and the clock alone covers
        // the last second. With 60'000 ms the last tick is at 59'000, yet the length has to read
        // 00:01h, so it must come from the clock and not from the tick.
        session->huntingSession->update(startMs);
        session->huntingSession->update(startMs + lengthMs - 1000);
        // The clock takes nanoseconds, so the milliseconds are multiplied by a million; around
        // 1.7e18 this still fits into 64 bits.
        clock->setNanoseconds((startMs + lengthMs) * 1000000);
    }

    // Three kills of one kind and one of another, 12,345 experience (10,000 base), 1,500 damage and 250 healing, of
    // which 600 damage and 100 healing at the start, more than an hour before the end.
    void hunt()
    {
        // These amounts must fall out of the last hour but stay in the totals: 600 + 900 is 1,500
        // damage against 900 per hour, 100 + 150 is 250 healing against 150 per hour.
        session->impact->addDamage(600, 0, startMs);
        session->impact->addHealing(100, startMs);
        runSession(95 * minuteMs);
        for (const char* name : { "mossback rat", "Amber Wisp", "mossback rat", "mossback rat" })
            session->huntingSession->addKilledMonster(QString::fromLatin1(name));
        const int64_t now = startMs + 95 * minuteMs;
        // The first figure is the base experience, the second what was gained; swapped, the 10,000
        // and 12,345 of the expected texts would change places.
        session->progress->onExperienceGained(10000, 12345, ::shared::TMilliseconds(now));
        session->impact->addDamage(900, 0, now);
        session->impact->addHealing(150, now);
        // runSession ticks the hunting session storage alone, so the impact storage needs its own
        // refresh after the last hit.
        session->impact->update(now + 1000);
    }

    testsupport::TIdTranslator translator;

private:
    QByteArray m_zone;
};

TEST_F(HuntingSessionWidgetTest, TheSessionLengthInWholeMinutes)
{
    // Minutes are cut, not rounded: 59'999 ms is still 00:00h. Hours are neither limited to two
    // digits nor wrapped at a day: 6000 minutes give 100:00h.
    const std::pair<int64_t, QString> cases[] = {
        { 59'999, "00:00h" },
        { 60'000, "00:01h" },
        { 95 * minuteMs, "01:35h" },
        { 6000 * minuteMs, "100:00h" },
    };
    auto widget = makeWidget();
    for (const auto& [lengthMs, expected] : cases) {
        // The fixture's session is replaced, not a local one, because runSession works on it. The
        // same widget moves from session to session, so the test also covers the exchange.
        session = std::make_shared<analysertest::TAnalyserSession>(clock);
        widget->setGameSession(session);
        // Connected after the session is set, so the two signals are those of runSession's two
        // ticks; moving the clock announces nothing.
        QSignalSpy length(widget.get(), &THuntingSessionWidgetController::sessionLengthChanged);
        runSession(lengthMs);
        EXPECT_EQ(widget->sessionLengthString(), expected) << lengthMs;
        EXPECT_EQ(length.count(), 2) << "each due tick of the storage";
    }
}

TEST_F(HuntingSessionWidgetTest, FiguresAndListsComeFromTheStorages)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    QSignalSpy kills(widget.get(), &THuntingSessionWidgetController::killedMonstersChanged);
    QSignalSpy experience(widget.get(), &THuntingSessionWidgetController::experienceChanged);
    QSignalSpy damage(widget.get(), &THuntingSessionWidgetController::damageOrHealingChanged);
    hunt();
    EXPECT_EQ(kills.count(), 4);
    EXPECT_GE(experience.count(), 1);
    EXPECT_GE(damage.count(), 2);
    // The texts are nested: the translator gives an id followed by %1 %2 %3, count and name fill
    // %1 and %2 of huntinganalyser_monster, and the result fills %1 of subentry_prefix. The
    // leftovers are the %3 of the inner text and the %2 %3 of the outer.
    EXPECT_EQ(widget->killedMonsters(),
        (QStringList { "subentry_prefix huntinganalyser_monster 1 Amber Wisp %3 %2 %3",
            "subentry_prefix huntinganalyser_monster 3 mossback rat %3 %2 %3" }))
        << "one line per kind, by name";
    // Large figures come as variants from long to short in one string, joined by the separator.
    // The abbreviations cut: 12,345 becomes 12 k and 1,500 becomes 1 k, while 250 has one form.
    const QString separator = ::shared::textVariantSeparator;
    EXPECT_EQ(widget->accumulatedXpString(), QStringList({ "12,345", "12 k", "12k" }).join(separator));
    EXPECT_EQ(widget->baseAccumulatedXpString(), QStringList({ "10,000", "10 k", "10k" }).join(separator));
    // The rate is taken from the tracker itself, so the test pins which figure is shown and how,
    // not the value of the rate.
    EXPECT_EQ(widget->xpPerHourString(),
        ::shared::getAbbreviatedDoubleStrings(session->progress->getExperienceTracker()->getExperiencePerHour()));
    EXPECT_EQ(widget->damageString(), QStringList({ "1,500", "1 k", "1k" }).join(separator));
    EXPECT_EQ(widget->healingString(), "250");
    // Per hour: what the last hour of the session of 95 minutes dealt.
    EXPECT_EQ(widget->damagePerHourString(), "900");
    EXPECT_EQ(widget->healingPerHourString(), "150");
    EXPECT_EQ(widget->gainWasteSumString(), "0");
}

// Damage and healing per hour are what the last hour dealt, whatever the session's length: a first blow is no hour's
// work stretched out.
TEST_F(HuntingSessionWidgetTest, TheHourlyFiguresAreWhatTheLastHourDealt)
{
    struct TCase {
        const char* what;
        std::vector<std::pair<int64_t, int>> hits; // milliseconds after the start, damage (healing a fifth of it)
        int64_t lengthMs;
        QString damage, damagePerHour, healingPerHour;
    };
    // Stretched to an hour, 320 in 32 seconds would read 36,000; expected is 320. In the second
    // case the first hit is 70 minutes and 5 seconds old at the end, so 300 + 20 of the 920 remain
    // per hour, and healing is 60 + 4.
    const TCase cases[] = {
        { "one hit in the first minute", { { 20'000, 320 } }, 32'000, "320", "320", "64" },
        { "three hits, the first over an hour old", { { 0, 600 }, { 20 * minuteMs, 300 }, { 70 * minuteMs, 20 } },
            70 * minuteMs + 5000, "920", "320", "64" },
    };
    auto widget = makeWidget();
    for (const TCase& testCase : cases) {
        session = std::make_shared<analysertest::TAnalyserSession>(clock);
        widget->setGameSession(session);
        for (const auto& [atMs, amount] : testCase.hits) {
            session->impact->addDamage(amount, 1, startMs + atMs);
            // The amounts are multiples of five, so the integer division loses nothing.
            session->impact->addHealing(amount / 5, startMs + atMs);
        }
        runSession(testCase.lengthMs);
        session->impact->update(startMs + testCase.lengthMs);
        EXPECT_EQ(widget->damageString(), testCase.damage) << testCase.what;
        EXPECT_EQ(widget->damagePerHourString(), testCase.damagePerHour) << testCase.what;
        EXPECT_EQ(widget->healingPerHourString(), testCase.healingPerHour) << testCase.what;
    }
}

TEST_F(HuntingSessionWidgetTest, LootedItemsAreListedCountFirst)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    appearances::TAppearanceType shard;
    shard.id = 4101;
    shard.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    const auto stack = [&](uint8_t count) {
        return cyclopedia::TGainWasteEntry(std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
                                               shard, count, appearances::TAnimationInfo {}),
            QStringLiteral("glimmer shard"));
    };
    QSignalSpy loot(widget.get(), &THuntingSessionWidgetController::lootedItemsChanged);
    session->gainWaste->addLootedItem(stack(2));
    // Count 2 fills %1 and the name %2 of huntinganalyser_item. No tick is needed: adding the item
    // announces the list at once.
    EXPECT_EQ(widget->lootedItems(), QStringList { "subentry_prefix huntinganalyser_item 2 glimmer shard %3 %2 %3" });
    EXPECT_EQ(loot.count(), 1);
}

TEST_F(HuntingSessionWidgetTest, TheBaseExperienceEntryFlipsTheStorageFlag)
{
    auto widget = makeWidget();
    widget->requestConfigurationContextMenu();
    EXPECT_TRUE(menuTexts().isEmpty()) << "no menu without a session";
    widget->setGameSession(session);
    QSignalSpy configuration(widget.get(), &THuntingSessionWidgetController::characterConfigurationChanged);
    QSignalSpy published(widget.get(), &THuntingSessionWidgetController::publishGameAction);
    // The flag starts off, so the first pass finds the entry unchecked and turns it on, and the
    // second finds it checked and turns it off. The menu is requested again in each pass and the
    // entry looked up anew.
    for (const bool expected : { true, false }) {
        widget->requestConfigurationContextMenu();
        EXPECT_EQ(menuTexts(),
            (QStringList { "huntinganalyser_reset_session %1 %2 %3", "-", "huntinganalyser_show_base_xp %1 %2 %3", "-",
                "huntinganalyser_copy_data %1 %2 %3", "huntinganalyser_save_data_to_file %1 %2 %3",
                "huntinganalyser_save_data_to_json %1 %2 %3" }));
        TContextMenuEntryItem* baseXp = menuEntry("huntinganalyser_show_base_xp %1 %2 %3");
        EXPECT_EQ(baseXp->isChecked(), !expected);
        emit baseXp->triggered();
        EXPECT_EQ(widget->showBaseXp(), expected);
    }
    EXPECT_EQ(configuration.count(), 2);
    widget->requestConfigurationContextMenu();
    emit menuEntry("huntinganalyser_reset_session %1 %2 %3")->triggered();
    // The spy has listened since before the loop, so one action in total means that the two flips
    // published nothing and the reset goes out as an action.
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(actionsOf(published)[0]->getType(), 252);
}

TEST_F(HuntingSessionWidgetTest, WithoutASessionEveryTextIsItsEmptyValue)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    hunt();
    QSignalSpy texts(widget.get(), &THuntingSessionWidgetController::gainOrWasteChanged);
    widget->setGameSession(nullptr);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_FALSE(widget->showBaseXp());
    EXPECT_EQ(widget->sessionLengthString(), "00:00h");
    // Totals fall back to 0, while the hourly figures and the session text become empty; a reader
    // of them has to expect both.
    for (const QString& zero : { widget->accumulatedXpString(), widget->baseAccumulatedXpString(), widget->gainString(),
             widget->wasteString(), widget->gainWasteSumString(), widget->damageString(), widget->healingString() })
        EXPECT_EQ(zero, "0");
    for (const QString& empty : { widget->xpPerHourString(), widget->baseXpPerHourString(),
             widget->damagePerHourString(), widget->healingPerHourString(), widget->sessionText() })
        EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(widget->gainWasteSum(), 0);
    EXPECT_TRUE(widget->lootedItems().isEmpty());
    EXPECT_TRUE(widget->killedMonsters().isEmpty());
    EXPECT_TRUE(widget->sessionJsonDocument().object().isEmpty());
}

TEST_F(HuntingSessionWidgetTest, TheSessionTextLine13StartsTheMonstersWithoutBaseExperience)
{
    auto widget = makeWidget();
    widget->setGameSession(session);
    hunt();
    // In the text the figures have one plain form, so the rate is formatted here with
    // formatDoubleFigure and not with the abbreviated variants the widget shows.
    const QString perHour
        = ::shared::formatDoubleFigure(session->progress->getExperienceTracker()->getExperiencePerHour(), false);
    const QStringList lines {
        "huntinganalyser_session_time 2023-11-14, 22:13:20 2023-11-14, 23:48:20 %3",
        "huntinganalyser_sessionlength %1 %2 %3: 01:35h",
        "huntinganalyser_xpgain %1 %2 %3: 12,345",
        "huntinganalyser_xp_per_hour %1 %2 %3: " + perHour,
        "huntinganalyser_gain %1 %2 %3: 0",
        "huntinganalyser_waste %1 %2 %3: 0",
        "huntinganalyser_gain_waste_sum %1 %2 %3: 0",
        "damage %1 %2 %3: 1,500",
        "huntinganalyser_dph %1 %2 %3: 900",
        "healing %1 %2 %3: 250",
        "huntinganalyser_hph %1 %2 %3: 150",
        "huntinganalyser_killed_monsters %1 %2 %3:",
        "subentry_prefix huntinganalyser_monster 1 Amber Wisp %3 %2 %3",
        "subentry_prefix huntinganalyser_monster 3 mossback rat %3 %2 %3",
        "huntinganalyser_looted_items %1 %2 %3:",
        "subentry_prefix huntinganalyser_no_loot %1 %2 %3 %2 %3",
    };
    EXPECT_EQ(widget->sessionText(), lines.join('\n')) << "no line feed after the last line";

    session->huntingSession->setShowBaseExperience(true);
    // Each of the two base lines goes before the line it belongs to, at index 2 and 4, and pushes
    // the monsters from index 12 to 14.
    const QStringList withBase = widget->sessionText().split('\n');
    ASSERT_EQ(withBase.size(), lines.size() + 2);
    EXPECT_EQ(withBase[2], "huntinganalyser_base_xpgain %1 %2 %3: 10,000");
    EXPECT_TRUE(withBase[4].startsWith("huntinganalyser_base_xp_per_hour %1 %2 %3: "));
    EXPECT_EQ(withBase[14], lines[12]) << "line 15";
}

TEST_F(HuntingSessionWidgetTest, SavesTheTextAndTheJsonIntoTheLogDirectoryAndConfirmsOnlyAWrite)
{
    testsupport::TTemporaryInstallation installation;
    const auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    auto widget = makeWidget(files);
    widget->setGameSession(session);
    hunt();
    input::TGenericGameActionHandler handler(nullptr, nullptr, nullptr, files);
    QSignalSpy published(widget.get(), &THuntingSessionWidgetController::publishGameAction);
    QSignalSpy confirmed(&handler, &input::TGenericGameActionHandler::publishGameAction);
    // Widget and handler share a thread, so the handler runs inside the save call and the files
    // exist as soon as it returns.
    QObject::connect(widget.get(), &THuntingSessionWidgetController::publishGameAction, &handler,
        &input::TGenericGameActionHandler::handleGameAction);

    widget->copySessionText();
    widget->saveSessionText();
    widget->saveSessionJson();
    const auto actions = actionsOf(published);
    ASSERT_EQ(actions.size(), 3u);
    const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTrustedTextToClipboard>(actions[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getText(), widget->sessionText());
    const auto text = std::dynamic_pointer_cast<input::TGameActionSaveTextToFile>(actions[1]);
    const auto json = std::dynamic_pointer_cast<input::TGameActionSaveJsonDocumentToFile>(actions[2]);
    ASSERT_TRUE(text && json);
    // The end of the session, 23:48:20, goes into the name as %1. The %1 left in this constant is
    // the test's own place for the extension, filled with txt or json.
    const QString name = "huntinganalyser_session_export_file_name 2023-11-14_234820 %1 %3";
    EXPECT_EQ(text->getFileName(), installation.path("log/" + name.arg("txt")));
    EXPECT_EQ(json->getFileName(), installation.path("log/" + name.arg("json")));
    EXPECT_EQ(installation.readFile("log/" + name.arg("txt")), widget->sessionText().toUtf8());

    QFile written(json->getFileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The JSON is read back from disk and compared with a newly built document, so writing and
    // parsing must lose nothing.
    const QJsonObject root = QJsonDocument::fromJson(written.readAll()).object();
    EXPECT_EQ(root, widget->sessionJsonDocument().object());
    const auto key = [](const char* id) { return qtTrId(id); };
    EXPECT_EQ(root.value(key("huntinganalyser_xpgain")), QJsonValue("12,345")) << "figures are strings";
    EXPECT_EQ(root.value(key("huntinganalyser_session_length")), QJsonValue("01:35h"));
    EXPECT_EQ(root.value(key("huntinganalyser_session_start")), QJsonValue("2023-11-14, 22:13:20"));
    EXPECT_FALSE(root.contains(key("huntinganalyser_base_xpgain")));
    EXPECT_EQ(root.value(key("huntinganalyser_killed_monsters")),
        QJsonValue(QJsonArray { QJsonObject { { key("name"), "Amber Wisp" }, { key("Count"), 1 } },
            QJsonObject { { key("name"), "mossback rat" }, { key("Count"), 3 } } }))
        << "counts are numbers";
    EXPECT_EQ(root.value(key("huntinganalyser_looted_items")), QJsonValue(QJsonArray {}));
    session->huntingSession->setShowBaseExperience(true);
    EXPECT_EQ(widget->sessionJsonDocument().object().value(key("huntinganalyser_base_xpgain")), QJsonValue("10,000"));

    const auto confirmations = actionsOf(confirmed);
    // Three actions went to the handler but two confirmations came back: copying the text is not
    // confirmed by it.
    ASSERT_EQ(confirmations.size(), 2u);
    for (size_t i = 0; i < confirmations.size(); ++i) {
        const auto message = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(confirmations[i]);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->getType(), 157);
        EXPECT_EQ(message->getText(),
            QString("huntinganalyser_session_saved %1 %2 %3").arg(i == 0 ? text->getFileName() : json->getFileName()));
    }

    // A file where the log directory should be: no confirmation, an error naming the reason, nothing thrown.
    ASSERT_TRUE(QDir(installation.path("log")).removeRecursively());
    // A plain file named log takes the directory's place, so no file can be created below it.
    installation.writeFile("log", "not a directory");
    published.clear();
    confirmed.clear();
    EXPECT_NO_THROW(widget->saveSessionText());
    EXPECT_NO_THROW(widget->saveSessionJson());
    // Wherever it fails, resolving the path or writing, the player reads why, and only that.
    std::vector<std::shared_ptr<input::TGameActionAddTextMessage>> messages;
    // An error may come from the widget, when the path cannot be resolved, or from the handler,
    // when writing fails. Both spies are searched, and the cast skips the save actions, which are
    // not messages.
    for (const QSignalSpy* spy : { &published, &confirmed })
        for (const auto& action : actionsOf(*spy))
            if (auto message = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(action))
                messages.push_back(message);
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& error : messages) {
        EXPECT_EQ(error->getColour(), input::errorTextColour);
        EXPECT_TRUE(error->getText().startsWith("file_save_failed ")) << error->getText().toStdString();
        EXPECT_TRUE(error->getText().contains(installation.path("log"))) << error->getText().toStdString();
    }
}

TEST(AnalyserDocuments, LoadWithoutWarnings)
{
    // The fixture base is used as a plain object here. It is declared first, so it outlives the
    // widgets in the inner block that use its window and engine.
    analysertest::TAnalyserFixtureBase fixture;
    testsupport::TIdTranslator translator;
    // Collecting starts before the first document loads, and the inner block ends before the
    // messages are read, so warnings during destruction count too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    {
        TAnalyticsSelectorWidgetController selector(fixture.window.contentItem(), &fixture.engine);
        THuntingSessionWidgetController hunting(nullptr, fixture.window.contentItem(), &fixture.engine);
        TPartyHuntWidgetController party(fixture.window.contentItem(), &fixture.engine);
        TImpactWidgetController impact(fixture.window.contentItem(), &fixture.engine);
        TDamageInputWidgetController damageInput(fixture.window.contentItem(), &fixture.engine);
        TLootAndWasteWidgetController loot(false, fixture.window.contentItem(), &fixture.engine);
        TLootAndWasteWidgetController waste(true, fixture.window.contentItem(), &fixture.engine);
        TLootTrackingWidgetController lootTracker(fixture.window.contentItem(), &fixture.engine);
        // The storages are filled before the widgets get the session, so lists have rows to show
        // and the QML for a row is exercised as well; empty lists would hide warnings in it.
        fixture.session->configuration->loadCharacterConfiguration(7);
        fixture.session->tracking->trackItem(analysertest::TAnalyserAppearances::firstType, false, true);
        fixture.session->impact->addDamage(300, 1, startMs);
        fixture.session->damageInput->addDamageTaken({ 120, 2, "<b>bog wisp</b>", startMs });
        fixture.session->damageInput->update(startMs + 1000);
        fixture.session->partyHunt->setPartyMembers({ { 7, {}, true, 10, 2, 0, 5, 1 } }, { { 7, "<b>Ilvana</b>" } });
        for (TSidebarWidgetControllerBase* widget : std::initializer_list<TSidebarWidgetControllerBase*> {
                 &selector, &hunting, &party, &impact, &damageInput, &loot, &waste, &lootTracker }) {
            ASSERT_NE(widget->widgetQuickItem(), nullptr);
            widget->setGameSession(fixture.session);
        }
        // A name from the server is shown as it is written, never as markup.
        const QList<QQuickItem*> names = dialogtest::findItems(party.widgetQuickItem(), "partyHuntMemberName");
        ASSERT_EQ(names.size(), 1);
        EXPECT_EQ(names[0]->property("text").toString(), "<b>Ilvana</b>");
        EXPECT_EQ(names[0]->property("textFormat").toInt(), 0) << "plain text";
        const QList<QQuickItem*> sources
            = dialogtest::findItems(damageInput.widgetQuickItem(), "damageInputSourceName");
        ASSERT_EQ(sources.size(), 1);
        // The name is checked as a prefix, so text after it in the same item is left open.
        EXPECT_TRUE(sources[0]->property("text").toString().startsWith("<b>bog wisp</b>"));
        EXPECT_EQ(sources[0]->property("textFormat").toInt(), 0) << "plain text";
    }
    // The test's engine has no image providers; the program's has. The resist icons are named by the damage types'
    // translated names, which the test's id translator does not give.
    const QStringList shown = warnings.messages().filter(
        QRegularExpression("^(?!.*(Invalid image provider|Cannot open: qrc:/images/monster-icon-damagetype_))"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

} // namespace huntingsessiontest
