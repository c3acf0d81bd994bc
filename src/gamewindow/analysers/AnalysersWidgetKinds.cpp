/*
 * Builds the table that tells the sidebar how to create and drive the analyser widgets. A row ties
 * a widget type to its controller class, its QML file and a factory, and some rows add hooks
 * through which later events reach the widget: the premium storage, other widgets opening or
 * closing, the passing of time, or the widget being shown. The factories hand back the common base
 * class, and the hooks cast that base back to the class their own row creates. Rows that need more
 * than the brace fields are prepared as named locals and then placed in the returned list.
 */
#include "gamewindow/analysers/AnalysersWidgetKinds.h"

#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TPartyHuntWidgetController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"

namespace quarn::gamewindow {

// The table is built anew and returned by value on each call. The lambdas capture nothing, so a
// row carries no state of a particular widget or session and can serve for creating several
// widgets.
TSidebarWidgetKinds analysersWidgetKinds()
{
    using K = config::EWidgetType;
    TSidebarWidgetKind huntingSession { K::HUNTING_SESSION_ANALYSER, "THuntingSessionWidgetController",
        "qrc:/qml/HuntingSessionWidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            // The one factory here that also passes on the file system helper; the others need
            // just the parent item, the engine and the QML file.
            return std::make_unique<THuntingSessionWidgetController>(
                inputs.fileSystemHelper, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        true, {} };
    // Set by name because the braces end with the premium storage hook, which stays empty here:
    // the widget is marked as premium-only but is not handed the storage itself.
    huntingSession.premiumOnly = true;
    TSidebarWidgetKind selector { K::ANALYTICS_SELECTOR, "TAnalyticsSelectorWidgetController",
        "qrc:/qml/AnalyticsSelectorWidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TAnalyticsSelectorWidgetController>(
                inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        true,
        [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
            // The cast is unchecked, so this hook may only be given a widget made by the factory
            // of the same row. The same holds for every hook in this table; a widget of another
            // class would be undefined behaviour.
            static_cast<TAnalyticsSelectorWidgetController&>(widget).setPremiumTimeStorage(storage);
        } };
    // The selector's buttons show which analysers are open.
    selector.followOpenWidgets = [](TSidebarWidgetControllerBase& widget, config::EWidgetType other, bool open) {
        // Any kind may be passed in: the selector ignores the state of kinds for which it has no
        // button, so no filter is needed here.
        auto& buttons = static_cast<TAnalyticsSelectorWidgetController&>(widget);
        if (open)
            buttons.onWidgetVisible(other);
        else
            buttons.onWidgetHidden(other);
    };
    TSidebarWidgetKind imbuementTracker { K::IMBUEMENT_TRACKER, "TImbuementTrackerWidgetController",
        "qrc:/qml/ImbuementTrackerWidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TImbuementTrackerWidgetController>(
                inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        true, {} };
    // The tracker counts the times down between the server's reports, which come only while it is shown.
    imbuementTracker.advance = [](TSidebarWidgetControllerBase& widget, ::shared::TMilliseconds now) {
        // The model takes the time as a bare number, so the unit is fixed here: milliseconds, as
        // in the type of the parameter.
        static_cast<TImbuementTrackerWidgetController&>(widget)
            .imbuedObjects()
            .imbuedObjectsModel()
            .advanceRemainingTimes(now.count());
    };
    imbuementTracker.whileShown = [](game::IGameSession& session, bool shown) {
        // A session may have no imbuing handler; the request is then dropped and not repeated from
        // here. The flag is passed through as it is, so hiding the widget ends the tracking that
        // showing it began.
        if (const auto handler = session.getImbuingProtocolMessageHandler())
            handler->trackImbuements(shown);
    };
    // The named rows are copied into the list, so all their members must be set above this point.
    // Their places among the inline rows keep the order that the header promises.
    return {
        { K::LOOT_TRACKER, "TLootTrackingWidgetController", "qrc:/qml/LootTrackingWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TLootTrackingWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::LOOT_ANALYSER, "TLootAndWasteWidgetController", "qrc:/qml/LootAndWasteWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // Loot and waste share one controller class and one QML file, and only this first
                // argument tells them apart: false gives the loot side, true in the next row the
                // waste side. Neither the class name nor the file therefore identifies the kind.
                return std::make_unique<TLootAndWasteWidgetController>(
                    false, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // Loot and waste are separate widget objects, so each of the two rows needs its
                // own hook to receive the premium storage.
                static_cast<TLootAndWasteWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::WASTE_ANALYSER, "TLootAndWasteWidgetController", "qrc:/qml/LootAndWasteWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TLootAndWasteWidgetController>(
                    true, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                static_cast<TLootAndWasteWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::IMPACT_ANALYSER, "TImpactWidgetController", "qrc:/qml/ImpactWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TImpactWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                static_cast<TImpactWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::DAMAGE_INPUT_ANALYSER, "TDamageInputWidgetController", "qrc:/qml/DamageInputWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TDamageInputWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        huntingSession,
        selector,
        { K::PARTY_HUNT_ANALYSER, "TPartyHuntWidgetController", "qrc:/qml/PartyHuntWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TPartyHuntWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                static_cast<TPartyHuntWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        imbuementTracker,
    };
}

} // namespace quarn::gamewindow
