/*
 * Tests the client options from their defaults through loading, limits, change signals and hotkey
 * sets to saving. Tests with a file place JSON in a temporary installation and construct
 * TClientOptions over it, as the constructor does the loading; saveToJsonFile writes the same
 * path, and a second instance can read it back. Other tests use an object without a file system
 * and watch only values and signals. Several cover failure: an unreadable file must survive, and a
 * save that fails must not damage the last good one.
 */
#include "config/TClientOptions.h"
#include "config/ClientOptionCatalogue.h"
#include "config/DefaultHotkeySets.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/FileSizeLimit.h"
#include "support/TTemporaryInstallation.h"
#include "TUnmovableFileSystemHelper.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

using namespace quarn::config;
using quarn::testsupport::TTemporaryInstallation;

namespace {

const QString optionsFile = QStringLiteral("conf/clientoptions.json");

// Keeps only the directory. Each test creates its own options, so two instances made one after the
// other see the same file, as two runs of the client would.
class TClientOptionsTest : public ::testing::Test {
protected:
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystem()
    {
        return std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(m_installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    }
    // The file has to be written before the object is constructed, because loading happens in the
    // constructor.
    std::unique_ptr<TClientOptions> loadFile(const QByteArray& text)
    {
        m_installation.writeFile(optionsFile, text);
        return std::make_unique<TClientOptions>(fileSystem());
    }
    QJsonObject savedDocument() const { return QJsonDocument::fromJson(m_installation.readFile(optionsFile)).object(); }

    TTemporaryInstallation m_installation;
};

TEST_F(TClientOptionsTest, AMissingFileGivesTheDefaultsAndTheVocationHotkeySets)
{
    const TClientOptions options(fileSystem());
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_TRUE(options.hasSameOptionValues(getDefaultClientOptions()));
    const THotkeyOptions hotkeys = options.getHotkeyOptions();
    // With no file there are no sets to read, so the four vocation sets are supplied. Compare the
    // sets read from a file, which are not joined by these.
    EXPECT_EQ(hotkeys.setNames(), (std::set<QString> { druidSetName, knightSetName, paladinSetName, sorcererSetName }));
    EXPECT_EQ(hotkeys.currentHotkeySetName, knightSetName);
    std::vector<int> allButtons(25);
    // Fills the list with 0 to 24: by default every button is enabled, in numeric order.
    std::iota(allButtons.begin(), allButtons.end(), 0);
    EXPECT_EQ(options.getButtonBarOptions().enabledButtons, allButtons);
    EXPECT_TRUE(options.getButtonBarOptions().disabledButtons.empty());
    EXPECT_EQ(options.getSurveyInvitationOptions(), (TSurveyInvitationOptions { 0, 2 }));
    EXPECT_EQ(options.getControlScheme(), EControlScheme::LeftSmartClick);
}

TEST_F(TClientOptionsTest, SettingTheStoredValueEmitsNothingAndTenChangesGiveOneAreaSignal)
{
    TClientOptions options;
    QSignalSpy changed(&options, &TClientOptions::optionChanged);
    QSignalSpy sound(&options, &TClientOptions::soundOptionsChanged);
    // 50 and true are the defaults of these two options, so both calls set what is already stored.
    options.setIntOption(EClientOption::SoundMusicVolume, 50);
    options.setBoolOption(EClientOption::SoundVipEnabled, true);
    // The area signal is delivered through the event loop. Without this call a wrongly queued
    // signal would still be waiting and the zero below would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(sound.count(), 0);

    for (int volume = 1; volume <= 10; ++volume)
        options.setIntOption(EClientOption::SoundMusicVolume, volume);
    // optionChanged is emitted at once for each of the ten values, while the area signal waits for
    // the event loop and is then sent once for all of them.
    EXPECT_EQ(changed.count(), 10);
    EXPECT_EQ(sound.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.count(), 1);
}

TEST_F(TClientOptionsTest, AskingAnOptionWithTheWrongTypeThrows)
{
    TClientOptions options;
    // Written as try and catch because the exception's text is compared as well as its type.
    try {
        options.getIntOption(EClientOption::VSyncEnabled);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid unordered_map<K, T> key");
    }
    // Setters check the type too: the frame rate limit is an integer option.
    EXPECT_THROW(options.setFloatOption(EClientOption::FrameRateLimit, 1.0f), std::out_of_range);
}

TEST_F(TClientOptionsTest, ValuesReadFromAFileAreKeptWithinTheirLimits)
{
    struct TCase {
        const char* key;
        // A double carries both integer and float options, so one table serves both.
        double fileValue;
        EClientOption id;
        double expected;
    };
    const TCase cases[] = {
        { "frameRateLimit", 5, EClientOption::FrameRateLimit, 10 },
        { "frameRateLimit", 500, EClientOption::FrameRateLimit, 200 },
        { "mapWindowHeight", 100, EClientOption::MapWindowHeight, 176 },
        { "playerHudArcOpacity", 0.1, EClientOption::PlayerHudArcOpacity, 0.2 },
        { "playerHudArcOpacity", 3, EClientOption::PlayerHudArcOpacity, 1 },
        { "playerHudArcHeight", 0.05, EClientOption::PlayerHudArcHeight, 0.1 },
        { "lightAmbientLevel", 2, EClientOption::LightAmbientLevel, 1 },
        { "keyboardDelayMs", -40, EClientOption::KeyboardDelayMs, 0 },
        // A hand-edited scheme row outside the lists falls back to the default row.
        { "controlSchemeIndex", 7, EClientOption::ControlSchemeIndex, 2 },
        { "lootSchemeIndex", 3, EClientOption::LootSchemeIndex, 0 },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        // Version 6 is the version the options themselves save, so the document takes the ordinary
        // path.
        const QJsonObject document { { "clientOptionsVersion", 6 },
            { "options", QJsonObject { { testCase.key, testCase.fileValue } } } };
        const auto options = loadFile(QJsonDocument(document).toJson());
        EXPECT_FALSE(options->hasLoadingFailed());
        // Asking with the wrong type throws, so the definition table decides which getter to call.
        // The table is indexed by the enum's number and has to keep the same order.
        const bool isInt = clientOptionDefinitions[static_cast<int>(testCase.id)].type == EClientOptionType::Int;
        const double value = isInt ? options->getIntOption(testCase.id) : options->getFloatOption(testCase.id);
        // Compares as floats: 0.2 stored as a float and widened to double is not equal to the
        // double 0.2.
        EXPECT_FLOAT_EQ(value, testCase.expected);
    }
}

TEST_F(TClientOptionsTest, WindowValuesBeyondAnyScreenTakeTheirDefault)
{
    const auto options = loadFile(R"({"clientOptionsVersion": 1e10, "clientWindowOptions": {
        "clientWindowPositionX": 2147483647, "clientWindowPositionY": -30,
        "clientWindowWidth": 800, "clientWindowHeight": 1e300}})");
    EXPECT_FALSE(options->hasLoadingFailed());
    // Each number is judged by itself. The position 2147483647 and the height 1e300 become 0,
    // while -30 and 800 stay, since a window may lie partly outside the screen. The version 1e10,
    // too large for an int, does not make loading fail either.
    EXPECT_EQ(options->getClientWindowOptions().geometry, QRect(0, -30, 800, 0));
}

TEST_F(TClientOptionsTest, SchemeRowsOutsideTheListsReadAsTheDefaultSchemes)
{
    const auto options = loadFile(R"({"clientOptionsVersion": 6,
        "options": {"controlSchemeIndex": 3, "lootSchemeIndex": 99}})");
    // The table test above gives row 2 for a bad control scheme and row 0 for a bad loot scheme;
    // here the same fallback is seen through the enum getters.
    EXPECT_EQ(options->getControlScheme(), EControlScheme::LeftSmartClick);
    EXPECT_EQ(options->getLootScheme(), ELootScheme::RightClick);
}

TEST_F(TClientOptionsTest, KeysDifferingInCaseAreIgnoredAndNewerVersionsAreReadUnmigrated)
{
    const auto options = loadFile(R"({"clientOptionsVersion": 9,
        "options": {"VSyncEnabled": false, "quickLogin": false, "actionBarShowRight": false}})");
    // The stored key starts with a small v, so "VSyncEnabled" matches nothing and the default true
    // remains. quickLogin in the same object is read, which shows that the object was not skipped
    // as a whole.
    EXPECT_TRUE(options->getBoolOption(EClientOption::VSyncEnabled));
    EXPECT_FALSE(options->getBoolOption(EClientOption::QuickLogin));
    // Only the migration to version 7 would rename this key.
    EXPECT_TRUE(options->getBoolOption(EClientOption::ActionBarsShowRight));
}

TEST_F(TClientOptionsTest, EverythingSavedLoadsBackTheSame)
{
    TClientOptions original(fileSystem());
    original.setBoolOption(EClientOption::VSyncEnabled, false);
    original.setIntOption(EClientOption::FrameRateLimit, 144);
    original.setFloatOption(EClientOption::PlayerHudArcOpacity, 0.5f);
    original.setStringOption(EClientOption::LoginEmailAddress, "player@example.org");
    // A fixed time in UTC keeps the comparison after loading independent of the local time zone.
    original.setDateTimeOption(
        EClientOption::TournamentButtonLastHighlightDateTime, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    original.setRendererChangeConfirmationRequired(true);
    original.setLootScheme(ELootScheme::LeftClick);
    original.setClientWindowOptions({ "HDMI-1", QRect(-20, 30, 800, 600), true, false });
    // Deliberately incomplete: only the buttons 5, 2 and 0 are mentioned. Loading adds the others,
    // which is why the comparison further down uses a completed copy.
    original.setButtonBarOptions({ { 5, 2 }, { 0 } });
    original.setChatOptions({ { 7, 9 }, false, true });
    original.setWhiteBlacklistOptions({ { "Spammer" }, { "Friend", "" } });
    // 4000000000 is more than a signed 32-bit integer can hold (2147483647), so a conversion
    // through int would spoil it.
    original.setSurveyInvitationOptions({ 4000000000u, 1 });
    // The bytes 01 and ff are not valid UTF-8, so they survive a JSON string only if they are
    // encoded.
    original.setPinnedCharacters({ QByteArray("\x01\xff", 2), QByteArray("abc") });
    THotkeyOptions hotkeys = original.getHotkeyOptions();
    hotkeys.autoSwitchHotkeyPreset = false;
    hotkeys.selectSet(paladinSetName);
    original.setHotkeyOptions(hotkeys);
    original.saveToJsonFile();
    EXPECT_EQ(savedDocument().value("clientOptionsVersion").toInt(), 6);

    const TClientOptions loaded(fileSystem());
    EXPECT_FALSE(loaded.hasLoadingFailed());
    EXPECT_TRUE(loaded.hasSameOptionValues(original));
    EXPECT_EQ(loaded.getDateTimeOption(EClientOption::TournamentButtonLastHighlightDateTime),
        original.getDateTimeOption(EClientOption::TournamentButtonLastHighlightDateTime));
    EXPECT_TRUE(loaded.isRendererChangeConfirmationRequired());
    EXPECT_EQ(loaded.getClientWindowOptions(), original.getClientWindowOptions());
    // Completing the list must not sort it: 5 was put first and stays first.
    EXPECT_EQ(loaded.getButtonBarOptions().enabledButtons.front(), 5);
    // Applies to the original what loading does to the file's lists; the two would differ without
    // it.
    TButtonBarOptions completed = original.getButtonBarOptions();
    completeControlButtonLists(completed);
    EXPECT_EQ(loaded.getButtonBarOptions(), completed);
    EXPECT_EQ(loaded.getChatOptions(), original.getChatOptions());
    EXPECT_EQ(loaded.getWhiteBlacklistOptions(), original.getWhiteBlacklistOptions());
    EXPECT_EQ(loaded.getSurveyInvitationOptions(), original.getSurveyInvitationOptions());
    EXPECT_EQ(loaded.getPinnedCharacters(), original.getPinnedCharacters());
    EXPECT_EQ(loaded.getHotkeyOptions(), original.getHotkeyOptions());
}

TEST_F(TClientOptionsTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreSaved)
{
    struct TCase {
        const char* name;
        QByteArray text;
    };
    const TCase cases[] = {
        { "broken JSON", R"({"options": {"vSyncEnabled": fal)" },
        { "truncated document", R"({"clientOptionsVersion": 6, "options": {)" },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets its own directory, so exactly one kept file is expected and nothing
        // remains from the case before.
        TTemporaryInstallation installation;
        installation.writeFile(optionsFile, testCase.text);
        const auto helper = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
        TClientOptions options(helper);
        EXPECT_TRUE(options.hasLoadingFailed());
        EXPECT_FALSE(options.getLoadingErrorString().isEmpty());
        EXPECT_TRUE(options.hasSameOptionValues(getDefaultClientOptions()));

        QStringList kept = QDir(installation.path("conf")).entryList(QDir::Files);
        // The constructor has already renamed the file, so the original name is free and the kept
        // copy is the only file until something is saved.
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(kept.front().startsWith("clientoptions.unreadable-")) << kept.front().toStdString();
        EXPECT_TRUE(kept.front().endsWith(".json"));
        EXPECT_EQ(installation.readFile("conf/" + kept.front()), testCase.text);

        // Writes the defaults under the original name; the kept copy must not change.
        options.saveToJsonFile();
        EXPECT_EQ(installation.readFile("conf/" + kept.front()), testCase.text);
        EXPECT_EQ(QJsonDocument::fromJson(installation.readFile(optionsFile)).object().value("clientOptionsVersion"),
            QJsonValue(6));
    }
}

TEST_F(TClientOptionsTest, AnOverlongHotkeyTextCostsOnlyItsBindingNotTheFile)
{
    // The text for F1 is 256 characters long, one more than the 255 allowed. The binding for F2
    // and the option outside the hotkeys show that the rest of the document is still used.
    const auto options = loadFile(QStringLiteral(R"({"clientOptionsVersion": 6, "options": {"vSyncEnabled": false},
        "hotkeyOptions": {"hotkeySets": {"Knight": {"chatOff": [
            {"keysequence": "F1", "actionsetting": {"chatText": "%1"}},
            {"keysequence": "F2", "actionsetting": {"chatText": "kept"}}]}}}})")
                                      .arg(QString(256, 'a'))
                                      .toUtf8());
    EXPECT_FALSE(options->hasLoadingFailed());
    EXPECT_FALSE(options->getBoolOption(EClientOption::VSyncEnabled));
    // A copy held by name, because the references below point into it.
    const THotkeyOptions hotkeys = options->getHotkeyOptions();
    const THotkeyBindingList& bindings = hotkeys.hotkeySets.at("Knight").bindingLists.at(HOTKEY_CHAT_MODE_OFF);
    const auto& byKey = bindings.get<THotkeyBindingsByKeySequence>();
    const auto kept = byKey.find(QKeySequence(Qt::Key_F2));
    ASSERT_NE(kept, byKey.end());
    EXPECT_EQ(kept->setting.chatText, "kept");
    // Checks the lengths and not that F1 is unbound, since loading may add default shortcuts to a
    // set and one of them may use that key.
    for (const THotkeyBinding& binding : bindings)
        EXPECT_LE(binding.setting.chatText.size(), 255) << binding.keySequence.toString().toStdString();
}

TEST_F(TClientOptionsTest, ANullDateTimeIsSavedAsZeroInEveryTimeZone)
{
    const QByteArray zone = qgetenv("TZ");
    // East of Greenwich the null date-time converts to a negative number of seconds.
    qputenv("TZ", "Asia/Tokyo");
    // The C library reads TZ again only when told to, so this call follows each change of the
    // variable.
    tzset();
    const TClientOptions options;
    EXPECT_FALSE(options.getDateTimeOption(EClientOption::TournamentButtonLastHighlightDateTime).isValid());
    const QJsonValue saved
        = options.toJson().object().value("options").toObject().value("tournamentButtonLastHighlightDateTime");
    // An unset variable and an empty one mean different things to the C library, so a zone that
    // was not set is removed again and not set to nothing.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    // Checked after the zone is restored, so the tests that follow run in the original one
    // whatever the result.
    EXPECT_EQ(saved, QJsonValue(0));
}

TEST_F(TClientOptionsTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverSavedOver)
{
    const QByteArray unreadable = R"({"options": {"vSyncEnabled": fal)";
    m_installation.writeFile(optionsFile, unreadable);
    TClientOptions options(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(m_installation.basePath()), std::make_shared<TUnmovableFileSystemHelper>()));
    EXPECT_TRUE(options.hasLoadingFailed());
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    // Gives the save something new to write; otherwise an unchanged file would prove little.
    options.setIntOption(EClientOption::FrameRateLimit, 30);
    options.saveToJsonFile();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains("is kept untouched")) << failed.at(0).at(0).toString().toStdString();
    EXPECT_EQ(m_installation.readFile(optionsFile), unreadable);
    // Neither a renamed copy nor a second options file appears: the unreadable original is all
    // there is.
    EXPECT_EQ(QDir(m_installation.path("conf")).entryList(QDir::Files), QStringList { "clientoptions.json" });
}

TEST_F(TClientOptionsTest, ASaveThatFailsPartWayKeepsTheSavedOptions)
{
    {
        TClientOptions options(fileSystem());
        options.setIntOption(EClientOption::FrameRateLimit, 30);
        options.saveToJsonFile();
    }
    const QByteArray saved = m_installation.readFile(optionsFile);
    // Half of more than 1024 bytes is at least 512, so the save below gets well into the document
    // before it meets the limit.
    ASSERT_GT(saved.size(), 1024);
    // Runs in a child process, because the file size limit holds for a whole process and would
    // hinder later tests. The child exits with 3 when exactly one failure was signalled and with 1
    // otherwise.
    EXPECT_EXIT(
        {
            TClientOptions options(fileSystem());
            QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
            options.setIntOption(EClientOption::FrameRateLimit, 40);
            quarn::testsupport::limitFileSize(saved.size() / 2);
            options.saveToJsonFile();
            _exit(failed.count() == 1 ? 3 : 1);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(m_installation.readFile(optionsFile), saved);
    const TClientOptions options(fileSystem());
    EXPECT_FALSE(options.hasLoadingFailed());
    // The value of the last complete save is 30; the 40 existed only in the child.
    EXPECT_EQ(options.getIntOption(EClientOption::FrameRateLimit), 30);
}

TEST_F(TClientOptionsTest, UnknownHotkeyActionsGiveWayToTheDefaultShortcuts)
{
    const THotkeyBindingLists defaults = getDefaultHotkeyBindings(globalShortcutsSetName);
    // Picks an existing default shortcut, whichever comes first, so the test does not depend on a
    // particular key. The list has to hold at least one.
    const THotkeyBinding& shortcut = *defaults.at(HOTKEY_CHAT_MODE_OFF).begin();
    // Portable text does not depend on the platform or the language, so it can be read back into
    // the same key sequence.
    const QString key = shortcut.keySequence.toString(QKeySequence::PortableText);
    const auto options = loadFile(QJsonDocument(
        QJsonObject { { "clientOptionsVersion", 6 },
            { "hotkeyOptions",
                QJsonObject { { "hotkeySets",
                    QJsonObject { { "Mine",
                        QJsonObject { { "chatOff",
                            QJsonArray { QJsonObject { { "keysequence", key },
                                { "actionsetting", QJsonObject { { "action", "NoSuchAction" } } } } } } } } } } } } })
                                      .toJson());
    EXPECT_FALSE(options->hasLoadingFailed());
    const THotkeyBindingLists bindings = options->getHotkeyOptions().bindingsOf("Mine");
    const auto& byKey = bindings.at(HOTKEY_CHAT_MODE_OFF).get<THotkeyBindingsByKeySequence>();
    const auto binding = byKey.find(shortcut.keySequence);
    ASSERT_NE(binding, byKey.end());
    // The unknown action's binding is dropped, which leaves its key free, and the default shortcut
    // for that key takes the place. A valid binding would have kept the key, as the next test
    // shows.
    EXPECT_EQ(binding->setting.action, shortcut.setting.action);
}

TEST_F(TClientOptionsTest, MissingDefaultShortcutsAreAddedWhereTheyDoNotCollide)
{
    const THotkeyBindingLists defaults = getDefaultHotkeyBindings(globalShortcutsSetName);
    const THotkeyBindingList& chatOff = defaults.at(HOTKEY_CHAT_MODE_OFF);
    // The first two defaults are taken by position below, so going on with fewer would run past
    // the end.
    ASSERT_GE(chatOff.size(), 2u);
    auto second = std::next(chatOff.begin());
    // The first shortcut's key is taken by a chat text; the second shortcut's action is bound elsewhere.
    const QJsonArray mine { QJsonObject { { "keysequence", chatOff.begin()->keySequence.toString() },
                                { "actionsetting", QJsonObject { { "chatText", "hello" } } } },
        QJsonObject { { "keysequence", "Ctrl+Shift+F12" },
            { "actionsetting", QJsonObject { { "action", second->setting.action } } } } };
    const auto options = loadFile(QJsonDocument(
        QJsonObject { { "clientOptionsVersion", 6 },
            { "hotkeyOptions",
                QJsonObject { { "hotkeySets", QJsonObject { { "Mine", QJsonObject { { "chatOff", mine } } } } } } } })
                                      .toJson());
    const THotkeyBindingList list = options->getHotkeyOptions().bindingsOf("Mine").at(HOTKEY_CHAT_MODE_OFF);
    const auto& byKey = list.get<THotkeyBindingsByKeySequence>();
    // A key the player has bound is left alone, even though the default action then has no key in
    // this set.
    EXPECT_EQ(byKey.find(chatOff.begin()->keySequence)->setting.chatText, "hello");
    // The second action can already be reached through Ctrl+Shift+F12, so its default key is not
    // added as a second way to it.
    EXPECT_EQ(byKey.count(second->keySequence), 0u);
    // The file has two bindings; anything beyond them is a default that collided with neither a
    // key nor an action.
    EXPECT_GT(list.size(), 2u);
    // The vocation sets are not mixed into a file that brings a set of its own.
    EXPECT_EQ(options->getHotkeyOptions().setNames(), std::set<QString> { "Mine" });
}

TEST_F(TClientOptionsTest, NothingIsSavedInTemporaryModeOrWithoutAFile)
{
    TClientOptions options(fileSystem());
    // Any save in this mode would put the tutorial's values into the player's file. The same call
    // after the return to mode 0 creates the file, so the mode alone held it back.
    options.setTemporaryMode(TClientOptions::temporaryModeTutorial);
    options.saveToJsonFile();
    EXPECT_FALSE(QFile::exists(m_installation.path(optionsFile)));
    options.setTemporaryMode(0);
    options.saveToJsonFile();
    EXPECT_TRUE(QFile::exists(m_installation.path(optionsFile)));
}

TEST_F(TClientOptionsTest, ASaveThatFailsIsReportedAndChangesNothing)
{
    // mkpath creates a directory named clientoptions.json, and a file cannot be written over it.
    QDir(m_installation.basePath()).mkpath(optionsFile);
    TClientOptions options(fileSystem());
    options.setIntOption(EClientOption::FrameRateLimit, 30);
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    options.saveToJsonFile();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().startsWith("Quarn could not save your configuration:\n"));
    // The failure concerns the file only: the value in memory stays 30 and is not reset.
    EXPECT_EQ(options.getIntOption(EClientOption::FrameRateLimit), 30);
}

TEST_F(TClientOptionsTest, TheTutorialsOptionsKeepThePlayersSoundOptions)
{
    TClientOptions options(fileSystem());
    // Three values that differ from what the tutorial gives: the volume has to survive, VSync has
    // to return to its default true, and the left action bars have to take the document's false.
    options.setIntOption(EClientOption::SoundMusicVolume, 10);
    options.setBoolOption(EClientOption::VSyncEnabled, false);
    options.setBoolOption(EClientOption::ActionBarsShowLeft, true);
    options.loadTutorialOptions();
    EXPECT_FALSE(options.hasLoadingFailed());
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMusicVolume), 10);
    // What the tutorial's document does not set takes the default, the rest its value.
    EXPECT_TRUE(options.getBoolOption(EClientOption::VSyncEnabled));
    EXPECT_FALSE(options.getBoolOption(EClientOption::ActionBarsShowLeft));
    EXPECT_FALSE(options.getBoolOption(EClientOption::ScreenshotsAutoScreenshotsEnabled));
    EXPECT_EQ(options.getIntOption(EClientOption::MapWindowHeight), 416);
    // Shows that 416 comes from the tutorial's document and not from the defaults.
    EXPECT_NE(options.getIntOption(EClientOption::MapWindowHeight),
        getDefaultClientOptions().getIntOption(EClientOption::MapWindowHeight));
}

TEST_F(TClientOptionsTest, AMissingTutorialDocumentIsALoadFailure)
{
    // Reads nothing, as a build without the tutorial's resources would.
    class TNoTutorialDocument : public ::shared::TFileSystemHelper {
    public:
        // Only resource paths under :/tutorial/ come back empty. Other reads go to the real
        // helper, so constructing the options works as usual.
        QByteArray readFile(const QString& path) const override
        {
            return path.startsWith(":/tutorial/") ? QByteArray() : ::shared::TFileSystemHelper::readFile(path);
        }
    };
    TClientOptions options(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(m_installation.basePath()), std::make_shared<TNoTutorialDocument>()));
    // Without this check a failure in the constructor could pass for the one that
    // loadTutorialOptions has to report.
    ASSERT_FALSE(options.hasLoadingFailed());
    options.loadTutorialOptions();
    EXPECT_TRUE(options.hasLoadingFailed());
}

TEST_F(TClientOptionsTest, RecordSettersSignalOnlyChanges)
{
    TClientOptions options;
    QSignalSpy chat(&options, &TClientOptions::chatOptionsChanged);
    QSignalSpy pinned(&options, &TClientOptions::characterSelectionControllerOptionsChanged);
    QSignalSpy hotkeys(&options, &TClientOptions::hotkeyOptionsChanged);
    // A default record equals the stored one, so this call stays silent and the next one accounts
    // for the single signal.
    options.setChatOptions(TChatOptions());
    options.setChatOptions({ { 3 }, true, false });
    options.setPinnedCharacters({ "a" });
    options.setPinnedCharacters({ "a" });
    THotkeyActionBarMappings mappings;
    mappings.assignChatText(1, 2, "exura");
    options.setCurrentHotkeySetActionBarMappings(mappings);
    options.setCurrentHotkeySetActionBarMappings(mappings);
    // The event loop does not run in this test, so these signals are emitted by the setters
    // themselves, unlike the collected sound signal.
    EXPECT_EQ(chat.count(), 1);
    EXPECT_EQ(pinned.count(), 1);
    EXPECT_EQ(hotkeys.count(), 1);
    EXPECT_EQ(options.getCurrentHotkeySetActionBarMappings(), mappings);
}

TEST_F(TClientOptionsTest, CompressedExportInflatesToTheDocument)
{
    TClientOptions options;
    const QByteArray stream = QByteArray::fromBase64(options.toCompressedBase64());
    // qUncompress expects the uncompressed size as four big-endian bytes before the zlib stream.
    // The export has no such prefix, so it is built here: 5000 bytes, or 0x1388, would give 00 00
    // 13 88.
    QByteArray withLength(4, '\0');
    const QByteArray json = options.toJson().toJson(QJsonDocument::Compact);
    withLength[0] = static_cast<char>((json.size() >> 24) & 0xff);
    withLength[1] = static_cast<char>((json.size() >> 16) & 0xff);
    withLength[2] = static_cast<char>((json.size() >> 8) & 0xff);
    withLength[3] = static_cast<char>(json.size() & 0xff);
    // The export uses the compact form of the document; the indented form holds the same data but
    // different bytes.
    EXPECT_EQ(qUncompress(withLength + stream), json);
}

} // namespace
