/*
 * Checks that options documents of versions 0 to 6 are turned into the version-7 layout, and that
 * the option store can load them. Two sources, a table of renamed Booleans and a list of converted
 * values, are merged into rows that say which members go into the old document and which must come
 * out. From rows and a version's base content the helpers build a pair of documents, and the tests
 * compare the migrated text with the expected one as a whole. Rows are tried alone first, then
 * together with the others of their version, and the joint document is also written to disk and
 * read through the store. Separate tests cover unusual version numbers and values of an unexpected
 * kind.
 */
#include "config/ClientOptionsMigration.h"
#include "config/ClientOptionCatalogue.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyOptionsJson.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

// A member of a document: "section/key", or a top-level "key".
using TMember = std::pair<QString, QJsonValue>;

// One case: the members added to an old document and the members that migration must make of them.
// Both lists come on top of what fixtureBase and expectedBase already hold.
struct TMigrationRow {
    // Written into the fixture as clientOptionsVersion, and therefore decides at which step
    // migration starts.
    int version;
    // Needs at least one member, because the first one's path names the case in failure messages.
    std::vector<TMember> fixture;
    // Left empty when the value must vanish; the whole-document comparison then fails if it
    // survives anywhere.
    std::vector<TMember> expected;
};

// One renamed Boolean: the version whose step moves it, where it sits, and the
// option keys it ends up under in the newest layout (none when it is dropped).
struct TBoolRename {
    // Later steps must carry the value on: highlightObjectUnderMouse starts in a version-1
    // document and has to arrive as mouseHighlightTarget in version 7.
    int version;
    const char* section;
    const char* oldKey;
    // All of these take the old value and lie in the "options" section. Two names mean that one
    // old switch was split, as showCreatureHealthBars is into playerShowHealth and
    // creatureShowHealth.
    std::vector<const char*> finalKeys;
};

// Holds final names, not those of the next version, so a change to any later step can break an
// early row. Order matters too, because migrationRows gives neighbouring rows opposite values.
const TBoolRename boolRenames[] = {
    { 1, "generalOptions", "highlightObjectUnderMouse", { "mouseHighlightTarget" } },
    { 2, "generalOptions", "showCreatureFrames", { "combatShowFrames" } },
    { 2, "generalOptions", "showCreaturePvpFrames", { "combatShowPvpFrames" } },
    { 2, "generalOptions", "showCreatureHealthBars", { "playerShowHealth", "creatureShowHealth" } },
    { 2, "generalOptions", "showCreatureManaBars", { "playerShowMana" } },
    { 2, "generalOptions", "showCreatureMarks", { "playerShowMarks", "creatureShowMarks" } },
    { 2, "generalOptions", "showCreatureNames", { "playerShowName", "creatureShowName" } },
    { 2, "generalOptions", "showNpcIcons", { "creatueShowNpcIcon" } },
    // The version-6 step reads other names from "messagesOptions", so these three are lost.
    { 3, "generalOptions", "showTextualEffects", {} },
    { 3, "generalOptions", "showMessagesInGameWindow", {} },
    { 3, "generalOptions", "showPrivateMessagesInGameWindow", {} },
    { 3, "consoleOptions", "showInfoMessages", { "consoleShowInfoMessages" } },
    { 3, "consoleOptions", "showEventMessages", { "consoleShowEventMessages" } },
    { 3, "consoleOptions", "showStatusMessages", { "consoleShowStatusMessagesOwn" } },
    { 3, "consoleOptions", "showStatusMessagesOfOthers", { "consoleShowStatusMessagesOfOthers" } },
    { 3, "consoleOptions", "showTimestamps", { "consoleShowTimestamps" } },
    { 3, "consoleOptions", "showLevels", { "consoleShowLevels" } },
    { 3, "consoleOptions", "showLinkCopyWarning", { "linkCopyWarningEnabled" } },
    { 5, "actionBarsOptions", "showActionBar1", { "actionBarShowBottom1" } },
    { 5, "actionBarsOptions", "showActionBar2", { "actionBarShowBottom2" } },
    { 5, "actionBarsOptions", "lockActionBars", { "actionBarLocked" } },
    { 5, "actionBarsOptions", "showHotkey", { "actionButtonShowHotkey" } },
    { 5, "actionBarsOptions", "showAmount", { "actionButtonShowAmount" } },
    { 5, "actionBarsOptions", "showSpellParameters", { "actionButtonShowSpellParameters" } },
    { 5, "actionBarsOptions", "showCooldown", { "actionButtonShowGraphicalCooldown" } },
    { 5, "actionBarsOptions", "showCooldownNumber", { "actionButtonShowCooldownNumbers" } },
    { 5, "actionBarsOptions", "allowTooltip", { "actionButtonAllowTooltip" } },
    { 5, "messagesOptions", "showInfoMessagesInConsole", { "consoleShowInfoMessages" } },
    { 5, "messagesOptions", "showEventMessagesInConsole", { "consoleShowEventMessages" } },
    { 5, "messagesOptions", "showStatusMessagesInConsole", { "consoleShowStatusMessagesOwn" } },
    { 5, "messagesOptions", "showStatusMessagesOfOthersInConsole", { "consoleShowStatusMessagesOfOthers" } },
    { 5, "messagesOptions", "showTimestampsInConsole", { "consoleShowTimestamps" } },
    { 5, "messagesOptions", "showLevelsInConsole", { "consoleShowLevels" } },
    { 5, "messagesOptions", "gameWindowShowTextualEffects", { "gameWindowShowTextualEffects" } },
    { 5, "messagesOptions", "gameWindowShowMessagesInGameWindow", { "gameWindowShowMessages" } },
    { 5, "messagesOptions", "gameWindowShowPrivateMessagesInGameWindow", { "gameWindowShowPrivateMessages" } },
    { 5, "messagesOptions", "gameWindowShowOwnSpellsInGameWindow", { "gameWindowShowOwnSpells" } },
    { 5, "messagesOptions", "gameWindowShowOthersSpellsInGameWindow", { "gameWindowShowOthersSpells" } },
    { 5, "messagesOptions", "showLinkCopyWarning", { "linkCopyWarningEnabled" } },
    { 5, "statusOptions", "playerHudEnabled", { "playerHudEnabled" } },
    { 5, "statusOptions", "playerShowName", { "playerShowName" } },
    { 5, "statusOptions", "playerShowHealth", { "playerShowHealth" } },
    { 5, "statusOptions", "playerShowMana", { "playerShowMana" } },
    { 5, "statusOptions", "playerShowMarks", { "playerShowMarks" } },
    { 5, "statusOptions", "creatureHudEnabled", { "creatureHudEnabled" } },
    { 5, "statusOptions", "creatureShowName", { "creatureShowName" } },
    { 5, "statusOptions", "creatureShowHealth", { "creatureShowHealth" } },
    { 5, "statusOptions", "creatureShowMarks", { "creatureShowMarks" } },
    { 5, "statusOptions", "npcShowIcon", { "creatueShowNpcIcon" } },
    { 5, "statusOptions", "showFramesPvp", { "combatShowPvpFrames" } },
    { 5, "statusOptions", "showFrames", { "combatShowFrames" } },
    { 5, "generalOptions", "useDefaultKeyboardDelay", { "keyboardDelayUseDefault" } },
    { 5, "generalOptions", "rotateWithCtrl", { "rotateWithCtrl" } },
    { 5, "generalOptions", "rotateWithShift", { "rotateWithShift" } },
    { 5, "generalOptions", "rotateWithAlt", { "rotateWithAlt" } },
    { 5, "generalOptions", "highlightMouseTarget", { "mouseHighlightTarget" } },
    { 5, "generalOptions", "animatedMouseCursor", { "mouseAnimatedCursor" } },
    { 5, "generalOptions", "systemCursor", { "mouseSystemCursor" } },
    { 5, "generalOptions", "autoChase", { "autoChaseEnabled" } },
    { 5, "generalOptions", "quickLootAllCorpsesOnCoordinate", { "quickLootAllCorpsesOnCoordinateEnabled" } },
    { 5, "generalOptions", "showCooldownBar", { "cooldownBarEnabled" } },
    { 5, "generalOptions", "askBeforeBuyingStoreProducts", { "storeAskBeforeBuyingProducts" } },
    { 5, "generalOptions", "stayLoggedInByDefault", { "sessionRemainLoggedIn" } },
    { 5, "generalOptions", "dragAndDropDefaultActionIsMoveAll", { "dragAndDropDefaultActionIsMoveAll" } },
    { 5, "generalOptions", "allowAllToInspectPlayer", { "inspectPlayerAllowAllEnabled" } },
    { 5, "generalOptions", "optimizeConnectionStability", { "connectionStabilityOptimizationEnabled" } },
    { 5, "graphicsOptions", "antialiasing", { "antialiasingEnabled" } },
    { 5, "graphicsOptions", "gameWindowFixedSize", { "gameWindowScaleOnlyByEvenMultiples" } },
    { 5, "graphicsOptions", "lightEffects", { "lightEffectsEnabled" } },
    { 5, "graphicsOptions", "quickLogin", { "quickLogin" } },
    { 5, "graphicsOptions", "vSync", { "vSyncEnabled" } },
    { 6, "options", "actionBarShowRight", { "actionBarsShowBottom", "actionBarsShowRight" } },
    { 6, "options", "actionBarShowLeft", { "actionBarsShowLeft" } },
    { 6, "options", "actionBarShowAction1", { "actionBarShowBottom1" } },
    { 6, "options", "actionBarShowAction2", { "actionBarShowBottom2" } },
    { 6, "options", "actionBarShowAction3", { "actionBarShowBottom3" } },
};

// Builds the "section/key" form that setMember takes apart again; neither part may contain a slash
// itself.
QString path(const char* section, const char* key)
{
    return QString("%1/%2").arg(section, key);
}

// Puts the renamed Booleans and the hand-written conversions into one list, which both row-driven
// tests use.
std::vector<TMigrationRow> migrationRows()
{
    std::vector<TMigrationRow> rows;
    // Flipped before use, so the first row carries true, the second false, and so on. In a joint
    // document, showCreatureFrames is thus false while showCreaturePvpFrames is true, and swapped
    // targets would be noticed.
    bool value = false;
    for (const TBoolRename& rename : boolRenames) {
        // Alternating values make a value that lands under a neighbour's key show.
        value = !value;
        // The expected list starts empty and gets one entry for each final key, so a dropped
        // option keeps it empty.
        TMigrationRow row { rename.version, { { path(rename.section, rename.oldKey), value } }, {} };
        for (const char* key : rename.finalKeys)
            row.expected.push_back({ path("options", key), value });
        rows.push_back(row);
    }
    // Taken from the program's own default set, so the expectation follows when the default
    // bindings change.
    const QJsonObject defaults = writeHotkeySetBindings(getDefaultHotkeyBindings(globalShortcutsSetName));
    const QJsonObject oldSetting { { "action", "ToggleBattlelist" } };
    // A version-0 set has a flat map from key to action, while the new one has a list for each
    // chat mode. The old F1 binding is expected in both lists, after the defaults; its place
    // counts because JSON arrays keep their order.
    QJsonArray chatOff = defaults.value("chatOff").toArray();
    QJsonArray chatOn = defaults.value("chatOn").toArray();
    chatOff.append(QJsonObject { { "keysequence", "F1" }, { "actionsetting", oldSetting } });
    chatOn.append(QJsonObject { { "keysequence", "F1" }, { "actionsetting", oldSetting } });
    // Values that change form and not just name. "shiftright" becomes index 1, noFrameRateLimit
    // true becomes frameRateLimitEnabled false, and percentages become fractions: 50 gives 0.5 and
    // 25 gives 0.25. Both fractions are exact in binary, so comparing text is not upset by
    // rounding. borderlessWindow comes with a mapWindowHeight because its result depends on the
    // gameWindowOptions section being there.
    const std::vector<TMigrationRow> conversions = {
        { 0, { { "hotkeyOptions/hotkeySets", QJsonObject { { "Mine", QJsonObject { { "F1", oldSetting } } } } } },
            { { "hotkeyOptions/hotkeySets",
                QJsonObject { { "Mine", QJsonObject { { "chatOff", chatOff }, { "chatOn", chatOn } } } } } } },
        { 0, { { "generalOptions/classicControl", true } }, { { "options/controlSchemeIndex", 0 } } },
        { 4, { { "sidebarWidgetsMangerOptions/openWidgetsOrder", QJsonArray { 3, 1 } } },
            { { "sidebarWidgetsMangerOptions/openWidgetsOrderPerSidebar", QJsonArray { QJsonArray { 3, 1 } } } } },
        { 5, { { "generalOptions/controlScheme", 1 } }, { { "options/controlSchemeIndex", 1 } } },
        { 5, { { "generalOptions/keyboardDelay", 300 } }, { { "options/keyboardDelayMs", 300 } } },
        { 5, { { "generalOptions/lootScheme", "shiftright" } }, { { "options/lootSchemeIndex", 1 } } },
        { 5, { { "statusOptions/playerHudStyle", "bar" } }, { { "options/playerHudShowBars", true } } },
        { 5, { { "graphicsOptions/frameRateLimit", 90 } }, { { "options/frameRateLimit", 90 } } },
        { 5, { { "graphicsOptions/renderer", 3 } }, { { "options/rendererIndex", 3 } } },
        { 5, { { "graphicsOptions/lightAttenuationClouds", 0.3 } },
            { { "options/lightAttenuationCloudsIndoor", 0.3 } } },
        { 5, { { "graphicsOptions/lightAttenuationIndoor", 0.6 } },
            { { "options/lightAttenuationCloudsIndoor", 0.6 } } },
        { 5, { { "graphicsOptions/noFrameRateLimit", true } }, { { "options/frameRateLimitEnabled", false } } },
        { 5, { { "graphicsOptions/ambientLight", 50 } }, { { "options/lightAmbientLevel", 0.5 } } },
        { 5, { { "graphicsOptions/levelSeparator", 25 } }, { { "options/lightLevelSeparatorLevel", 0.25 } } },
        { 5, { { "graphicsOptions/rendererChangeConfirmationRequired", true } },
            { { "rendererChangeConfirmationRequired", true } } },
        { 5, { { "graphicsOptions/borderlessWindow", true }, { "gameWindowOptions/mapWindowHeight", 480 } },
            { { "clientWindowOptions/clientWindowIsBorderless", true }, { "options/mapWindowHeight", 480 } } },
    };
    rows.insert(rows.end(), conversions.begin(), conversions.end());
    return rows;
}

// Sets one member and keeps what the document already holds, so several rows can fill the same
// section.
void setMember(QJsonObject& document, const TMember& member)
{
    const QStringList parts = member.first.split('/');
    // A path without a slash names a top-level member, such as rendererChangeConfirmationRequired.
    if (parts.size() == 1) {
        document[parts[0]] = member.second;
        return;
    }
    // This is a copy, and an empty object if the section is not there yet. Changing it does not
    // touch the document, so it has to be stored back below.
    QJsonObject section = document.value(parts[0]).toObject();
    section[parts[1]] = member.second;
    document[parts[0]] = section;
}

// A document of that version: what the older layouts always held, nothing else.
QJsonObject fixtureBase(int version)
{
    QJsonObject document { { "clientOptionsVersion", version } };
    // From version 4 on, the section is present only if a row puts something into it.
    if (version <= 3)
        document["generalOptions"] = QJsonObject();
    return document;
}

// What migration yields even when no row adds anything. Old sections such as generalOptions are
// left out, so a step that fails to remove them makes the comparison fail.
QJsonObject expectedBase(int version)
{
    QJsonObject document { { "clientOptionsVersion", 7 } };
    // Only a version-0 document gains this section unasked; later ones have it only if they
    // brought it along.
    if (version == 0)
        document["hotkeyOptions"] = QJsonObject { { "hotkeySets", QJsonObject() } };
    // Versions up to 5 get an "options" section even if it stays empty. A version-6 document
    // already uses that section, so here it comes from the rows alone.
    if (version <= 5)
        document["options"] = QJsonObject();
    return document;
}

std::pair<QJsonObject, QJsonObject> fixtureAndExpected(int version, const std::vector<TMigrationRow>& rows)
{
    QJsonObject fixture = fixtureBase(version);
    QJsonObject expected = expectedBase(version);
    // Rows are applied in order, and the last one wins in the expected document. For version 5
    // both light attenuations end in lightAttenuationCloudsIndoor, first 0.3 and then 0.6, so the
    // migration must prefer the indoor value.
    for (const TMigrationRow& row : rows) {
        for (const TMember& member : row.fixture)
            setMember(fixture, member);
        for (const TMember& member : row.expected)
            setMember(expected, member);
    }
    return { fixture, expected };
}

// Indented text makes a failure readable as a difference between lines. QJsonObject keeps its keys
// sorted, so the order in which members were set has no effect.
std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson().toStdString();
}

TEST(ClientOptionsMigrationTest, EveryRenameRowReachesItsKeyOfTheNewestLayout)
{
    for (const TMigrationRow& row : migrationRows()) {
        SCOPED_TRACE(row.fixture.front().first.toStdString());
        // Each row gets a document of its own, so it must work without help from neighbours and a
        // failure points to one rename.
        const auto [fixture, expected] = fixtureAndExpected(row.version, { row });
        EXPECT_EQ(text(migrateClientOptionsJson(fixture)), text(expected));
    }
}

// Here the rows of a version share one document, which shows steps that overwrite or drop each
// other's values.
TEST(ClientOptionsMigrationTest, AFixtureOfEveryVersionMigratesToTheExpectedDocumentAndLoads)
{
    const std::vector<TMigrationRow> rows = migrationRows();
    // These are the versions older than the newest, 7; a new layout version needs this bound
    // raised and rows for the version before it.
    for (int version = 0; version <= 6; ++version) {
        SCOPED_TRACE(version);
        std::vector<TMigrationRow> ofVersion;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(ofVersion),
            [&](const TMigrationRow& row) { return row.version == version; });
        // A version without rows would otherwise pass while testing only the base documents.
        ASSERT_FALSE(ofVersion.empty());
        const auto [fixture, expected] = fixtureAndExpected(version, ofVersion);
        EXPECT_EQ(text(migrateClientOptionsJson(fixture)), text(expected));

        // The store reads the migrated values of every option it knows.
        quarn::testsupport::TTemporaryInstallation installation;
        // The old document is written, not the migrated one, so the store has to migrate while
        // loading.
        installation.writeFile("conf/clientoptions.json", QJsonDocument(fixture).toJson());
        // The store loads in its constructor, so the file must be in place before this line.
        const TClientOptions options(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()));
        // Ends the test here, since option values say nothing about migration once loading has
        // failed.
        ASSERT_FALSE(options.hasLoadingFailed());
        const QJsonObject expectedOptions = expected.value("options").toObject();
        // Goes by the catalogue, so a migrated key without a definition is checked by the document
        // comparison above only.
        for (const TClientOptionDefinition& definition : clientOptionDefinitions) {
            const QJsonValue value = expectedOptions.value(definition.key);
            // Options that no row of this version sets are skipped; their defaults are checked
            // elsewhere.
            if (value.isUndefined())
                continue;
            SCOPED_TRACE(definition.key);
            // The rows put only Booleans and numbers into "options", so strings and date-times
            // need no branch.
            if (definition.type == EClientOptionType::Bool) {
                EXPECT_EQ(options.getBoolOption(definition.id), value.toBool());
            } else if (definition.type == EClientOptionType::Int) {
                EXPECT_EQ(options.getIntOption(definition.id), value.toInt());
            } else if (definition.type == EClientOptionType::Float) {
                // The document holds a double and the store a float. 0.3 differs between the two,
                // so the expected value is narrowed first and compared with a small tolerance.
                EXPECT_FLOAT_EQ(options.getFloatOption(definition.id), static_cast<float>(value.toDouble()));
            }
        }
    }
}

TEST(ClientOptionsMigrationTest, VersionsThatCountAsMissingRunEveryStepAndOthersNone)
{
    // Equal to what expectedBase(0) builds, but written out so that this test does not lean on the
    // helper.
    const QJsonObject migratedEmpty { { "clientOptionsVersion", 7 },
        { "hotkeyOptions", QJsonObject { { "hotkeySets", QJsonObject() } } }, { "options", QJsonObject() } };
    EXPECT_EQ(text(migrateClientOptionsJson(QJsonObject())), text(migratedEmpty));
    // -1 and 0, a fraction and a number in quotes all count as no version at all. The text "3"
    // therefore does not start at version 3: the result also has the hotkeyOptions that only a
    // start from the beginning adds.
    for (const QJsonValue& version : { QJsonValue(-1), QJsonValue(0), QJsonValue(2.5), QJsonValue("3") })
        EXPECT_EQ(
            text(migrateClientOptionsJson(QJsonObject { { "clientOptionsVersion", version } })), text(migratedEmpty));
    // The newest version, a later one and a negative one other than -1 leave the document as it
    // is. The empty generalOptions is there as a probe, since any run of the steps would remove it
    // or add "options".
    for (const int version : { 7, 9, -5 }) {
        const QJsonObject document { { "clientOptionsVersion", version }, { "generalOptions", QJsonObject() } };
        EXPECT_EQ(text(migrateClientOptionsJson(document)), text(document));
    }
    // A version-6 document that already uses final names: only the number may change. quickLogin
    // is false, unlike its default of true, so a reset would show, and chatOptions stands for a
    // section that the step must leave alone.
    const QJsonObject own { { "clientOptionsVersion", 6 }, { "options", QJsonObject { { "quickLogin", false } } },
        { "chatOptions", QJsonObject { { "chatModeOn", true } } } };
    QJsonObject ownMigrated = own;
    ownMigrated["clientOptionsVersion"] = 7;
    EXPECT_EQ(text(migrateClientOptionsJson(own)), text(ownMigrated));
}

// Covers values that a step cannot convert. They either fall back to a set value or are lost when
// their old section is removed.
TEST(ClientOptionsMigrationTest, ValuesOfAnotherKindStayOrAreDroppedWithTheirSection)
{
    struct TCase {
        const char* name;
        TMember member;
        std::vector<TMember> expected;
    };
    // Compare with the rows above: classicControl true gives 0 and false gives 1; an unknown loot
    // word falls back to 0, but a number in its place gives nothing. An ambientLight of 50 becomes
    // 0.5, while 40.5 is dropped instead of rounded. borderlessWindow alone leaves no trace
    // without a gameWindowOptions section.
    const TCase cases[] = {
        { "classic control off", { "generalOptions/classicControl", false }, { { "options/controlSchemeIndex", 1 } } },
        { "unknown loot word", { "generalOptions/lootScheme", "middle" }, { { "options/lootSchemeIndex", 0 } } },
        { "loot scheme as a number", { "generalOptions/lootScheme", 2 }, {} },
        { "ambient light with a fraction", { "graphicsOptions/ambientLight", 40.5 }, {} },
        { "health bars as a string", { "generalOptions/showCreatureHealthBars", "yes" }, {} },
        { "borderless without a game window", { "graphicsOptions/borderlessWindow", true }, {} },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Has no version, so each case passes through the whole chain of steps, even where its
        // section belongs to a later layout.
        QJsonObject fixture;
        setMember(fixture, testCase.member);
        QJsonObject expected = expectedBase(0);
        for (const TMember& member : testCase.expected)
            setMember(expected, member);
        EXPECT_EQ(text(migrateClientOptionsJson(fixture)), text(expected));
    }
    // Runs a single step to show where the value is lost: after it the string is still in
    // generalOptions under its old name, so it is a later step that drops it.
    const QJsonObject afterStep3 = migrateClientOptionsToVersion3(
        QJsonObject { { "generalOptions", QJsonObject { { "showCreatureHealthBars", "yes" } } } });
    EXPECT_EQ(afterStep3.value("generalOptions").toObject().value("showCreatureHealthBars"), QJsonValue("yes"));
}

} // namespace
