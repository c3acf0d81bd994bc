/*
 * Checks which types the program registers for QML and how they answer when QML text uses them. A
 * table holds the full list of names with kind and class, and the registration rows are compared
 * with it in order. Behaviour is then probed by compiling small QML documents: create() builds an
 * object from a body, and evaluate() wraps an expression in such a body and reads its value back.
 * Registration runs once and holds for the process, while each test gets a fixture engine of its
 * own. A scan of the program's own QML files then demands a row for each table name they use.
 */
#include "client/QmlModuleRegistration.h"
#include "config/PlatformCapabilities.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "sound/TSoundHelperService.h"

#include <QClipboard>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "QuarnBuildPaths.h"

using quarn::client::EQmlRegistrationKind;
using quarn::client::qmlModuleRegistrations;
using quarn::client::registerQmlComponentTypes;
using quarn::client::TQmlRegistration;

namespace {

using Kind = EQmlRegistrationKind;

// One expected registration. The name is the search key and the position in the table is itself
// part of the expectation, so a new row has to go where the program registers it, not simply at
// the end.
struct TModuleRow {
    std::string qmlName;
    Kind kind;
    // The class whose objects QML gets under the name.
    std::string className;
};

// The whole module in its order; the program registers the rows whose classes exist, in this order.
const std::vector<TModuleRow> completeModule = {
    { "TPlayerInventoryAndStatus", Kind::Creatable, "quarn::gamewindow::TPlayerInventoryAndStatusController" },
    { "PreyRenderInfo", Kind::Creatable, "quarn::gamewindow::TPreyRenderInfo" },
    { "SkillsWidgetEntryData", Kind::Creatable, "quarn::game::TSkillsWidgetEntryData" },
    { "ActionButton", Kind::EnumerationsOnly, "quarn::gamewindow::TActionButtonController" },
    { "ButtonBar", Kind::EnumerationsOnly, "quarn::gamewindow::TButtonBarController" },
    { "OutfitDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TSelectOutfitDialogController" },
    { "CyclopediaDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TCyclopediaDialogController" },
    { "TournamentDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TTournamentDialogController" },
    { "MonsterDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TMonsterDialogController" },
    { "CharacterInfoDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TCharacterInfoDialogController" },
    { "AchievementController", Kind::EnumerationsOnly, "quarn::gamewindow::TAchievementInfoController" },
    { "OptionsMenuDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TOptionsMenuDialogController" },
    { "BattleListController", Kind::EnumerationsOnly, "quarn::gamewindow::TBattleListController" },
    { "SocialDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TSocialDialogController" },
    { "FriendsInvitesController", Kind::EnumerationsOnly, "quarn::gamewindow::TFriendsInvitesPageController" },
    { "FriendsBadgesController", Kind::EnumerationsOnly, "quarn::gamewindow::TFriendsBadgesPageController" },
    { "FriendsFriendListController", Kind::EnumerationsOnly, "quarn::gamewindow::TFriendsFriendListPageController" },
    { "NewsDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TNewsDialogController" },
    { "HotkeyOptions", Kind::EnumerationsOnly, "quarn::config::THotkeysQMLOptionsPage" },
    { "StatusBarController", Kind::EnumerationsOnly, "quarn::gamewindow::TStatusBarController" },
    { "MarketCoinTransactionDetailsDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TMarketCoinTransactionDetailsDialogController" },
    { "QmlChildTransaction", Kind::EnumerationsOnly, "quarn::gamewindow::TQmlChildTransaction" },
    { "TournamentLeaderboardEntriesModel", Kind::EnumerationsOnly, "quarn::tournament::TTournamentLeaderboardEntriesModel" },
    { "CharacterInformationModelData", Kind::EnumerationsOnly, "quarn::gamewindow::TCharacterInformationModelData" },
    { "OutfitMountSummonSkinsListDataModelSortFilterProxy", Kind::EnumerationsOnly, "quarn::gamewindow::TOutfitMountSummonSkinsListDataModelSortFilterProxy" },
    { "OutfitsMountsSummonSkinsModel", Kind::EnumerationsOnly, "quarn::gamewindow::TOutfitsMountsSummonSkinsModel" },
    { "TitlesModel", Kind::EnumerationsOnly, "quarn::gamewindow::TTitlesSortProxyModel" },
    { "PreyDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TPreyDialogController" },
    { "ExaltationForgeDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::TExaltationForgeDialogController" },
    { "Minimap", Kind::Creatable, "quarn::minimap::TMinimapQuickItem" },
    { "DynamicallyLoadedImage", Kind::Creatable, "quarn::qmlcomponents::TDynamicallyLoadedImageQuickItem" },
    { "Lenshelp", Kind::Creatable, "quarn::qmlcomponents::TLenshelpQuickItem" },
    { "QuarnTargetSelection", Kind::Creatable, "quarn::qmlcomponents::TTargetSelectionQuickItem" },
    { "Tooltip", Kind::Creatable, "quarn::qmlcomponents::TTooltipQuickItem" },
    { "TooltipArea", Kind::Creatable, "quarn::qmlcomponents::TTooltipAreaQuickItem" },
    { "QuarnTutorialMarker", Kind::Creatable, "quarn::qmlcomponents::TTutorialMarkerQuickItem" },
    { "TOffer", Kind::Creatable, "quarn::store::TQmlStoreOfferQuantityConfiguration" },
    { "TOfferVisualisation", Kind::Creatable, "quarn::store::TQmlStoreVisualisation" },
    { "THistoryEntry", Kind::Creatable, "quarn::store::TQmlTransactionHistoryEntry" },
    { "LightMap", Kind::Creatable, "quarn::renderer::TLightmapPaintedItem" },
    { "NumericalEffectOverlay", Kind::Creatable, "quarn::worldmap::TNumericalEffectOverlayQuickItem" },
    { "SpeechBubbleOvelay", Kind::Creatable, "quarn::worldmap::TSpeechBubbleOvelayQuickItem" },
    { "WorldMap", Kind::Creatable, "quarn::worldmap::TWorldMapQuickItem" },
    { "AppearanceInstanceRenderer", Kind::Creatable, "quarn::qmlcomponents::TAppearanceInstanceRenderer" },
    { "SingleObjecAppearanceInstanceRenderer", Kind::Creatable, "quarn::qmlcomponents::TSingleObjectAppearanceInstanceRenderer" },
    { "AppearanceInstance", Kind::Uncreatable, "quarn::qmlcomponents::TAppearanceInstanceInfoQmlType" },
    { "ObjectAppearanceInstance", Kind::Creatable, "quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType" },
    { "OutfitAppearanceInstance", Kind::Creatable, "quarn::qmlcomponents::TOutfitAppearanceInstanceQmlType" },
    { "WorldMapCoordinate", Kind::Creatable, "quarn::qmlcomponents::TWorldMapCoordinateQmlType" },
    { "WorldMapSubfieldCoordinate", Kind::Creatable, "quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType" },
    { "MinimapRenderer", Kind::Creatable, "quarn::qmlcomponents::TMinimapRendererQuickItem" },
    { "WorldMapCamera", Kind::Uncreatable, "quarn::qmlcomponents::TWorldMapCameraQmlType" },
    { "QuarnEnums", Kind::Uncreatable, "quarn::qmlcomponents::TQuarnEnumsQmlType" },
    { "RenderDriver", Kind::Creatable, "quarn::qmlcomponents::TRenderDriver" },
    { "WorldMapCameraViewport", Kind::Creatable, "quarn::qmlcomponents::TWorldMapCameraViewportQmlType" },
    { "HighscoresDialogController", Kind::EnumerationsOnly, "quarn::gamewindow::THighscoresDialogController" },
    { "OutfitColor", Kind::Creatable, "quarn::qmlcomponents::TOutfitColorQmlType" },
    { "OutfitPreset", Kind::Creatable, "quarn::qmlcomponents::TOutfitPresetQmlType" },
    { "Outfit", Kind::Creatable, "quarn::gamewindow::TOutfitQmlModel" },
    { "TextHelper", Kind::Singleton, "quarn::qmlcomponents::TTextHelperQmlService" },
    { "SoundHelper", Kind::Singleton, "quarn::qmlcomponents::TSoundHelperService" },
    { "QuarnObjects", Kind::Singleton, "quarn::qmlcomponents::TQuarnObjectCreatorQmlService" },
    { "AbstractItemModelHelper", Kind::Singleton, "quarn::qmlcomponents::TAbstractItemModelHelper" },
    { "GlobalConstants", Kind::Singleton, "QObject" },
    { "ClipboardHelper", Kind::Singleton, "quarn::qmlcomponents::TClipboardHelperQmlService" },
};

// Finds the table row by comparing text, since std::string against a char pointer compares
// contents and not addresses. A name that is not in the table gives the empty row, whose empty
// class name matches no meta object, so the caller's class check fails instead of reading past the
// table.
const TModuleRow& moduleRowOf(const char* qmlName)
{
    // Static because the function returns a reference; a local row would be gone by the time the
    // caller reads className.
    static const TModuleRow unknown { "", Kind::Creatable, "" };
    for (const TModuleRow& row : completeModule)
        if (row.qmlName == qmlName)
            return row;
    return unknown;
}

// Cuts at the last "::", so "quarn::minimap::TMinimapQuickItem" becomes "TMinimapQuickItem". A
// name without a separator, such as "QObject", comes back whole.
std::string classNameWithoutNamespace(const std::string& className)
{
    // Searching from the right matters with nested namespaces: the first separator would leave
    // "minimap::TMinimapQuickItem". The 2 added below skips both colons.
    const auto separator = className.rfind("::");
    return separator == std::string::npos ? className : className.substr(separator + 2);
}

// Compared without namespace: which module holds a class is not the QML module's concern.
bool isObjectOfClass(const QObject* object, const std::string& className)
{
    // Null arrives here when create() failed or when an expression gave no object; it counts as a
    // mismatch, so callers need no check of their own.
    if (!object)
        return false;
    // Walks up to the base classes, so an object of a derived class, or one whose own meta object
    // QML put on top, still matches. The chain ends at QObject, which means that the
    // GlobalConstants row, expecting "QObject", accepts whatever object QML hands out.
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
        if (classNameWithoutNamespace(meta->className()) == classNameWithoutNamespace(className))
            return true;
    return false;
}

const QString moduleImports
    = QStringLiteral("import QtQml 2.15\nimport QtQuick 2.15\nimport com.brakkon.qmlcomponents 1.0\n");

// Fixture for probing the registered types. googletest builds a new instance for each test, so
// objects that an engine caches do not leak from one test to the next through m_engine.
class QmlModuleRegistration : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. QML keeps its type registrations per process
    // and not per engine, so engines that tests create later see the same names.
    static void SetUpTestSuite() { registerQmlComponentTypes(); }

    // The document's object, or null with the component's errors in `errors`.
    std::unique_ptr<QObject> create(QQmlEngine& engine, const QString& body, QString* errors = nullptr)
    {
        // The component lives only for this call; the object it creates does not depend on it
        // afterwards. The error text does, which is why it is copied out before the return.
        QQmlComponent component(&engine);
        // The source comes from the bytes given here and is not loaded from the URL. The URL names
        // the document in error messages and is the base for relative paths.
        component.setData((moduleImports + body).toUtf8(), QUrl(QStringLiteral("qrc:/registrationprobe.qml")));
        // create() hands ownership to the caller and returns null if the document did not compile,
        // so the unique_ptr covers both outcomes.
        std::unique_ptr<QObject> object(component.create());
        // Written on success too, which leaves an empty string and clears whatever an earlier
        // probe had stored in the same variable.
        if (errors)
            *errors = component.errorString();
        return object;
    }

    // Binds the expression to a property of a throwaway object and reads that property. The probe
    // dies on return, so an object pointer inside the result stays usable only if something else
    // owns the object, as with singletons. There are two ways to fail: a document that does not
    // compile records a test failure here, while an expression that is undefined at run time just
    // gives an invalid QVariant for the caller to notice.
    QVariant evaluate(const QString& expression)
    {
        QString errors;
        const auto probe = create(m_engine, QStringLiteral("QtObject { property var value: %1 }").arg(expression),
            &errors);
        if (!probe) {
            // ADD_FAILURE and not ASSERT, because the fatal macros return without a value and so
            // cannot be used in a function that returns QVariant.
            ADD_FAILURE() << expression.toStdString() << ": " << errors.toStdString();
            return {};
        }
        return probe->property("value");
    }

    // Shared by all probes of one test, so repeated evaluate() calls meet the same per-engine
    // singleton objects.
    QQmlEngine m_engine;
};

// Checks that the registered rows are a subsequence of the table: rows may be left out, but those
// present must keep the table's order, kind and reason text. One cursor moves through the table
// and does not go back.
TEST_F(QmlModuleRegistration, RowsFollowTheModuleOrderWithTheirKinds)
{
    const auto& rows = qmlModuleRegistrations();
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    auto expected = completeModule.begin();
    for (const TQmlRegistration& row : rows) {
        // Skips table entries that have no registered row. If "ActionButton" follows
        // "TPlayerInventoryAndStatus", the cursor passes "PreyRenderInfo" and
        // "SkillsWidgetEntryData" without complaint. A misplaced name is already behind the
        // cursor, so the search runs to the end.
        while (expected != completeModule.end() && expected->qmlName != row.qmlName)
            ++expected;
        // Has to be fatal, because the next line dereferences the cursor.
        ASSERT_NE(expected, completeModule.end()) << row.qmlName << " is unknown or out of order";
        EXPECT_EQ(row.kind, expected->kind) << row.qmlName;
        // Moves past the match, so the same name registered twice is not found again and fails.
        ++expected;

        // A row may carry a null reason, and building a std::string from null is undefined, so it
        // is turned into an empty one first.
        std::string reason = row.reason ? row.reason : "";
        // Kinds that QML may not instantiate need the exact text, for "WorldMapCamera" that is
        // "can not instantiate WorldMapCamera in qml". The other kinds must carry no reason at
        // all.
        if (row.kind == Kind::EnumerationsOnly)
            EXPECT_EQ(reason, "Only exported for enum values") << row.qmlName;
        else if (row.kind == Kind::Uncreatable)
            EXPECT_EQ(reason, "can not instantiate " + std::string(row.qmlName) + " in qml") << row.qmlName;
        else
            EXPECT_TRUE(reason.empty()) << row.qmlName;
    }
}

// Tries each registered name in the way its kind allows. Failures are non-fatal, so one run
// reports all the names that misbehave.
TEST_F(QmlModuleRegistration, EveryRegisteredNameBehavesAsItsKindInQml)
{
    for (const TQmlRegistration& row : qmlModuleRegistrations()) {
        const QString name = QString::fromLatin1(row.qmlName);
        QString errors;
        switch (row.kind) {
        case Kind::Creatable: {
            // An empty declaration is enough to show that the type can be built from QML without
            // any property being set.
            const auto object = create(m_engine, name + QStringLiteral(" {}"), &errors);
            EXPECT_NE(object, nullptr) << row.qmlName << ": " << errors.toStdString();
            EXPECT_TRUE(isObjectOfClass(object.get(), moduleRowOf(row.qmlName).className)) << row.qmlName;
            break;
        }
        // Both kinds must refuse to build an object, and the row's reason must reach the author of
        // the QML document through the error text. The exact wording is compared in the row test
        // above.
        case Kind::EnumerationsOnly:
        case Kind::Uncreatable:
            EXPECT_EQ(create(m_engine, name + QStringLiteral(" {}"), &errors), nullptr) << row.qmlName;
            EXPECT_TRUE(errors.contains(QString::fromLatin1(row.reason))) << errors.toStdString();
            break;
        case Kind::Singleton:
            // A singleton is used by its bare name, not declared with braces. Read as an
            // expression, the name yields the object, which outlives the probe because the probe
            // does not own it.
            EXPECT_TRUE(isObjectOfClass(evaluate(name).value<QObject*>(), moduleRowOf(row.qmlName).className))
                << row.qmlName;
            break;
        }
    }
}

// The module's names that a document of the program uses as a type: declaring an object or a property of it, or
// reading its enumerations.
std::set<std::string> moduleNamesUsedByTheDocuments()
{
    std::set<std::string> used;
    for (const char* folder : { "/qml", "/qmlcomponents" }) {
        // Goes through subfolders as well. QDirIterator reports no error for a folder that does
        // not exist and simply finds nothing, so the caller has to make sure that the scan saw
        // something.
        QDirIterator it(QStringLiteral(QUARN_SOURCE_DIR) + QLatin1String(folder), { QStringLiteral("*.qml") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Non-fatal: a file that does not open is reported, reads as empty text and adds no
            // names, and the scan goes on with the next one.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            // Comments and string literals name no types.
            const QString code = QString::fromUtf8(file.readAll())
                                     .remove(QRegularExpression(QStringLiteral("//[^\\n]*")))
                                     .remove(QRegularExpression(QStringLiteral("\"[^\"\\n]*\"")));
            for (const TModuleRow& row : completeModule) {
                const QString name = QString::fromStdString(row.qmlName);
                // The first alternative matches a name followed by "{" or ".", as in "WorldMap {"
                // or "QuarnEnums.None". The lookbehind rejects a name that is the tail of a longer
                // word or stands behind a dot. The second alternative matches "property WorldMap
                // map", where the closing \b keeps "WorldMap" from matching "WorldMapCamera".
                // arg() fills both places marked %1.
                const QRegularExpression asType(QStringLiteral("(?<![\\w.])%1\\s*[{.]|\\bproperty\\s+%1\\b").arg(name));
                if (asType.match(code).hasMatch())
                    used.insert(row.qmlName);
            }
        }
    }
    return used;
}

// Works in one direction only: a name used in a document needs a row, whereas a row that no
// document uses is fine. Names outside the table are not looked for by the scan.
TEST_F(QmlModuleRegistration, EveryModuleNameTheDocumentsUseHasARow)
{
    const std::set<std::string> used = moduleNamesUsedByTheDocuments();
    // The scan sees the program's own documents: the map pane uses the world map by its name.
    ASSERT_TRUE(used.count("WorldMap"));
    std::set<std::string> registered;
    for (const TQmlRegistration& row : qmlModuleRegistrations())
        registered.insert(row.qmlName);
    // EXPECT inside the loop lists all the names that lack a row in one run.
    for (const std::string& name : used)
        EXPECT_TRUE(registered.count(name)) << name << " is used by a document but has no registration row";
}

// Enumeration keys are read as Name.Key for names of all four kinds, for example the uncreatable
// QuarnEnums, the creatable ObjectAppearanceInstance, the singleton SoundHelper and the
// enumerations-only HotkeyOptions. Being barred from instantiation must not hide the keys.
TEST_F(QmlModuleRegistration, KeysOfEveryEnumerationAreReadThroughOneName)
{
    const std::vector<std::pair<QString, int>> cases = {
        { "QuarnEnums.TournamentPhaseNone", -1 },
        { "QuarnEnums.HouseActionNone", -1 },
        { "QuarnEnums.HouseActionBid", 1 },
        { "QuarnEnums.HouseStateRented", 2 },
        { "QuarnEnums.QTL0", 14 },
        { "QuarnEnums.QBR8", 35 },
        { "QuarnEnums.None", 0 },
        { "QuarnEnums.Yes", 0 },
        { "QuarnEnums.TeamFinderStatusRejected", 4 },
        { "ObjectAppearanceInstance.INK", 18 },
        { "ObjectAppearanceInstance.EAST", 2 },
        { "OutfitAppearanceInstance.WEST", 3 },
        { "SoundHelper.SCREENSHOT", 2773 },
        { "SoundHelper.STORE_ANIMATION_RATTLING", 2780 },
        { "SoundHelper.VIP_LIST_LOGIN", 2807 },
        { "HotkeyOptions.CustomHotkeys", 2 },
        { "StatusBarController.Right", 4 },
        { "StatusBarController.Parallel", 3 },
        { "SkillsWidgetEntryData.CAPTION", 3 },
        { "SkillsWidgetEntryData.MODIFIER_NEGATIVE", 2 },
        { "CharacterInformationModelData.TicketBoughtForOtherServertype", 3 },
    };
    for (const auto& [expression, value] : cases) {
        const QVariant result = evaluate(expression);
        // Comes before the comparison because a key that QML does not know gives undefined, and
        // toInt() would turn that into 0. "QuarnEnums.None" and "QuarnEnums.Yes" expect 0 and
        // would then pass without existing.
        ASSERT_TRUE(result.isValid()) << expression.toStdString();
        EXPECT_EQ(result.toInt(), value) << expression.toStdString();
    }
}

TEST_F(QmlModuleRegistration, QmlDeclaresAppearanceRecordsWithTheirProperties)
{
    QString errors;
    // Declares both records inside typed properties, with enumeration keys as values. The last
    // property has the type AppearanceInstance, which cannot be created itself but must accept an
    // ObjectAppearanceInstance.
    const auto probe = create(m_engine,
        "QtObject {\n"
        "  property ObjectAppearanceInstance potion: ObjectAppearanceInstance {\n"
        "    typeid: 266; liquidType: ObjectAppearanceInstance.LIFEFLUID; cumulativeCount: 5 }\n"
        "  property OutfitAppearanceInstance knight: OutfitAppearanceInstance {\n"
        "    typeid: 131; lookDirection: OutfitAppearanceInstance.NORTH; mounted: true }\n"
        "  property AppearanceInstance any: potion\n"
        "}",
        &errors);
    ASSERT_TRUE(probe) << errors.toStdString();

    using quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    using quarn::qmlcomponents::TOutfitAppearanceInstanceQmlType;
    // The getters are called on the C++ type to show that the QML assignments reached the object.
    // qobject_cast gives null for another class. The pointer is borrowed, so probe has to stay in
    // scope until the last check.
    auto* potion = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(probe->property("potion").value<QObject*>());
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getTypeId(), 266);
    EXPECT_EQ(potion->getLiquidType(), TObjectAppearanceInstanceInfoQmlType::ELiquidType::LIFEFLUID);
    EXPECT_EQ(potion->getCumulativeCount(), 5);
    // Compares addresses: the binding must pass on the same object and not a copy.
    EXPECT_EQ(probe->property("any").value<QObject*>(), potion);

    auto* knight = qobject_cast<TOutfitAppearanceInstanceQmlType*>(probe->property("knight").value<QObject*>());
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->getTypeId(), 131);
    EXPECT_EQ(knight->getLookDirection(), TOutfitAppearanceInstanceQmlType::ECreatureLookDirection::NORTH);
    EXPECT_TRUE(knight->isMounted());
}

// Calls the services as QML code would and compares their results as text.
TEST_F(QmlModuleRegistration, ValueTypesAndServicesAnswerFromQml)
{
    // The colour cases fit a number that is first cut to eight bits and then capped at 133: 300
    // becomes 300 - 256 = 44, -1 becomes 255 and then 133, and 200 becomes 133. Distances come
    // back whole: steps of 1 and 1 give 1, not 1.41. In the time case, 3725 seconds are 3600 + 2 *
    // 60 + 5, hence "01:02:05".
    const std::vector<std::pair<QString, QVariant>> cases = {
        { "QuarnObjects.worldMapCoordinate().x + QuarnObjects.worldMapCoordinate().z", 0 },
        { "QuarnObjects.worldMapCoordinate(100, 200).y", 200 },
        { "QuarnObjects.worldMapCoordinate(100, 200).z", 0 },
        { "QuarnObjects.worldMapCoordinate(0, 0, 7).distanceTo(QuarnObjects.worldMapCoordinate(3, 4, 9))", 5 },
        { "QuarnObjects.worldMapCoordinate(0, 0, 7).distanceTo(QuarnObjects.worldMapCoordinate(1, 1, 7))", 1 },
        { "QuarnObjects.worldMapSubfieldCoordinate(1, 2, 3).equals(null)", false },
        { "QuarnObjects.createOutfitColor(10, 200).headColorIndex", 10 },
        { "QuarnObjects.createOutfitColor(10, 200).torsoColorIndex", 133 },
        { "QuarnObjects.createOutfitColor(-1).headColorIndex", 133 },
        { "QuarnObjects.createOutfitColor(300).headColorIndex", 44 },
        { "QuarnObjects.outfitPreset() !== QuarnObjects.outfitPreset()", true },
        { "QuarnObjects.outfitPreset().outfitColor.toJsonObject().legs", 0 },
        { "TextHelper.formatNumberWithThousandSeparators(-1234567)", "-1,234,567" },
        { "TextHelper.formatNumberWithThousandSeparatorsShortestShortcut(10000)", "10 k" },
        { "TextHelper.formatSecondsToShortHoursMinutesSecondsTimeString(3725)", "01:02:05" },
        { "ClipboardHelper.convertBase64StringAsJsonObject("
          "ClipboardHelper.convertJsonObjectToBase64String({ name: 'Tessaly', level: 8 })).level",
            8 },
        { "JSON.stringify(ClipboardHelper.convertBase64StringAsJsonObject(''))", "{}" },
    };
    for (const auto& [expression, expected] : cases) {
        const QVariant result = evaluate(expression);
        // Text makes the numeric type irrelevant, since JavaScript may hand back 5 as an integer
        // or as a double and both print "5". An undefined result prints as an empty string, which
        // matches none of the expected values.
        EXPECT_EQ(result.toString(), expected.toString()) << expression.toStdString();
    }
}

TEST_F(QmlModuleRegistration, ClipboardHelperTellsQmlAboutNewClipboardContent)
{
    QString errors;
    // A QtObject has no default property to hold child objects, so the Connections object is
    // assigned to a property.
    const auto probe = create(m_engine,
        QStringLiteral("QtObject {\n"
                       "  property int announced: 0\n"
                       "  property var connection: Connections {\n"
                       "    target: ClipboardHelper\n"
                       "    function onNewClipboardTextAvailable() { announced += 1 }\n"
                       "  }\n"
                       "}"),
        &errors);
    ASSERT_NE(probe, nullptr) << errors.toStdString();
    // Must come after the probe exists, or the signal would have no listener yet.
    QGuiApplication::clipboard()->setText(QStringLiteral("Greywater ferry"));
    // At least one and not exactly one, so a clipboard that announces a single change more than
    // once also passes.
    EXPECT_GE(probe->property("announced").toInt(), 1);
}

TEST_F(QmlModuleRegistration, SoftwareRendererFlagIsReadWhenAnEngineFirstUsesIt)
{
    // The active renderer is a setting of the whole process, so it is remembered here and put back
    // at the end for the tests that follow.
    const int saved = quarn::config::activeRenderer();
    // Of the values 0 to 5, only 3 counts as the software renderer.
    const std::vector<std::pair<int, bool>> cases = { { 3, true }, { 1, false }, { 0, false }, { 2, false },
        { 4, false }, { 5, false } };
    for (const auto& [renderer, software] : cases) {
        quarn::config::setActiveRenderer(renderer);
        // A new engine for each case, because the flag is fixed at its first use in an engine;
        // m_engine would give the first answer for all the cases.
        QQmlEngine engine;
        // This document is the engine's first use of GlobalConstants, so the renderer has to be
        // set before it is created.
        const auto probe = create(engine, QStringLiteral("QtObject { property var value: GlobalConstants.isSoftwareRenderer }"));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->property("value"), QVariant(software)) << renderer;
        // Fixed for the engine's life, whatever changes later.
        quarn::config::setActiveRenderer(software ? 1 : 3);
        // A second document in the same engine makes a new binding. The setting has just been
        // switched to the opposite answer, so a flag that was read live would now differ from the
        // first result.
        const auto again = create(engine, QStringLiteral("QtObject { property var value: GlobalConstants.isSoftwareRenderer }"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->property("value"), QVariant(software)) << renderer;
    }
    quarn::config::setActiveRenderer(saved);
}

TEST_F(QmlModuleRegistration, SoundHelperIsTheProcessServiceAndOutlivesTheEngine)
{
    // Holding the service for the whole test gives an address to compare with and keeps the object
    // alive on the C++ side.
    const auto service = quarn::qmlcomponents::getSoundHelperServiceInstance();
    // A QPointer turns null when its object is destroyed. The smart pointer alone would go on
    // returning the old address if an engine deleted the object.
    QPointer<QObject> watched(service.get());
    {
        // The inner scope destroys both documents and then the engine before the last check. An
        // engine deletes singleton objects that it owns, and this one must not be among them.
        QQmlEngine engine;
        const auto first = create(engine, QStringLiteral("QtObject { property QtObject helper: SoundHelper }"));
        const auto second = create(engine, QStringLiteral("Item { property QtObject helper: SoundHelper }"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // The same address in two separate documents shows that QML gets the process's service and
        // not an instance of its own.
        EXPECT_EQ(first->property("helper").value<QObject*>(), service.get());
        EXPECT_EQ(second->property("helper").value<QObject*>(), service.get());
    }
    EXPECT_FALSE(watched.isNull());
}

} // namespace
