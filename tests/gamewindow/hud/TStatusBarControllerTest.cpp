// The status bar: which rows the character's settings show, its place and style from those
// settings, the bars' fill, the skill rows' colours and the right-click menu that writes the settings.
#include "gamewindow/hud/TStatusBarController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "creatures/TCreature.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "game/TStatusbarStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/hud/PlayerStateList.h"
#include "gamewindow/hud/TStateQMLInfo.h"
#include "shared/ImageProviders.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"
#include "support/TTemporaryInstallation.h"

#include "../DialogTestSupport.h"
#include "HudTestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace config = quarn::config;
namespace cyclopedia = quarn::cyclopedia;
namespace game = quarn::game;
namespace gamewindow = quarn::gamewindow;

using gamewindow::TStatusBarController;
using TEntry = game::TSkillsWidgetEntryData;
using TStorage = game::TStatusbarStorage;

namespace {

// A session whose character settings live in a temporary installation.
class TStatusBarTestSession : public gamewindow::hudtest::THudTestSession {
public:
    // Hands the base class the spell and ability tables and builds a configuration manager rooted
    // at the installation path. Besides the file system helper the manager gets only progress and
    // storage; its other arguments are null. Both are the session's own objects, so a setting
    // written to storage by a test or through the menu is the one saved to disk. Members are
    // initialised in the order of their declaration, not of this list, so both have their objects
    // by the time the manager is made.
    TStatusBarTestSession(
        game::TSpellInfoStorage* spells, game::TPassiveAbilityInfoStorage* abilities, const QString& installationPath)
        : THudTestSession(spells, abilities)
        , manager(std::make_shared<config::TCharacterConfigurationManager>(
              std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
                  QDir(installationPath), std::make_shared<::shared::TFileSystemHelper>()),
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, progress, nullptr, nullptr, nullptr, nullptr,
              storage, nullptr, nullptr))
    {
    }
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return manager;
    }
    // Handed out as a weak pointer, so the creature lives only as long as the session or another
    // owner keeps it.
    std::weak_ptr<quarn::creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<quarn::dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override
    {
        return dailyReward;
    }

    std::shared_ptr<quarn::creatures::TCreature> player = quarn::creatures::TCreature::create();
    std::shared_ptr<quarn::dailyreward::TDailyRewardProtocolMessageHandler> dailyReward
        = std::make_shared<quarn::dailyreward::TDailyRewardProtocolMessageHandler>(
            std::make_shared<quarn::dailyreward::TDailyRewardStorage>(), nullptr, nullptr);
    // Declared before the manager, which is made with them.
    std::shared_ptr<TStorage> storage = std::make_shared<TStorage>();
    std::shared_ptr<cyclopedia::TProgressStorage> progress = std::make_shared<cyclopedia::TProgressStorage>();
    std::shared_ptr<config::TCharacterConfigurationManager> manager;
};

// The skill kinds behind the rows 1 to 8, in the bar's order.
const std::pair<TStorage::EShownValue, game::EPlayerEntryKind> skillRows[] = {
    { TStorage::SHOW_MAGIC_LEVEL, game::PLAYER_ENTRY_MAGIC_LEVEL },
    { TStorage::SHOW_AXE_FIGHTING, game::PLAYER_ENTRY_AXE_FIGHTING },
    { TStorage::SHOW_CLUB_FIGHTING, game::PLAYER_ENTRY_CLUB_FIGHTING },
    { TStorage::SHOW_DISTANCE_FIGHTING, game::PLAYER_ENTRY_DISTANCE_FIGHTING },
    { TStorage::SHOW_FIST_FIGHTING, game::PLAYER_ENTRY_FIST_FIGHTING },
    { TStorage::SHOW_SHIELDING, game::PLAYER_ENTRY_SHIELDING },
    { TStorage::SHOW_SWORD_FIGHTING, game::PLAYER_ENTRY_SWORD_FIGHTING },
    { TStorage::SHOW_FISHING, game::PLAYER_ENTRY_FISHING },
};

// Binds one bar to a session with a temporary installation and walks the settings both ways:
// show() writes rows into the storage for the bar to display, and choose() triggers a menu entry
// whose effect reaches the storage and, after a save, the file that savedSection() reads. Changes
// to player data need settle() before a signal or a row is checked; the storage's signal and the
// menu choices act at once. The context menu is reached through a process-wide instance.
class StatusBar : public ::testing::Test {
protected:
    StatusBar()
    {
        gamewindow::TContextMenuController::instance() = menu;
        // Gives each of the eight skills a record, so a row switched on by a test has a value to
        // read. The first number is the value, the third the base its colour is compared with, the
        // fourth the progress in percent.
        for (const auto& [flag, kind] : skillRows)
            session->playerData->setSkill(kind, { 20, 20, 20, 50 });
    }
    ~StatusBar() override { gamewindow::TContextMenuController::instance().reset(); }

    static void settle() { QCoreApplication::processEvents(); }

    // Shows exactly these rows, as the player's menu would.
    void show(std::initializer_list<TStorage::EShownValue> flags)
    {
        // Clears every flag first, so rows left on by default or by an earlier case do not stay.
        for (int flag = 0; flag < TStorage::SHOWN_VALUE_COUNT; ++flag)
            session->storage->setShown(static_cast<TStorage::EShownValue>(flag), false);
        for (TStorage::EShownValue flag : flags)
            session->storage->setShown(flag, true);
        // Emitted by hand once the last flag is set, so the bar reads the finished selection and
        // not one of the steps on the way.
        emit session->storage->configurationChangedFromUserInput();
    }

    static game::EPlayerEntryKind kindOf(QObject* row) { return qobject_cast<TEntry*>(row)->getEntryKind(); }

    std::vector<game::EPlayerEntryKind> listedKinds() const
    {
        std::vector<game::EPlayerEntryKind> kinds;
        for (QObject* row : bar.skillList())
            kinds.push_back(kindOf(row));
        return kinds;
    }

    // Separators are written as "-", so the tests can compare the grouping of the menu as well as
    // its entries.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* object : menu->getEntries()) {
            const auto* entry = qobject_cast<gamewindow::TContextMenuEntryItem*>(object);
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->getText().section(' ', 0, 0));
        }
        return texts;
    }

    // Needs a menu built by requestContextMenu() beforehand. It stops at the first match, so the
    // loop does not go on over the entries after the chosen one has run its handler; a text that
    // is not on offer fails the test without ending it.
    void choose(const QString& text)
    {
        for (QObject* object : menu->getEntries()) {
            auto* entry = qobject_cast<gamewindow::TContextMenuEntryItem*>(object);
            if (!entry->isSeparator() && entry->getText().section(' ', 0, 0) == text) {
                emit entry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    // Character 7 is read from characterdata/7/statusBarData.json, so the configuration has to be
    // saved first. Text that is not valid JSON gives an empty object, whose values read as empty
    // strings or false.
    QJsonObject savedSection(uint32_t character) const
    {
        return QJsonDocument::fromJson(
            installation.readFile(QStringLiteral("characterdata/%1/statusBarData.json").arg(character)))
            .object();
    }

    quarn::testsupport::TIdTranslator translator;
    quarn::testsupport::TTemporaryInstallation installation;
    QQmlEngine engine;
    QQuickWindow window;
    quarn::dialogtest::TEventFilterManagerFixture filters;
    std::shared_ptr<gamewindow::TContextMenuController> menu
        = std::make_shared<gamewindow::TContextMenuController>(&engine, window.contentItem(), filters.manager);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    gamewindow::hudtest::THudTables tables;
    std::shared_ptr<TStatusBarTestSession> session
        = std::make_shared<TStatusBarTestSession>(&tables.spells, &tables.abilities, installation.basePath());
    // Declared last and so destroyed first, while the options, the session and the menu still
    // exist.
    TStatusBarController bar { options };
};

TEST_F(StatusBar, AnOddNumberOfSkillsLeavesTheLastOneAlone)
{
    bar.setGameSession(session);
    struct TCase {
        const char* name;
        std::initializer_list<TStorage::EShownValue> flags;
        std::vector<game::EPlayerEntryKind> listed;
        game::EPlayerEntryKind remaining;
    };
    using game::EPlayerEntryKind;
    // Experience has a row of its own and is never the skill left over, so its kind can stand for
    // no remaining skill.
    const EPlayerEntryKind none = game::PLAYER_ENTRY_EXPERIENCE;
    // Skills are listed in the bar's order, not in the order of the flags, and the list takes them
    // in pairs. With shielding, magic level and club fighting the order becomes magic level, club
    // fighting, shielding: the first two are listed and shielding remains. One skill leaves an
    // empty list and one remaining; four leave none over.
    const TCase cases[] = {
        { "nothing", {}, {}, none },
        { "one", { TStorage::SHOW_FISHING }, {}, game::PLAYER_ENTRY_FISHING },
        { "three", { TStorage::SHOW_SHIELDING, TStorage::SHOW_MAGIC_LEVEL, TStorage::SHOW_CLUB_FIGHTING },
            { game::PLAYER_ENTRY_MAGIC_LEVEL, game::PLAYER_ENTRY_CLUB_FIGHTING }, game::PLAYER_ENTRY_SHIELDING },
        { "four",
            { TStorage::SHOW_SHIELDING, TStorage::SHOW_MAGIC_LEVEL, TStorage::SHOW_CLUB_FIGHTING,
                TStorage::SHOW_FISHING },
            { game::PLAYER_ENTRY_MAGIC_LEVEL, game::PLAYER_ENTRY_CLUB_FIGHTING, game::PLAYER_ENTRY_SHIELDING,
                game::PLAYER_ENTRY_FISHING },
            none },
    };
    for (const TCase& testCase : cases) {
        QSignalSpy changed(&bar, &TStatusBarController::skillsChanged);
        show(testCase.flags);
        EXPECT_GE(changed.count(), 1) << testCase.name;
        EXPECT_EQ(listedKinds(), testCase.listed) << testCase.name;
        if (testCase.remaining == none) {
            EXPECT_EQ(bar.remainingSkill(), nullptr) << testCase.name;
        } else {
            ASSERT_NE(bar.remainingSkill(), nullptr) << testCase.name;
            EXPECT_EQ(kindOf(bar.remainingSkill()), testCase.remaining) << testCase.name;
        }
        EXPECT_EQ(bar.xpSkill(), nullptr) << testCase.name;
    }
}

// Player data that holds no skill records until told so, as a source of another character may.
class TPlayerDataWithoutSkills : public game::TPlayerData {
public:
    // Throws while skillsKnown is false, so the bar has to cope with the exception when it reads a
    // row; afterwards the base class answers.
    game::TSkillValue getSkill(game::EPlayerEntryKind kind) const override
    {
        if (!skillsKnown)
            throw std::out_of_range("invalid map<K, T> key");
        return TPlayerData::getSkill(kind);
    }
    bool skillsKnown = false;
};

TEST_F(StatusBar, ASkillThePlayerDataLacksShowsAnEmptyRow)
{
    auto playerData = std::make_shared<TPlayerDataWithoutSkills>();
    // Replaced before the bar gets the session, so the bar follows this object. The records set by
    // the fixture went to the old one.
    session->playerData = playerData;
    bar.setGameSession(session);
    show({ TStorage::SHOW_SHIELDING, TStorage::SHOW_SWORD_FIGHTING });
    ASSERT_EQ(bar.skillList().size(), 2);
    const auto* row = qobject_cast<TEntry*>(bar.skillList().front());
    EXPECT_TRUE(row->getValueString().isEmpty());
    EXPECT_EQ(row->getProgressBarValue(), 0);
    EXPECT_EQ(row->getValueStringColor(), TEntry::DEFAULT);
    EXPECT_EQ(row->getProgressBarColor(), QColor(192, 0, 0));

    // Once the skill arrives, the row shows it.
    playerData->skillsKnown = true;
    // The flag comes before this call because the row reads the skill again once the change is
    // announced. Value 31 is above its base of 30, which makes it positive, and 25 percent gives a
    // progress of 0.25.
    session->playerData->setSkill(game::PLAYER_ENTRY_SHIELDING, { 31, 30, 30, 25 });
    settle();
    EXPECT_EQ(row->getValueString(), "31");
    EXPECT_DOUBLE_EQ(row->getProgressBarValue(), 0.25);
    EXPECT_EQ(row->getValueStringColor(), TEntry::MODIFIER_POSITIVE);
}

TEST_F(StatusBar, AFreshCharacterGetsTheTopWhenTheBarIsOn)
{
    options->setBoolOption(config::EClientOption::StatusBarEnabled, true);
    // Attached before the character is loaded, so the change of place reaches the bar as a signal
    // that the spy can count.
    bar.setGameSession(session);
    QSignalSpy anchor(&bar, &TStatusBarController::dialogAnchorChanged);
    // The temporary installation holds no settings for character 7, which makes it a fresh one.
    session->manager->onPlayerCreatureLoaded(7);
    EXPECT_EQ(bar.dialogAnchor(), TStatusBarController::Top);
    EXPECT_GE(anchor.count(), 1);
    // The default place is written to the storage and not just shown, which is why the save below
    // contains it.
    EXPECT_EQ(session->storage->getPosition(), TStorage::POSITION_TOP);
    EXPECT_NE(bar.xpSkill(), nullptr);
    EXPECT_TRUE(bar.skillList().isEmpty());
    EXPECT_EQ(bar.remainingSkill(), nullptr);

    session->manager->saveCharacterConfiguration();
    EXPECT_EQ(savedSection(7).value("position").toString(), "top");

    // With the bar switched off for the account, a character without a place keeps none.
    options->setBoolOption(config::EClientOption::StatusBarEnabled, false);
    // Without a place, as a fresh character is, but now with the option off: the bar must neither
    // show itself nor write a place.
    session->storage->setPosition(TStorage::POSITION_OFF);
    emit session->storage->configurationChangedFromUserInput();
    EXPECT_EQ(bar.dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(session->storage->getPosition(), TStorage::POSITION_OFF);
}

TEST_F(StatusBar, TheExperienceRowShowsLevelAndExperience)
{
    session->playerData->setLevel(9);
    session->playerData->setExperience(8000);
    session->playerData->setLevelPercent(40);
    settle();
    bar.setGameSession(session);
    show({ TStorage::SHOW_EXPERIENCE });
    const auto* experience = qobject_cast<TEntry*>(bar.xpSkill());
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->getValueString(), "8,000");
    EXPECT_EQ(experience->getAdditionalValueString(), "9");
    EXPECT_DOUBLE_EQ(experience->getProgressBarValue(), 0.4);
    // The next level begins at 9,300 points, so 8,000 leaves 1,300 to go. With no gain recorded
    // the text without a rate is used.
    EXPECT_TRUE(experience->getTooltip().startsWith("exp_to_levelup_tooltip 1,300")) << "nothing gained yet";

    // The character's experience tracker gives the gain per hour and the time to the next level.
    session->progress->onExperienceGained(400, 500, ::shared::TMilliseconds(1000));
    session->progress->update(2000);
    // Read from the tracker instead of written as a number, so the test depends on the text and
    // not on how the rate is worked out.
    const auto perHour = static_cast<int64_t>(session->progress->getExperienceTracker()->getExperiencePerHour());
    ASSERT_GT(perHour, 0);
    // One more point leaves 1,299 and gives the row a change to refresh on.
    session->playerData->setExperience(8001);
    settle();
    // The space after the rate closes the number, so a longer one starting with the same digits
    // does not match. What follows, the time to the next level, is left unchecked.
    EXPECT_TRUE(experience->getTooltip().startsWith(
        "exp_to_levelup_progress_tooltip 1,299 " + ::shared::formatInt64WithEnglishLocale(perHour) + " "));

    session->playerData->setExperience(1'234'567);
    session->playerData->setLevel(45);
    settle();
    EXPECT_EQ(experience->getValueString(), "1,234,567");
    EXPECT_EQ(experience->getAdditionalValueString(), "45");
}

// The bar shows the character's states as the inventory panel does: each state, the resting area, the
// player-killer mark and hunger as an icon with its hover text, in the row's order, and QML hears of each change.
TEST_F(StatusBar, TheCharactersStatesShowAsIconsInTheRowsOrder)
{
    using TIcon = std::pair<QString, QString>;
    const auto state = [](int number) {
        return TIcon { quarn::shared::getPlayerStateFlagUrl(number), gamewindow::getPlayerStateTooltip(number) };
    };
    const TIcon hungry = state(29);
    const TIcon playerKiller { quarn::shared::getImagestripUrl("playerstate-playerkiller-flags", 3),
        qtTrId("playerstatus_pkflag_playerkiller") };
    const TIcon restingWithBonus { quarn::shared::getPlayerStateFlagUrl(28), "Rested: more experience" };
    const TIcon resting { quarn::shared::getPlayerStateFlagUrl(27), "" };
    const auto icons = [this] {
        std::vector<TIcon> shown;
        for (QObject* object : bar.playerStates()) {
            const auto* record = qobject_cast<gamewindow::TStateQMLInfo*>(object);
            // A lambda that returns a value cannot hold an ASSERT, so a failed cast is reported by
            // EXPECT and then skipped by the if.
            EXPECT_NE(record, nullptr);
            if (record)
                shown.emplace_back(record->imageSource(), record->tooltip());
        }
        return shown;
    };

    // Food keeps the hunger icon away: with 600 seconds it is absent, with 0 it shows.
    session->playerData->setFoodTime(game::TPlayerSeconds(600));
    settle();
    EXPECT_TRUE(bar.playerStates().isEmpty()) << "no session";
    bar.setGameSession(session);
    QSignalSpy changed(&bar, &TStatusBarController::playerStatesChanged);
    struct TCase {
        const char* what;
        std::vector<int32_t> states;
        int foodSeconds;
        bool inRestingArea;
        bool restingBonus;
        uint8_t playerKillerMark;
        std::vector<TIcon> expected;
    };
    // Each case sets every input again, so nothing carries over from the case before. States 1 and
    // 0 come out as 0 and 1, because the bar sorts by its own order. In { 7, 13, 19, 1 } state 7
    // is dropped beside 13, and the rest show as 1, 19, 13. The player-killer mark and hunger
    // follow the numbered states, hunger last.
    const TCase cases[] = {
        { "well fed, nothing else", {}, 600, false, false, 0, {} },
        { "burning and poisoned", { 1, 0 }, 600, false, false, 0, { state(0), state(1) } },
        { "hungry", { 1, 0 }, 0, false, false, 0, { state(0), state(1), hungry } },
        // Rooted comes right after the elements; a blocked protection zone hides the fighting state.
        { "fighting in a blocked zone", { 7, 13, 19, 1 }, 0, false, false, 0,
            { state(1), state(19), state(13), hungry } },
        { "a player killer", { 7, 13, 19, 1 }, 0, false, false, 4,
            { state(1), state(19), state(13), playerKiller, hungry } },
        // The resting area sorts where the protection zone would.
        { "resting with the bonus", { 13, 1 }, 0, true, true, 4,
            { state(1), state(13), restingWithBonus, playerKiller, hungry } },
        { "resting without", { 6 }, 600, true, false, 0, { state(6), resting } },
        { "all cleared", {}, 600, false, false, 0, {} },
    };
    // Starts empty like the bar itself, so the first case, which expects no icons, asks for no
    // signal.
    std::vector<TIcon> shownBefore;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        const int before = changed.count();
        session->playerData->setPlayerStates(testCase.states);
        session->playerData->setFoodTime(game::TPlayerSeconds(testCase.foodSeconds));
        session->player->setPlayerKillerMark(testCase.playerKillerMark);
        // All three fields are sent in each case, so the message with false values also clears the
        // resting icon of an earlier case.
        quarn::protobuf::protocol::GameserverMessageRestingAreaState restingArea;
        restingArea.set_is_in_resting_area(testCase.inRestingArea);
        restingArea.set_is_resting_bonus_active(testCase.restingBonus);
        restingArea.set_resting_bonus_text(testCase.restingBonus ? "Rested: more experience" : "");
        session->dailyReward->handleRestingAreaStateMessage(restingArea);
        settle();
        EXPECT_EQ(icons(), testCase.expected);
        // A signal is required only when the list differs from the last one; further signals are
        // allowed.
        if (testCase.expected != shownBefore) {
            EXPECT_GT(changed.count(), before) << "QML reads the list anew";
        }
        shownBefore = testCase.expected;
    }

    // A new session's character starts from its own states.
    session->playerData->setPlayerStates({ 2 });
    settle();
    auto next = std::make_shared<TStatusBarTestSession>(&tables.spells, &tables.abilities, installation.basePath());
    next->playerData->setFoodTime(game::TPlayerSeconds(600));
    next->playerData->setPlayerStates({ 9 });
    settle();
    bar.setGameSession(next);
    EXPECT_EQ(icons(), std::vector<TIcon> { state(9) });
    // The fixture keeps the old session alive, so this change is still announced; the bar passes
    // only if it stopped listening.
    session->playerData->setPlayerStates({ 3 });
    settle();
    EXPECT_EQ(icons(), std::vector<TIcon> { state(9) }) << "the old session's character no longer counts";
}

TEST_F(StatusBar, BarsAreFilledWithinTheirLength)
{
    EXPECT_EQ(bar.hitpointsPercent(), 0.0F) << "no session";
    bar.setGameSession(session);
    struct TCase {
        uint32_t current;
        uint32_t maximum;
        float ratio;
    };
    // Expected fill: 50 / 200 is 0.25, a maximum of 0 counts as empty, 300 / 200 would be 1.5 and
    // stops at 1.0, and 0 / 90 is 0.
    const TCase cases[] = { { 50, 200, 0.25F }, { 10, 0, 0.0F }, { 300, 200, 1.0F }, { 0, 90, 0.0F } };
    for (const TCase& testCase : cases) {
        session->playerData->setHitPoints(testCase.current);
        session->playerData->setMaxHitPoints(testCase.maximum);
        session->playerData->setMana(testCase.current);
        session->playerData->setMaxMana(testCase.maximum);
        session->playerData->setManaShield(testCase.current);
        session->playerData->setMaxManaShield(testCase.maximum);
        // No settle() is needed, as these getters read the player data when called and do not wait
        // for its signals.
        EXPECT_FLOAT_EQ(bar.hitpointsPercent(), testCase.ratio) << testCase.current << "/" << testCase.maximum;
        EXPECT_FLOAT_EQ(bar.manaPercent(), testCase.ratio);
        EXPECT_FLOAT_EQ(bar.manaShieldPercent(), testCase.ratio);
        EXPECT_EQ(bar.currentHitpoints(), static_cast<int>(testCase.current));
        EXPECT_EQ(bar.maxMana(), static_cast<int>(testCase.maximum));
    }
}

TEST_F(StatusBar, SkillColoursCompareWithTheLoyaltyBase)
{
    bar.setGameSession(session);
    show({ TStorage::SHOW_SHIELDING });
    // A single skill is an odd one, so it is the remaining skill and not in the list. The pointer
    // is taken once, as the row object stays the same while its values change.
    const auto* row = qobject_cast<TEntry*>(bar.remainingSkill());
    ASSERT_NE(row, nullptr);
    struct TCase {
        game::TSkillValue skill;
        TEntry::EValueColorType colour;
    };
    // The base is the third number, 38, not the second, 35: a value of 38 counts as unchanged
    // although it is above 35. 40 is positive and 30 negative. 0 has a colour of its own, although
    // it is below the base too.
    const TCase cases[] = {
        { { 40, 35, 38, 0 }, TEntry::MODIFIER_POSITIVE },
        { { 38, 35, 38, 0 }, TEntry::DEFAULT },
        { { 30, 35, 38, 0 }, TEntry::MODIFIER_NEGATIVE },
        { { 0, 35, 38, 0 }, TEntry::MODIFIER_ZERO },
    };
    for (const TCase& testCase : cases) {
        session->playerData->setSkill(game::PLAYER_ENTRY_SHIELDING, testCase.skill);
        settle();
        EXPECT_EQ(row->getValueStringColor(), testCase.colour) << testCase.skill.value;
        EXPECT_EQ(row->getProgressBarColor(), QColor(0, 192, 0));
    }
}

TEST_F(StatusBar, TheMenuOffersOtherPlacesAndWritesTheChoice)
{
    bar.requestContextMenu();
    EXPECT_TRUE(menuTexts().isEmpty()) << "no menu without a session";

    // Loading comes first, since it may set the place; the top is then fixed by hand for the bar
    // to pick up when the session is attached.
    session->manager->onPlayerCreatureLoaded(7);
    session->storage->setPosition(TStorage::POSITION_TOP);
    bar.setGameSession(session);
    ASSERT_EQ(bar.dialogAnchor(), TStatusBarController::Top);
    bar.requestContextMenu();
    const QStringList offered = menuTexts();
    EXPECT_FALSE(offered.contains("statusbar_position_top"));
    EXPECT_FALSE(offered.contains("statusbar_style_default"));
    EXPECT_EQ(offered.mid(0, 4),
        (QStringList { "statusbar_position_left", "statusbar_position_right", "statusbar_position_bottom", "-" }));
    // Three other places, three other styles, nine row switches and two closing entries, with a
    // separator between the groups: 20 in all. The current place and style are left out of the
    // offer.
    EXPECT_EQ(offered.size(), 3 + 1 + 3 + 1 + 9 + 1 + 2);

    choose("statusbar_position_left");
    EXPECT_EQ(bar.dialogAnchor(), TStatusBarController::Left);
    bar.requestContextMenu();
    EXPECT_FALSE(menuTexts().contains("statusbar_position_left"));
    EXPECT_TRUE(menuTexts().contains("statusbar_position_top"));
    choose("statusbar_style_large");
    EXPECT_EQ(bar.dialogStyle(), TStatusBarController::Large);
    bar.requestContextMenu();
    choose("statusbar_show_fishing");
    ASSERT_NE(bar.remainingSkill(), nullptr);
    EXPECT_EQ(kindOf(bar.remainingSkill()), game::PLAYER_ENTRY_FISHING);

    session->manager->saveCharacterConfiguration();
    const QJsonObject saved = savedSection(7);
    EXPECT_EQ(saved.value("position").toString(), "left");
    EXPECT_EQ(saved.value("style").toString(), "large");
    EXPECT_TRUE(saved.value("showFishing").toBool());

    // The end of the session takes the bar away and empties it.
    bar.setGameSession(nullptr);
    EXPECT_EQ(bar.dialogAnchor(), TStatusBarController::Invalid);
    EXPECT_EQ(bar.dialogStyle(), TStatusBarController::Large) << "the style is kept";
    EXPECT_EQ(bar.xpSkill(), nullptr);
    EXPECT_EQ(bar.remainingSkill(), nullptr);
    EXPECT_TRUE(bar.skillList().isEmpty());
}

TEST_F(StatusBar, EachPlaceLoadsItsBarWithTheRows)
{
    quarn::client::registerQmlComponentTypes();
    quarn::shared::registerImageProviders(&engine);
    session->playerData->setHitPoints(50);
    session->playerData->setMaxHitPoints(200);
    bar.setGameSession(session);
    // Of the three skills axe fighting and shielding form the pair and fishing is left over; with
    // experience this makes the four rows counted below.
    show({ TStorage::SHOW_EXPERIENCE, TStorage::SHOW_SHIELDING, TStorage::SHOW_FISHING, TStorage::SHOW_AXE_FIGHTING });
    // The rows and columns are laid out when the window is drawn.
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    for (const char* document : { "StatusBar.qml", "StatusBarLeft.qml", "StatusBarRight.qml" }) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/") + document));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(item, nullptr) << document << component.errorString().toStdString();
        item->setProperty("statusController", QVariant::fromValue<QObject*>(&bar));
        item->setParentItem(window.contentItem());
        window.update();
        // Gives the window time to draw a frame, without which the positions and sizes below may
        // still be unset.
        QTest::qWait(50);
        const QList<QQuickItem*> hitpoints = quarn::dialogtest::findItems(item.get(), "statusBarHitpoints");
        ASSERT_EQ(hitpoints.size(), 1) << document;
        EXPECT_DOUBLE_EQ(hitpoints[0]->property("percent").toDouble(), 0.25) << document;
        // The experience row, two skills and the one left over.
        const QList<QQuickItem*> rows = quarn::dialogtest::findItems(item.get(), "statusBarSkillRow");
        EXPECT_EQ(rows.size(), 4) << document;
        // Each row's figures (the level and experience, a skill's value) stand clear of its progress strip's fill.
        for (QQuickItem* row : rows) {
            QQuickItem* value = quarn::dialogtest::findItems(row, "statusBarSkillValue").value(0);
            QQuickItem* progress = quarn::dialogtest::findItems(row, "statusBarSkillProgress").value(0);
            ASSERT_TRUE(value && progress) << document;
            // Both rectangles are brought into the row's coordinates, as positions within
            // different parents cannot be compared.
            const QRectF valueRect = value->mapRectToItem(row, QRectF(0, 0, value->width(), value->height()));
            const QRectF progressRect
                = progress->mapRectToItem(row, QRectF(0, 0, progress->width(), progress->height()));
            EXPECT_FALSE(valueRect.intersects(progressRect))
                << document << " " << value->property("text").toString().toStdString();
            EXPECT_GE(valueRect.top(), 0) << document;
            // Without a width the check for overlap would mean nothing, because a QRectF of zero
            // width intersects no other.
            EXPECT_GT(progressRect.width(), 0) << document;
        }
        EXPECT_GT(item->implicitWidth(), 0) << document;
        // Along an edge the parts stand side by side; at the sides one above the other.
        const bool vertical = item->property("vertical").toBool();
        // The QByteArray makes this a comparison of the names; two char pointers would be compared
        // by address. Of the three documents only StatusBar.qml is horizontal.
        EXPECT_EQ(vertical, QByteArray(document) != "StatusBar.qml") << document;
        const QList<QQuickItem*> mana = quarn::dialogtest::findItems(item.get(), "statusBarMana");
        ASSERT_EQ(mana.size(), 1) << document;
        const QPointF hitpointsAt = hitpoints[0]->mapToItem(item.get(), QPointF());
        const QPointF manaAt = mana[0]->mapToItem(item.get(), QPointF());
        if (vertical) {
            EXPECT_EQ(manaAt.x(), hitpointsAt.x()) << document;
            EXPECT_GE(manaAt.y(), hitpointsAt.y() + hitpoints[0]->height()) << document;
        } else {
            EXPECT_EQ(manaAt.y(), hitpointsAt.y()) << document;
            EXPECT_GE(manaAt.x(), hitpointsAt.x() + hitpoints[0]->width()) << document;
        }
    }
}

TEST_F(StatusBar, TheStoreButtonOpensTheBoostCategory)
{
    std::vector<std::shared_ptr<quarn::input::IGameAction>> published;
    QObject::connect(&bar, &TStatusBarController::publishGameAction,
        [&published](std::shared_ptr<quarn::input::IGameAction> action) { published.push_back(action); });
    // Called without a session, on which publishing the action does not depend.
    bar.onClickedOpenStoreXPBoost();
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0]->getType(), 223);
}

} // namespace
