/*
 * Registers C++ item types under the program's module name and version so that QML documents in
 * tests can import them. Tests call registerBuildingBlocks before creating such a document;
 * further calls do nothing.
 */
#include "QmlTestRegistration.h"

#include "qmlcomponents/QmlModule.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSingleObjectAppearanceInstanceRenderer.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTooltipAreaQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"

#include <QtQml>

namespace quarn::qmlcomponents::testing {

namespace {
// The name is what documents write for the type. T must be default-constructible, since the engine
// creates it.
template <class T> void registerCreatable(const char* name)
{
    qmlRegisterType<T>(qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, name);
}
} // namespace

void registerBuildingBlocks()
{
    // A local static is initialised on the first call only, so the lambda's registrations run
    // once.
    static const bool registered = [] {
        registerCreatable<TTooltipAreaQuickItem>("TooltipArea");
        registerCreatable<TTooltipQuickItem>("Tooltip");
        registerCreatable<TTargetSelectionQuickItem>("QuarnTargetSelection");
        registerCreatable<TTutorialMarkerQuickItem>("QuarnTutorialMarker");
        registerCreatable<TSingleObjectAppearanceInstanceRenderer>("SingleObjecAppearanceInstanceRenderer");
        registerCreatable<worldmap::TNumericalEffectOverlayQuickItem>("NumericalEffectOverlay");
        registerCreatable<worldmap::TSpeechBubbleOvelayQuickItem>("SpeechBubbleOvelay");
        return true;
    }();
    // The value exists just to trigger the initialisation.
    Q_UNUSED(registered)
}

} // namespace quarn::qmlcomponents::testing
