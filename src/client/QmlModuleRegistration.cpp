/*
 * Builds one table of QML types and hands each row to Qt when registration is first asked for. The
 * helpers creatable, enumerationsOnly, uncreatable and singleton each make a row whose function
 * pointer remembers the C++ class, while the name and the reason stay plain data in the row.
 * registerQmlComponentTypes walks the table once per process and calls each row's pointer with the
 * row itself. Singleton objects come later: Qt calls a provider when an engine first needs the
 * service. The graphics setup has to come before that, because one provider copies the active
 * renderer into a constant.
 */
#include "client/QmlModuleRegistration.h"

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "game/TSkillsWidgetEntryData.h"
#include "gamewindow/actionbars/TActionButtonController.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/options/THotkeysQMLOptionsPage.h"
#include "gamewindow/hud/TPlayerInventoryAndStatusController.h"
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/charinfo/TAchievementInfoController.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/charinfo/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "gamewindow/charinfo/TTitlesSortProxyModel.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/cyclopedia/TMonsterDialogController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TQmlChildTransaction.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "minimap/TMinimapQuickItem.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "qmlcomponents/QmlModule.h"
#include "qmlcomponents/TAbstractItemModelHelper.h"
#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TAppearanceInstanceRenderer.h"
#include "qmlcomponents/TClipboardHelperQmlService.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/TLayoutHoverFilter.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "qmlcomponents/TOutfitQmlModel.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "qmlcomponents/TQuarnObjectCreatorQmlService.h"
#include "qmlcomponents/TRenderDriver.h"
#include "qmlcomponents/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTextHelperQmlService.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapCameraQmlType.h"
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"
#include "renderer/TLightmapPaintedItem.h"
#include "sound/TSoundHelperService.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TQmlTransactionHistoryEntry.h"
#include "tournament/TTournamentLeaderboardEntriesModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlPropertyMap>
#include <QtQml>

namespace quarn::client {

namespace {

using qmlcomponents::qmlModuleMajorVersion;
using qmlcomponents::qmlModuleMinorVersion;
using qmlcomponents::qmlModuleName;

using TSingletonProvider = QObject* (*)(QQmlEngine*, QJSEngine*);

// T is fixed when the template is instantiated and the name comes from the row, so one plain
// function pointer type serves every class in the table. Qt creates the object itself when a
// document declares it, so T must be a QObject with a default constructor.
template <class T> void registerCreatableType(const TQmlRegistration& self)
{
    // Qt accepts a type name only if it begins with an upper-case letter, which holds for each
    // name in the table.
    qmlRegisterType<T>(qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, self.qmlName);
}

// Serves both uncreatable kinds. QML can still use the name for enumerations and property types,
// but a document that declares an object of it fails with the row's reason as the error.
template <class T> void registerUncreatableType(const TQmlRegistration& self)
{
    qmlRegisterUncreatableType<T>(
        qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, self.qmlName, QString::fromLatin1(self.reason));
}

// The provider is a template argument because registerType receives nothing but the row, and a row
// has no field for a provider. Each pair of T and provider thus gets its own function, and two
// services of one class could use different providers.
template <class T, TSingletonProvider provider> void registerSingletonType(const TQmlRegistration& self)
{
    // Stores the provider without calling it, so registration creates no service and needs no
    // engine.
    qmlRegisterSingletonType<T>(qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, self.qmlName, provider);
}

// For TTooltipQuickItem and "Tooltip" this gives a row without a reason, whose pointer leads to
// registerCreatableType for that class. Nothing is registered until the pointer is called.
template <class T> TQmlRegistration creatable(const char* qmlName)
{
    return { qmlName, EQmlRegistrationKind::Creatable, nullptr, &registerCreatableType<T> };
}

template <class T> TQmlRegistration enumerationsOnly(const char* qmlName)
{
    return { qmlName, EQmlRegistrationKind::EnumerationsOnly, "Only exported for enum values",
        &registerUncreatableType<T> };
}

// Takes the same path through registerUncreatableType as enumerationsOnly; only the kind and the
// reason differ. The registering functions never read kind, so changing it alone does not change
// what QML may do: the function pointer decides that.
template <class T> TQmlRegistration uncreatable(const char* qmlName, const char* reason)
{
    return { qmlName, EQmlRegistrationKind::Uncreatable, reason, &registerUncreatableType<T> };
}

// The provider has to return a T or an object derived from it. Its pointer type promises only a
// QObject, so the compiler does not catch a mismatch.
template <class T, TSingletonProvider provider> TQmlRegistration singleton(const char* qmlName)
{
    return { qmlName, EQmlRegistrationKind::Singleton, nullptr, &registerSingletonType<T, provider> };
}

// A new service without parent for each engine, which deletes it.
template <class T> QObject* provideNewSingleton(QQmlEngine*, QJSEngine*)
{
    return new T();
}

// Each engine gets a helper with its own clipboard connection. QGuiApplication must exist by then,
// because the clipboard belongs to it.
QObject* provideClipboardHelper(QQmlEngine*, QJSEngine*)
{
    auto* helper = new qmlcomponents::TClipboardHelperQmlService();
    // The helper is the receiver, so Qt drops the connection when the helper is destroyed; the
    // clipboard can outlive an engine and would otherwise call a deleted object.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, helper,
        &qmlcomponents::TClipboardHelperQmlService::onDataChanged);
    return helper;
}

// Read once, when QML first uses the singleton; the renderer is chosen before any engine exists.
QObject* provideGlobalConstants(QQmlEngine*, QJSEngine*)
{
    // A property map lets QML read named values without a class of their own. Its row in the table
    // registers plain QObject, the base class of the map.
    auto* constants = new QQmlPropertyMap();
    // A number outside the renderer table compares unequal and gives false, just as OpenGL does.
    constants->insert(QStringLiteral("isSoftwareRenderer"),
        config::activeRenderer() == static_cast<int>(config::EQtRenderer::Software));
    return constants;
}

} // namespace

// The table is built on the first call and stays for the rest of the process, so callers may keep
// the reference. Names and reasons are string literals, whose pointers stay valid as well. A class
// that QML newly uses by name needs a row here, made with the helper that fits its use.
const std::vector<TQmlRegistration>& qmlModuleRegistrations()
{
    using namespace quarn::qmlcomponents;
    // The QML documents use these names exactly as written, misspellings included.
    static const std::vector<TQmlRegistration> registrations {
        creatable<gamewindow::TPlayerInventoryAndStatusController>("TPlayerInventoryAndStatus"),
        creatable<gamewindow::TPreyRenderInfo>("PreyRenderInfo"),
        creatable<game::TSkillsWidgetEntryData>("SkillsWidgetEntryData"),
        enumerationsOnly<gamewindow::TActionButtonController>("ActionButton"),
        enumerationsOnly<gamewindow::TButtonBarController>("ButtonBar"),
        enumerationsOnly<gamewindow::TSelectOutfitDialogController>("OutfitDialogController"),
        enumerationsOnly<gamewindow::TCyclopediaDialogController>("CyclopediaDialogController"),
        enumerationsOnly<gamewindow::TTournamentDialogController>("TournamentDialogController"),
        enumerationsOnly<gamewindow::TMonsterDialogController>("MonsterDialogController"),
        enumerationsOnly<gamewindow::TCharacterInfoDialogController>("CharacterInfoDialogController"),
        enumerationsOnly<gamewindow::TAchievementInfoController>("AchievementController"),
        enumerationsOnly<gamewindow::TOptionsMenuDialogController>("OptionsMenuDialogController"),
        enumerationsOnly<gamewindow::TBattleListController>("BattleListController"),
        enumerationsOnly<gamewindow::TSocialDialogController>("SocialDialogController"),
        enumerationsOnly<gamewindow::TFriendsInvitesPageController>("FriendsInvitesController"),
        enumerationsOnly<gamewindow::TFriendsBadgesPageController>("FriendsBadgesController"),
        enumerationsOnly<gamewindow::TFriendsFriendListPageController>("FriendsFriendListController"),
        enumerationsOnly<gamewindow::TNewsDialogController>("NewsDialogController"),
        enumerationsOnly<config::THotkeysQMLOptionsPage>("HotkeyOptions"),
        enumerationsOnly<gamewindow::TStatusBarController>("StatusBarController"),
        enumerationsOnly<gamewindow::TMarketCoinTransactionDetailsDialogController>(
            "MarketCoinTransactionDetailsDialogController"),
        enumerationsOnly<gamewindow::TQmlChildTransaction>("QmlChildTransaction"),
        enumerationsOnly<tournament::TTournamentLeaderboardEntriesModel>("TournamentLeaderboardEntriesModel"),
        enumerationsOnly<gamewindow::TCharacterInformationModelData>("CharacterInformationModelData"),
        enumerationsOnly<gamewindow::TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
            "OutfitMountSummonSkinsListDataModelSortFilterProxy"),
        enumerationsOnly<gamewindow::TOutfitsMountsSummonSkinsModel>("OutfitsMountsSummonSkinsModel"),
        enumerationsOnly<gamewindow::TTitlesSortProxyModel>("TitlesModel"),
        enumerationsOnly<gamewindow::TPreyDialogController>("PreyDialogController"),
        enumerationsOnly<gamewindow::TExaltationForgeDialogController>("ExaltationForgeDialogController"),
        creatable<minimap::TMinimapQuickItem>("Minimap"),
        creatable<TDynamicallyLoadedImageQuickItem>("DynamicallyLoadedImage"),
        creatable<TLenshelpQuickItem>("Lenshelp"),
        creatable<TTargetSelectionQuickItem>("QuarnTargetSelection"),
        creatable<TTooltipQuickItem>("Tooltip"),
        creatable<TTooltipAreaQuickItem>("TooltipArea"),
        creatable<TTutorialMarkerQuickItem>("QuarnTutorialMarker"),
        creatable<store::TQmlStoreOfferQuantityConfiguration>("TOffer"),
        creatable<store::TQmlStoreVisualisation>("TOfferVisualisation"),
        creatable<store::TQmlTransactionHistoryEntry>("THistoryEntry"),
        creatable<renderer::TLightmapPaintedItem>("LightMap"),
        creatable<worldmap::TNumericalEffectOverlayQuickItem>("NumericalEffectOverlay"),
        creatable<worldmap::TSpeechBubbleOvelayQuickItem>("SpeechBubbleOvelay"),
        creatable<worldmap::TWorldMapQuickItem>("WorldMap"),
        creatable<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer"),
        creatable<TSingleObjectAppearanceInstanceRenderer>("SingleObjecAppearanceInstanceRenderer"),
        uncreatable<TAppearanceInstanceInfoQmlType>(
            "AppearanceInstance", "can not instantiate AppearanceInstance in qml"),
        creatable<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance"),
        creatable<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance"),
        creatable<TWorldMapCoordinateQmlType>("WorldMapCoordinate"),
        creatable<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate"),
        // The cyclopedia map's renderer.
        creatable<TMinimapRendererQuickItem>("MinimapRenderer"),
        uncreatable<TWorldMapCameraQmlType>("WorldMapCamera", "can not instantiate WorldMapCamera in qml"),
        uncreatable<TQuarnEnumsQmlType>("QuarnEnums", "can not instantiate QuarnEnums in qml"),
        creatable<TRenderDriver>("RenderDriver"),
        creatable<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport"),
        enumerationsOnly<gamewindow::THighscoresDialogController>("HighscoresDialogController"),
        creatable<TOutfitColorQmlType>("OutfitColor"),
        creatable<TOutfitPresetQmlType>("OutfitPreset"),
        creatable<gamewindow::TOutfitQmlModel>("Outfit"),
        singleton<TTextHelperQmlService, &provideNewSingleton<TTextHelperQmlService>>("TextHelper"),
        singleton<TSoundHelperService, &provideSoundHelperQmlSingleton>("SoundHelper"),
        singleton<TQuarnObjectCreatorQmlService, &provideNewSingleton<TQuarnObjectCreatorQmlService>>("QuarnObjects"),
        singleton<TAbstractItemModelHelper, &provideNewSingleton<TAbstractItemModelHelper>>("AbstractItemModelHelper"),
        singleton<QObject, &provideGlobalConstants>("GlobalConstants"),
        singleton<TClipboardHelperQmlService, &provideClipboardHelper>("ClipboardHelper"),
    };
    return registrations;
}

// Uses the initialisation of a local static as the once-only guard. C++ runs it on the first call,
// makes other threads wait until it ends and skips it on each later call.
void registerQmlComponentTypes()
{
    // Every application object of the process calls this; the registry keeps the first registration.
    static const bool registered = [] {
        // The row is passed to its own function, which has no other way to learn the name and the
        // reason. The first row, TPlayerInventoryAndStatus, ends up in registerCreatableType for
        // TPlayerInventoryAndStatusController.
        for (const TQmlRegistration& registration : qmlModuleRegistrations())
            registration.registerType(registration);
        return true;
    }();
    // Nothing reads the static, and this keeps the compiler from warning about it. The install
    // below stays outside the guard: inside it, a second application object would get no filter.
    Q_UNUSED(registered)
    // The tooltips of every document wait for a real move over what the layout put under the pointer.
    qmlcomponents::layoutHoverFilter().install();
}

} // namespace quarn::client
