#include "qmlcomponents/QmlTypeRegistration.h"

#include "qmlcomponents/TAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QtQml>

namespace quarn::qmlcomponents {

namespace {
constexpr const char* moduleName = "com.brakkon.qmlcomponents";
constexpr int majorVersion = 1;
constexpr int minorVersion = 0;
} // namespace

void registerQmlComponentTypes()
{
    qmlRegisterUncreatableType<TAppearanceInstanceInfoQmlType>(moduleName, majorVersion, minorVersion,
        "AppearanceInstance", QStringLiteral("can not instantiate AppearanceInstance in qml"));
    qmlRegisterType<TObjectAppearanceInstanceInfoQmlType>(
        moduleName, majorVersion, minorVersion, "ObjectAppearanceInstance");
    qmlRegisterType<TOutfitAppearanceInstanceQmlType>(
        moduleName, majorVersion, minorVersion, "OutfitAppearanceInstance");
    qmlRegisterUncreatableType<TQuarnEnumsQmlType>(
        moduleName, majorVersion, minorVersion, "QuarnEnums", QStringLiteral("can not instantiate QuarnEnums in qml"));
}

} // namespace quarn::qmlcomponents
