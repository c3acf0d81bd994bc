/*
 * Registers the C++ types that QML documents name, under one shared module name and version.
 */
#include "qmlcomponents/QmlTypeRegistration.h"

#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "renderer/TLightmapPaintedItem.h"

#include <QtQml>

namespace quarn::qmlcomponents {

void registerQmlComponentTypes()
{
    // Uncreatable types can be named in QML, for properties or enum values, but an attempt to
    // instantiate one fails with the given text.
    qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(qmlModuleName, qmlModuleMajorVersion,
        qmlModuleMinorVersion, "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    // Creatable types are default constructed by the QML engine. The string is the name used in
    // documents, so changing it breaks those that use it.
    qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(
        qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, "ObjectAppearanceInstance");
    qmlRegisterType<TOutfitAppearanceInstanceQmlType>(
        qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, "OutfitAppearanceInstance");
    qmlRegisterUncreatableType<TQuarnEnumsQmlType>(qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion,
        "QuarnEnums", QStringLiteral("can not instantiate QuarnEnums in qml"));
    qmlRegisterType<renderer::TLightmapPaintedItem>(qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, "LightMap");
}

} // namespace quarn::qmlcomponents
