/*
 * Checks how an older client's text configuration becomes this client's options, chat settings,
 * name lists and hotkeys, and how an import from disk replaces a player's options. The first
 * fixture feeds text to one converter per test through convert(); successive calls build on what
 * earlier ones set, and options() and binding() read the result. Object hotkeys depend on
 * appearance data, which makeFactory() builds in memory. The second fixture writes real files for
 * convertStandaloneClientConfig() and checks that the player's options stay as they were where it
 * returns false.
 */
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/StandaloneClientConfigImport.h"
#include "client/TStandAloneClientConfigConverter.h"
#include "config/ControlSchemes.h"
#include "config/DefaultHotkeySets.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace quarn::config;
namespace pb = quarn::protobuf::appearances;

// Object types with the properties that decide how an object hotkey is imported.
constexpr uint16_t multiUseObject = 100;
constexpr uint16_t liquidContainerObject = 200;
constexpr uint16_t liquidPoolObject = 201;
constexpr uint16_t upgradeableObject = 300;
constexpr uint16_t plainObject = 400;
// Left out of makeFactory() on purpose of the test: a hotkey on an object the appearance data does
// not know must still be imported, as a plain Use.
constexpr uint16_t unknownObject = 999;

// Builds the appearance data as a protobuf message and hands the manager its serialised bytes, so
// the manager has to parse it. The sprite metadata manager stays empty, because the tests look at
// object flags and not at pictures.
std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> makeFactory()
{
    pb::Appearances appearances;
    // mutable_flags() creates the flags message on access, so even plainObject, on which no flag
    // is set, has one. The returned pointer belongs to appearances.
    const auto addObject = [&appearances](uint16_t id) {
        pb::Appearance* object = appearances.add_object();
        object->set_id(id);
        return object->mutable_flags();
    };
    addObject(multiUseObject)->set_multiuse(true);
    addObject(liquidContainerObject)->set_liquidcontainer(true);
    addObject(liquidPoolObject)->set_liquidpool(true);
    addObject(upgradeableObject)->mutable_upgradeclassification()->set_upgrade_classification(2);
    addObject(plainObject);

    auto manager = std::make_shared<quarn::appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(appearances.SerializeAsString()),
        std::make_shared<quarn::sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<quarn::appearances::TAppearanceInstanceFactory>(manager);
}

class TStandAloneClientConfigConverterTest : public ::testing::Test {
protected:
    // Takes the text by value because QTextStream needs a modifiable string that outlives it. The
    // result says whether the text counted as an older client's configuration. Nothing is reset
    // between calls, so a later text changes single values on top of an earlier one.
    bool convert(QString text)
    {
        QTextStream stream(&text);
        return converter.convertConfigurationStream(stream);
    }

    const TClientOptions& options() const { return converter.getClientOptions(); }

    // Looks a key up in one chat mode of a set. A missing mode or key gives a default setting
    // instead of failing here, so a lost binding shows up in the caller's comparison.
    TQuarnHotkeyActionSetting binding(const QString& set, EHotkeyChatMode mode, const QString& key) const
    {
        // Kept in a local because list and found point into it until the setting has been copied
        // out.
        const THotkeyBindingLists lists = converter.getHotkeyOptions().bindingsOf(set);
        const auto list = lists.find(mode);
        if (list == lists.end())
            return {};
        const auto& byKey = list->second.get<THotkeyBindingsByKeySequence>();
        const auto found = byKey.find(QKeySequence(key));
        return found == byKey.end() ? TQuarnHotkeyActionSetting() : found->setting;
    }

    TStandAloneClientConfigConverter converter { makeFactory() };
};

TEST_F(TStandAloneClientConfigConverterTest, StartsFromDefaultsWithMoveAllOff)
{
    // The expected values come from freshly made objects, so the test survives a changed default.
    // The move-all option alone is pinned to a fixed value.
    const TClientOptions defaults;
    EXPECT_FALSE(options().getBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll));
    EXPECT_EQ(options().getIntOption(EClientOption::FrameRateLimit), defaults.getIntOption(EClientOption::FrameRateLimit));
    EXPECT_EQ(converter.getChatOptions(), TChatOptions());
    EXPECT_EQ(converter.getWhiteBlacklistOptions(), TWhiteBlacklistOptions());
    EXPECT_EQ(converter.getHotkeyOptions(), THotkeyOptions());
}

// One key with the options it drives. inverted marks a key that names the off state: AutoChaseOff
// = yes must give AutoChaseEnabled = false, as yes != inverted is then true != true.
struct TYesNoRow {
    const char* key;
    std::vector<EClientOption> options;
    bool inverted;
};

TEST_F(TStandAloneClientConfigConverterTest, YesNoKeysSetTheirOptions)
{
    const std::vector<TYesNoRow> rows = {
        { "AutoChaseOff", { EClientOption::AutoChaseEnabled }, true },
        { "QuickLootAllCorpsesOnCoordinate", { EClientOption::QuickLootAllCorpsesOnCoordinateEnabled }, false },
        { "CooldownBar", { EClientOption::CooldownBarEnabled }, false },
        { "AskBeforeBuy", { EClientOption::StoreAskBeforeBuyingProducts }, false },
        { "StayLoggedDefault", { EClientOption::SessionRemainLoggedIn }, false },
        { "InfoMessages", { EClientOption::ConsoleShowInfoMessages }, false },
        { "EventMessages", { EClientOption::ConsoleShowEventMessages }, false },
        { "StatusMessages", { EClientOption::ConsoleShowStatusMessagesOwn }, false },
        { "StatusMsgOfOthers", { EClientOption::ConsoleShowStatusMessagesOfOthers }, false },
        { "TimeStamps", { EClientOption::ConsoleShowTimestamps }, false },
        { "Levels", { EClientOption::ConsoleShowLevels }, false },
        { "TextualEffects", { EClientOption::GameWindowShowTextualEffects }, false },
        { "PrivateMessages", { EClientOption::GameWindowShowPrivateMessages }, false },
        { "CreatureMarks", { EClientOption::PlayerShowMarks, EClientOption::CreatureShowMarks }, false },
        { "CreaturePvPFrames", { EClientOption::CombatShowFrames, EClientOption::CombatShowPvpFrames }, false },
        { "CreatureIcons", { EClientOption::CreatureShowNpcIcon }, false },
        { "LightEffects", { EClientOption::LightEffectsEnabled }, false },
        { "NoStretching", { EClientOption::GameWindowScaleOnlyByEvenMultiples }, false },
    };
    for (const TYesNoRow& row : rows) {
        // Both values run on the same converter, so an option that merely keeps its default fails
        // in one of the two rounds.
        for (const char* value : { "YES", "no" }) {
            SCOPED_TRACE(std::string(row.key) + " = " + value);
            const bool yes = QString(value).toLower() == "yes";
            // The key goes in as lower case and one value as capitals, which holds the converter
            // to ignoring case in both. The first line reads "autochaseoff = YES".
            EXPECT_TRUE(convert(QString("%1 = %2").arg(QString(row.key).toLower(), value)));
            for (const EClientOption option : row.options)
                EXPECT_EQ(options().getBoolOption(option), yes != row.inverted);
        }
    }
}

TEST_F(TStandAloneClientConfigConverterTest, ControlSchemeAntialiasingAndCreatureInfo)
{
    convert("ClassicControl = yes\nAntialiasing = yes");
    EXPECT_EQ(options().getControlScheme(), EControlScheme::Classic);
    EXPECT_EQ(options().getAntialiasingMode(), 1);
    // The same converter now gets the opposite values, so both settings must be switched back and
    // not just set once.
    convert("ClassicControl = no\nAntialiasing = no");
    EXPECT_EQ(options().getControlScheme(), EControlScheme::Legacy);
    EXPECT_EQ(options().getAntialiasingMode(), 0);

    // CreatureInfo: 0 nothing, 1 bars only, 2 names and bars.
    for (const int level : { 0, 1, 2 }) {
        SCOPED_TRACE(level);
        // Level 1 separates the two groups: level == 2 is false, so names are off, while level > 0
        // is true, so the health and mana bars are on.
        convert(QString("CreatureInfo = %1").arg(level));
        EXPECT_EQ(options().getBoolOption(EClientOption::PlayerShowName), level == 2);
        EXPECT_EQ(options().getBoolOption(EClientOption::CreatureShowName), level == 2);
        EXPECT_EQ(options().getBoolOption(EClientOption::PlayerShowHealth), level > 0);
        EXPECT_EQ(options().getBoolOption(EClientOption::PlayerShowMana), level > 0);
        EXPECT_EQ(options().getBoolOption(EClientOption::CreatureShowHealth), level > 0);
    }
}

TEST_F(TStandAloneClientConfigConverterTest, FrameRateAndBrightness)
{
    struct TRow {
        const char* line;
        bool enabled;
        int limit;
    };
    // 300 leaves 44 modulo 256, 5 is raised to 10, and 255 turns the limit off while the stored
    // number is held at 200. A value that is no number still counts as a recognised line and gives
    // an enabled limit of 60.
    for (const TRow& row : std::vector<TRow> { { "cOnFiNeFrAmErAtE = 300", true, 44 },
             { "ConfineFramerate = 255", false, 200 }, { "ConfineFramerate = 5", true, 10 },
             { "ConfineFramerate = fast", true, 60 } }) {
        SCOPED_TRACE(row.line);
        EXPECT_TRUE(convert(row.line));
        EXPECT_EQ(options().getBoolOption(EClientOption::FrameRateLimitEnabled), row.enabled);
        EXPECT_EQ(options().getIntOption(EClientOption::FrameRateLimit), row.limit);
    }
    // The brightness lands in the range the options file accepts, so that the next start reads what was imported.
    const struct {
        const char* line;
        float level;
    } brightnessRows[] = { { "BasicBrightness = 64", 0.5f }, { "BasicBrightness = bright", 0.0f },
        { "BasicBrightness = 614", 1.0f }, { "BasicBrightness = -20", 0.0f }, { "BasicBrightness = nan", 0.0f },
        { "BasicBrightness = 1e300", 1.0f } };
    for (const auto& row : brightnessRows) {
        SCOPED_TRACE(row.line);
        // Sets another level first, so that the expected one must come from the row's own line.
        // Without it the nan row would pass on the 0.0 left by the -20 row before it.
        convert("BasicBrightness = 100");
        convert(row.line);
        EXPECT_FLOAT_EQ(options().getFloatOption(EClientOption::LightAmbientLevel), row.level);
    }
}

TEST_F(TStandAloneClientConfigConverterTest, CommentsMalformedAndUnknownLinesChangeNothing)
{
    const TStandAloneClientConfigConverter untouched(makeFactory());
    // Each line is passed over for its own reason: a comment, a separator without the spaces of "
    // = ", blank lines, an unknown key, and channel numbers that are not accepted. A refused
    // OpenChannel does not count as recognised either, or the result would be true.
    EXPECT_FALSE(convert("# AutoChaseOff = no\nAutoChaseOff=no\n\n   \nNoSuchKey = yes\nOpenChannel = 12\nOpenChannel = -1"));
    EXPECT_TRUE(options().hasSameOptionValues(untouched.getClientOptions()));
    EXPECT_TRUE(converter.getChatOptions().openChannels.empty());
    // Recognised keys without an effect still make a file an older client's configuration.
    EXPECT_TRUE(convert("SortOrderBuy = 1\nbuddy = {}\nOpenDialogs = {}\nSecureMode = 1\nSkillBars = yes"));
    EXPECT_TRUE(options().hasSameOptionValues(untouched.getClientOptions()));
}

TEST_F(TStandAloneClientConfigConverterTest, OpenChannelsAndIgnoreLists)
{
    convert("OpenChannel = 3\nOpenChannel = 0\nOpenChannel = 10\nOpenChannel = x\n"
            "White = {\"Alice\",\"Bob Smith\"}\nIgnore = {}\nIgnore = \"Eve\"");
    // The order of the file is kept, 3 before 0, and 0 is a valid channel. 10 and x are dropped
    // without disturbing the lines around them.
    EXPECT_EQ(converter.getChatOptions().openChannels, (std::vector<uint16_t> { 3, 0 }));
    EXPECT_EQ(converter.getWhiteBlacklistOptions().whitelistedNames, (std::vector<QString> { "Alice", "Bob Smith" }));
    // An empty list and a value without braces name nobody.
    EXPECT_TRUE(converter.getWhiteBlacklistOptions().blacklistedNames.empty());
}

TEST_F(TStandAloneClientConfigConverterTest, AnOverlongHotkeyTextIsCutToWhatTheOptionsCanHold)
{
    const QString text(300, 'w');
    EXPECT_TRUE(convert(QStringLiteral("Hotkey = (3,\"%1\",0,0,1)").arg(text)));
    // Hotkey numbers count from zero, so 3 is F4. The first 255 of the 300 characters remain, and
    // the line is still accepted.
    EXPECT_EQ(binding("Default", HOTKEY_CHAT_MODE_OFF, "F4").chatText, text.left(255));
}

TEST_F(TStandAloneClientConfigConverterTest, TextHotkeyCreatesDefaultSetFromGlobalShortcuts)
{
    // In the raw string \n is a backslash and an n, as it stands in the file. At the end of a text
    // it is taken off and turns on automatic sending.
    EXPECT_TRUE(convert(R"(Hotkey = (3,"hello\n",0,0,1))"));
    const THotkeyOptions& hotkeys = converter.getHotkeyOptions();
    // The text names no preset, so the converter has to create the set itself.
    ASSERT_EQ(hotkeys.hotkeySets.count("Default"), 1u);
    const THotkeyBindingLists global = getDefaultHotkeyBindings(globalShortcutsSetName);
    for (const EHotkeyChatMode mode : { HOTKEY_CHAT_MODE_OFF, HOTKEY_CHAT_MODE_ON }) {
        const TQuarnHotkeyActionSetting setting = binding("Default", mode, "F4");
        EXPECT_EQ(setting.chatText, "hello");
        EXPECT_TRUE(setting.sendAutomatically);
        // Every global shortcut but the one on F4 is kept as it was.
        const auto withoutF4 = [](const THotkeyBindingList& list) {
            std::vector<THotkeyBinding> bindings;
            for (const THotkeyBinding& b : list)
                if (b.keySequence != QKeySequence("F4"))
                    bindings.push_back(b);
            return bindings;
        };
        // The import replaces the F4 binding, so it is taken out of both lists; the rest must
        // match in content and order.
        EXPECT_EQ(withoutF4(hotkeys.bindingsOf("Default").at(mode)), withoutF4(global.at(mode)));
        // Guards the comparison above, which two empty lists would also pass.
        EXPECT_FALSE(withoutF4(global.at(mode)).empty());
    }
}

TEST_F(TStandAloneClientConfigConverterTest, HotkeyKeysTextsAndPresets)
{
    // Key number 40 lies beyond the keys, the second line has neither text nor object, and the
    // third has one field too many. Refused lines must not leave an empty set behind.
    EXPECT_FALSE(convert(R"(Hotkey = (40,"far",0,0,0))"));
    EXPECT_FALSE(convert(R"(Hotkey = (1,"",0,0,0))"));
    EXPECT_FALSE(convert(R"(Hotkey = (1,"too","many",0,0,0))"));
    EXPECT_TRUE(converter.getHotkeyOptions().hotkeySets.empty());

    // The raw strings keep \n and \" as the file holds them, so the real line breaks between the
    // entries are joined on as ordinary "\n" literals.
    convert("HotkeyActivePreset = \"Mage\"\nAutoSwitchPreset = no\n"
            R"(HotkeyPreset = ("Mage",0,"say \"hi, all\" = fine",0,0,0))" "\n"
            R"(HotkeyPreset = ("Mage",12,"x",0,0,0))" "\n"
            R"(HotkeyPreset = ("Mage",35,"y\nz",0,0,0))");
    const THotkeyOptions& hotkeys = converter.getHotkeyOptions();
    EXPECT_EQ(hotkeys.currentHotkeySetName, "Mage");
    EXPECT_FALSE(hotkeys.autoSwitchHotkeyPreset);
    // The active preset was created empty, so it does not take the global shortcuts.
    EXPECT_EQ(hotkeys.bindingsOf("Mage").at(HOTKEY_CHAT_MODE_ON).size(), 3u);
    // Commas and " = " inside a quoted text belong to the text.
    EXPECT_EQ(binding("Mage", HOTKEY_CHAT_MODE_ON, "F1").chatText, "say \"hi, all\" = fine");
    // No \n ends this text, so it is not sent automatically.
    EXPECT_FALSE(binding("Mage", HOTKEY_CHAT_MODE_ON, "F1").sendAutomatically);
    // Each modifier covers twelve numbers: 0 to 11 are F1 to F12, 12 to 23 add Shift and 24 to 35
    // add Ctrl. So 12 is Shift+F1, and 35 = 24 + 11 is Ctrl+F12.
    EXPECT_EQ(binding("Mage", HOTKEY_CHAT_MODE_OFF, "Shift+F1").chatText, "x");
    // A \n inside the text becomes a line break and stays, unlike one at the end.
    EXPECT_EQ(binding("Mage", HOTKEY_CHAT_MODE_OFF, "Ctrl+F12").chatText, "y\nz");
}

TEST_F(TStandAloneClientConfigConverterTest, ObjectHotkeysFollowTheirAppearanceType)
{
    struct TRow {
        uint16_t object;
        int useMode;
        EHotkeyUseType useType;
        bool hasLiquid;
        bool hasTier;
    };
    // The use mode matters for the multi-use object, where 0 to 3 give four different use types.
    // The other objects get Use, even the liquid container with mode 7.
    const std::vector<TRow> rows = {
        { multiUseObject, 0, EHotkeyUseType::SelectUseTarget, false, false },
        { multiUseObject, 1, EHotkeyUseType::UseOnTarget, false, false },
        { multiUseObject, 2, EHotkeyUseType::UseOnYourself, false, false },
        { multiUseObject, 3, EHotkeyUseType::Equip, false, false },
        { plainObject, 0, EHotkeyUseType::Use, false, false },
        { liquidContainerObject, 7, EHotkeyUseType::Use, true, false },
        { liquidPoolObject, 0, EHotkeyUseType::Use, true, false },
        { upgradeableObject, 0, EHotkeyUseType::Use, false, true },
        { unknownObject, 0, EHotkeyUseType::Use, false, false },
    };
    // Runs from 0 to 8 and gives each row its own key, F1 to F9, so no row can pass on the binding
    // of an earlier one.
    int number = 0;
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.object);
        // The first row makes Hotkey = (0,"",100,5,0): key number, text, object, extra value, use
        // mode. The text may be empty here because an object is given.
        EXPECT_TRUE(convert(QString("Hotkey = (%1,\"\",%2,5,%3)").arg(number).arg(row.object).arg(row.useMode)));
        const TQuarnHotkeyActionSetting setting = binding("Default", HOTKEY_CHAT_MODE_OFF, QString("F%1").arg(number + 1));
        EXPECT_EQ(setting.objectType, row.object);
        EXPECT_EQ(setting.useType, row.useType);
        EXPECT_EQ(setting.hasObjectWithLiquidType(), row.hasLiquid);
        EXPECT_EQ(setting.hasObjectWithUpgradeTier(), row.hasTier);
        // The extra value 5 lands in the liquid type or in the upgrade tier, depending on the
        // object. For an object with neither, the expression yields 5 itself, so nothing is
        // compared.
        EXPECT_EQ(row.hasLiquid ? setting.liquidType : row.hasTier ? setting.upgradeTier : 5, 5);
        ++number;
    }
}

class StandaloneClientConfigImportTest : public ::testing::Test {
protected:
    // A second call replaces the first file, as both use one name. The local QFile closes on
    // return, so its buffer is written out before the importer opens the path.
    QString writeFile(const QByteArray& content)
    {
        const QString path = directory.filePath("config.cfg");
        QFile file(path);
        // EXPECT is used because ASSERT returns without a value, which a function returning a path
        // does not allow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir directory;
    TClientOptions player;
};

TEST_F(StandaloneClientConfigImportTest, UnreadableOrForeignFilesChangeNothing)
{
    // Options, chat, name lists and hotkeys get values of their own first, since a reset to
    // defaults would go unnoticed on a default object.
    player.setBoolOption(EClientOption::AutoChaseEnabled, false);
    player.setChatOptions({ { 5 }, false, true });
    player.setWhiteBlacklistOptions({ { "Eve" }, {} });
    THotkeyOptions hotkeys;
    hotkeys.selectSet("Mine");
    player.setHotkeyOptions(hotkeys);
    // Taken after the set-up and compared once at the end, so it covers the three refused imports
    // together.
    const QJsonDocument document = player.toJson();

    EXPECT_FALSE(quarn::client::convertStandaloneClientConfig(directory.filePath("missing.cfg"), makeFactory(), player));
    // The length is passed as sizeof - 1 below, which drops the closing zero but keeps the two
    // zeros inside, where a conversion from a plain char pointer would stop. The tail has the form
    // of a setting but names no known key.
    static const char binary[] = "\x89PNG\r\n\x1a\n\0\0binary = junk";
    EXPECT_FALSE(quarn::client::convertStandaloneClientConfig(
        writeFile(QByteArray(binary, sizeof(binary) - 1)), makeFactory(), player));
    EXPECT_FALSE(quarn::client::convertStandaloneClientConfig(writeFile(""), makeFactory(), player));
    EXPECT_EQ(player.toJson(), document);
}

TEST_F(StandaloneClientConfigImportTest, AnImportReplacesOptionsAndRecords)
{
    player.setBoolOption(EClientOption::AutoChaseEnabled, false);
    player.setIntOption(EClientOption::FrameRateLimit, 33);
    ASSERT_TRUE(quarn::client::convertStandaloneClientConfig(
        writeFile("TimeStamps = no\nOpenChannel = 2\nIgnore = {\"Eve\"}\nHotkey = (0,\"hi\",0,0,0)\n"), makeFactory(),
        player));
    const TClientOptions defaults;
    // Options the file does not set return to their defaults.
    EXPECT_EQ(player.getBoolOption(EClientOption::AutoChaseEnabled), defaults.getBoolOption(EClientOption::AutoChaseEnabled));
    EXPECT_EQ(player.getIntOption(EClientOption::FrameRateLimit), defaults.getIntOption(EClientOption::FrameRateLimit));
    EXPECT_FALSE(player.getBoolOption(EClientOption::ConsoleShowTimestamps));
    // The file does not mention this option; false is the state the converter starts from, which
    // the import takes over.
    EXPECT_FALSE(player.getBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll));
    EXPECT_EQ(player.getChatOptions().openChannels, std::vector<uint16_t> { 2 });
    EXPECT_EQ(player.getWhiteBlacklistOptions().blacklistedNames, std::vector<QString> { "Eve" });
    EXPECT_EQ(player.getHotkeyOptions().hotkeySets.count("Default"), 1u);
}

} // namespace
