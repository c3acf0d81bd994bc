/*
 * Defines the text constants shared between C++ and QML; the header's extern declarations give
 * these const objects external linkage, so one definition serves every user. They are
 * namespace-scope objects, so static initialisers in other source files must not count on them
 * being built yet.
 */
#include "renderer/QmlContextProperties.h"

namespace quarn::qmlcomponents {

// QML finds these by exact, case-sensitive text: changing a value here compiles but breaks the QML
// that uses the old name.
const QString clientRootQmlObjectProperty = QStringLiteral("clientRootQmlObject");
const QString contextMenuControllerProperty = QStringLiteral("quarnContextMenuController");
const QString mouseCursorControllerProperty = QStringLiteral("quarnMouseCursorController");
const QString textCopyControllerProperty = QStringLiteral("quarnTextCopyController");
const QString storeAndResourceBalanceHelperProperty = QStringLiteral("storeAndResourceBalanceHelper");
const QString appearanceTypeHelperProperty = QStringLiteral("AppearanceTypeHelper");
const QString minimapManagerProperty = QStringLiteral("MinimapManager");
const QString resourceSpritesManagerProperty = QStringLiteral("ResourceSpritesManager");
const QString spriteTextureProviderProperty = QStringLiteral("SpriteTextureProvider");
const QString appearanceInstanceGenericStorageManagerProperty
    = QStringLiteral("AppearanceInstanceGenericStorageManager");
const QString dragAndDropControllerProperty = QStringLiteral("quarnDragAndDropController");
const QString targetSelectionControllerProperty = QStringLiteral("quarnTargetSelectionController");
const QString uiCachingEnabledProperty = QStringLiteral("UICachingEnabled");

// The start of a drag and the drop that accepts it have to use this same string.
const QString gameObjectMimeType = QStringLiteral("application/x-move-quarn-object");

// The ":/" prefix addresses Qt's resource system, not the file system.
const QString dynamicImageLoadingPath = QStringLiteral(":/images/dynamic/dynamic-image-loading.png");
const QString dynamicImageLoadingSmallPath = QStringLiteral(":/images/dynamic/dynamic-image-loading_13x13.png");
const QString dynamicImageErrorPath = QStringLiteral(":/images/dynamic/dynamic-image-error.png");
const QString dynamicImageErrorSmallPath = QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png");

} // namespace quarn::qmlcomponents
