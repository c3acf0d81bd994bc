#include "client/QmlModuleRegistration.h"
#include "config/PlatformCapabilities.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "sound/TSoundHelperService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using quarn::client::EQmlRegistrationKind;
using quarn::client::qmlModuleRegistrations;
using quarn::client::registerQmlComponentTypes;
using quarn::client::TQmlRegistration;

namespace {

using Kind = EQmlRegistrationKind;

// The whole module in its order; the program registers the rows whose classes exist, in this order.
const std::vector<std::pair<std::string, Kind>> completeModule = {
    { "TPlayerInventoryAndStatus", Kind::Creatable },
    { "PreyRenderInfo", Kind::Creatable },
    { "SkillsWidgetEntryData", Kind::Creatable },
    { "ActionButton", Kind::EnumerationsOnly },
    { "ButtonBar", Kind::EnumerationsOnly },
    { "OutfitDialogController", Kind::EnumerationsOnly },
    { "CyclopediaDialogController", Kind::EnumerationsOnly },
    { "TournamentDialogController", Kind::EnumerationsOnly },
    { "MonsterDialogController", Kind::EnumerationsOnly },
    { "CharacterInfoDialogController", Kind::EnumerationsOnly },
    { "AchievementController", Kind::EnumerationsOnly },
    { "OptionsMenuDialogController", Kind::EnumerationsOnly },
    { "BattleListController", Kind::EnumerationsOnly },
    { "SocialDialogController", Kind::EnumerationsOnly },
    { "FriendsInvitesController", Kind::EnumerationsOnly },
    { "FriendsBadgesController", Kind::EnumerationsOnly },
    { "FriendsFriendListController", Kind::EnumerationsOnly },
    { "NewsDialogController", Kind::EnumerationsOnly },
    { "HotkeyOptions", Kind::EnumerationsOnly },
    { "StatusBarController", Kind::EnumerationsOnly },
    { "MarketCoinTransactionDetailsDialogController", Kind::EnumerationsOnly },
    { "QmlChildTransaction", Kind::EnumerationsOnly },
    { "TournamentLeaderboardEntriesModel", Kind::EnumerationsOnly },
    { "CharacterInformationModelData", Kind::EnumerationsOnly },
    { "OutfitMountSummonSkinsListDataModelSortFilterProxy", Kind::EnumerationsOnly },
    { "OutfitsMountsSummonSkinsModel", Kind::EnumerationsOnly },
    { "TitlesModel", Kind::EnumerationsOnly },
    { "PreyDialogController", Kind::EnumerationsOnly },
    { "ExaltationForgeDialogController", Kind::EnumerationsOnly },
    { "Minimap", Kind::Creatable },
    { "DynamicallyLoadedImage", Kind::Creatable },
    { "Lenshelp", Kind::Creatable },
    { "QuarnTargetSelection", Kind::Creatable },
    { "Tooltip", Kind::Creatable },
    { "TooltipArea", Kind::Creatable },
    { "QuarnTutorialMarker", Kind::Creatable },
    { "TOffer", Kind::Creatable },
    { "TOfferVisualisation", Kind::Creatable },
    { "THistoryEntry", Kind::Creatable },
    { "LightMap", Kind::Creatable },
    { "NumericalEffectOverlay", Kind::Creatable },
    { "SpeechBubbleOvelay", Kind::Creatable },
    { "WorldMap", Kind::Creatable },
    { "AppearanceInstanceRenderer", Kind::Creatable },
    { "SingleObjecAppearanceInstanceRenderer", Kind::Creatable },
    { "AppearanceInstance", Kind::Uncreatable },
    { "ObjectAppearanceInstance", Kind::Creatable },
    { "OutfitAppearanceInstance", Kind::Creatable },
    { "WorldMapCoordinate", Kind::Creatable },
    { "WorldMapSubfieldCoordinate", Kind::Creatable },
    { "MinimapRenderer", Kind::Creatable },
    { "WorldMapCamera", Kind::Uncreatable },
    { "QuarnEnums", Kind::Uncreatable },
    { "RenderDriver", Kind::Creatable },
    { "WorldMapCameraViewport", Kind::Creatable },
    { "HighscoresDialogController", Kind::EnumerationsOnly },
    { "OutfitColor", Kind::Creatable },
    { "OutfitPreset", Kind::Creatable },
    { "Outfit", Kind::Creatable },
    { "TextHelper", Kind::Singleton },
    { "SoundHelper", Kind::Singleton },
    { "QuarnObjects", Kind::Singleton },
    { "AbstractItemModelHelper", Kind::Singleton },
    { "GlobalConstants", Kind::Singleton },
    { "ClipboardHelper", Kind::Singleton },
};

const QString moduleImports
    = QStringLiteral("import QtQml 2.15\nimport QtQuick 2.15\nimport com.brakkon.qmlcomponents 1.0\n");

class QmlModuleRegistration : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerQmlComponentTypes(); }

    // The document's object, or null with the component's errors in `errors`.
    std::unique_ptr<QObject> create(QQmlEngine& engine, const QString& body, QString* errors = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData((moduleImports + body).toUtf8(), QUrl(QStringLiteral("qrc:/registrationprobe.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (errors)
            *errors = component.errorString();
        return object;
    }

    QVariant evaluate(const QString& expression)
    {
        QString errors;
        const auto probe = create(m_engine, QStringLiteral("QtObject { property var value: %1 }").arg(expression),
            &errors);
        if (!probe) {
            ADD_FAILURE() << expression.toStdString() << ": " << errors.toStdString();
            return {};
        }
        return probe->property("value");
    }

    QQmlEngine m_engine;
};

TEST_F(QmlModuleRegistration, RowsFollowTheModuleOrderWithTheirKinds)
{
    const auto& rows = qmlModuleRegistrations();
    ASSERT_FALSE(rows.empty());
    auto expected = completeModule.begin();
    for (const TQmlRegistration& row : rows) {
        while (expected != completeModule.end() && expected->first != row.qmlName)
            ++expected;
        ASSERT_NE(expected, completeModule.end()) << row.qmlName << " is unknown or out of order";
        EXPECT_EQ(row.kind, expected->second) << row.qmlName;
        ++expected;

        std::string reason = row.reason ? row.reason : "";
        if (row.kind == Kind::EnumerationsOnly)
            EXPECT_EQ(reason, "Only exported for enum values") << row.qmlName;
        else if (row.kind == Kind::Uncreatable)
            EXPECT_EQ(reason, "can not instantiate " + std::string(row.qmlName) + " in qml") << row.qmlName;
        else
            EXPECT_TRUE(reason.empty()) << row.qmlName;
    }
}

TEST_F(QmlModuleRegistration, EveryRegisteredNameBehavesAsItsKindInQml)
{
    for (const TQmlRegistration& row : qmlModuleRegistrations()) {
        const QString name = QString::fromLatin1(row.qmlName);
        QString errors;
        switch (row.kind) {
        case Kind::Creatable:
            EXPECT_NE(create(m_engine, name + QStringLiteral(" {}"), &errors), nullptr)
                << row.qmlName << ": " << errors.toStdString();
            break;
        case Kind::EnumerationsOnly:
        case Kind::Uncreatable:
            EXPECT_EQ(create(m_engine, name + QStringLiteral(" {}"), &errors), nullptr) << row.qmlName;
            EXPECT_TRUE(errors.contains(QString::fromLatin1(row.reason))) << errors.toStdString();
            break;
        case Kind::Singleton:
            EXPECT_TRUE(evaluate(QStringLiteral("typeof %1 === 'object' && %1 !== null").arg(name)).toBool())
                << row.qmlName;
            break;
        }
    }
}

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
    };
    for (const auto& [expression, value] : cases) {
        const QVariant result = evaluate(expression);
        ASSERT_TRUE(result.isValid()) << expression.toStdString();
        EXPECT_EQ(result.toInt(), value) << expression.toStdString();
    }
}

TEST_F(QmlModuleRegistration, QmlDeclaresAppearanceRecordsWithTheirProperties)
{
    QString errors;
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
    auto* potion = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(probe->property("potion").value<QObject*>());
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getTypeId(), 266);
    EXPECT_EQ(potion->getLiquidType(), TObjectAppearanceInstanceInfoQmlType::ELiquidType::LIFEFLUID);
    EXPECT_EQ(potion->getCumulativeCount(), 5);
    EXPECT_EQ(probe->property("any").value<QObject*>(), potion);

    auto* knight = qobject_cast<TOutfitAppearanceInstanceQmlType*>(probe->property("knight").value<QObject*>());
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->getTypeId(), 131);
    EXPECT_EQ(knight->getLookDirection(), TOutfitAppearanceInstanceQmlType::ECreatureLookDirection::NORTH);
    EXPECT_TRUE(knight->isMounted());
}

TEST_F(QmlModuleRegistration, ValueTypesAndServicesAnswerFromQml)
{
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
        EXPECT_EQ(result.toString(), expected.toString()) << expression.toStdString();
    }
}

TEST_F(QmlModuleRegistration, ClipboardHelperTellsQmlAboutNewClipboardContent)
{
    QString errors;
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
    QGuiApplication::clipboard()->setText(QStringLiteral("Greywater ferry"));
    EXPECT_GE(probe->property("announced").toInt(), 1);
}

TEST_F(QmlModuleRegistration, SoftwareRendererFlagIsReadWhenAnEngineFirstUsesIt)
{
    const int saved = quarn::config::activeRenderer();
    const std::vector<std::pair<int, bool>> cases = { { 3, true }, { 1, false }, { 0, false }, { 2, false },
        { 4, false }, { 5, false } };
    for (const auto& [renderer, software] : cases) {
        quarn::config::setActiveRenderer(renderer);
        QQmlEngine engine;
        const auto probe = create(engine, QStringLiteral("QtObject { property var value: GlobalConstants.isSoftwareRenderer }"));
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->property("value"), QVariant(software)) << renderer;
        // Fixed for the engine's life, whatever changes later.
        quarn::config::setActiveRenderer(software ? 1 : 3);
        const auto again = create(engine, QStringLiteral("QtObject { property var value: GlobalConstants.isSoftwareRenderer }"));
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->property("value"), QVariant(software)) << renderer;
    }
    quarn::config::setActiveRenderer(saved);
}

TEST_F(QmlModuleRegistration, SoundHelperIsTheProcessServiceAndOutlivesTheEngine)
{
    const auto service = quarn::qmlcomponents::getSoundHelperServiceInstance();
    QPointer<QObject> watched(service.get());
    {
        QQmlEngine engine;
        const auto first = create(engine, QStringLiteral("QtObject { property QtObject helper: SoundHelper }"));
        const auto second = create(engine, QStringLiteral("Item { property QtObject helper: SoundHelper }"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->property("helper").value<QObject*>(), service.get());
        EXPECT_EQ(second->property("helper").value<QObject*>(), service.get());
    }
    EXPECT_FALSE(watched.isNull());
}

} // namespace
