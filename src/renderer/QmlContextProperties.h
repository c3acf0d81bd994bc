#pragma once
// The names under which the client publishes its process-wide controllers and
// services on the QML engine's root context; QML refers to them by these names.
// Also the placeholder pictures of images that are still downloading or failed.

#include <QString>

namespace quarn::qmlcomponents {

// The content item of the client window.
extern const QString clientRootQmlObjectProperty;
extern const QString contextMenuControllerProperty;
extern const QString mouseCursorControllerProperty;
extern const QString textCopyControllerProperty;
extern const QString storeAndResourceBalanceHelperProperty;
extern const QString appearanceTypeHelperProperty;
extern const QString minimapManagerProperty;
extern const QString resourceSpritesManagerProperty;
extern const QString spriteTextureProviderProperty;
// Publishes TAppearanceInstanceGenericStoragesManager.
extern const QString appearanceInstanceGenericStorageManagerProperty;
extern const QString dragAndDropControllerProperty;
extern const QString targetSelectionControllerProperty;
// A boolean: false while the software renderer is active.
extern const QString uiCachingEnabledProperty;

// The MIME type under which a dragged game object travels.
extern const QString gameObjectMimeType;

// Shown while a downloaded image loads, and when it failed; the 13 by 13
// variants serve items narrower than 32.
extern const QString dynamicImageLoadingPath;
extern const QString dynamicImageLoadingSmallPath;
extern const QString dynamicImageErrorPath;
extern const QString dynamicImageErrorSmallPath;

} // namespace quarn::qmlcomponents
