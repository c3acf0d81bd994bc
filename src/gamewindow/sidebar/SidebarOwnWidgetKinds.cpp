/*
 * Builds the rows from which the sidebar makes its own movable widgets. A row ties a widget kind
 * and a QML file to a maker, a captureless lambda that constructs the controller from the shared
 * inputs and hands it over as a base pointer. Some rows also carry hooks that are called later on
 * a finished widget, to pass on premium time, game actions or the passing of time. The hooks cast
 * the base reference back to the row's own controller type, so maker and hooks of a row must name
 * the same class.
 */
#include "gamewindow/sidebar/SidebarOwnWidgetKinds.h"

#include "game/TPremiumTimeStorage.h"
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"
#include "gamewindow/sidebar/TProgressWidgetController.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "input/IGameAction.h"

namespace quarn::gamewindow {

// Returns a fresh table by value on each call, so a caller that wants to keep rows has to keep the
// returned object.
TSidebarWidgetKinds sidebarOwnWidgetKinds()
{
    using K = config::EWidgetType;
    // This row is a named variable because it needs a hook beyond the positional initialisers the
    // other rows use.
    TSidebarWidgetKind vip { K::VIP, "TVipWidgetController", "qrc:/qml/vipwidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            return std::make_unique<TVipWidgetController>(
                inputs.mouseMapper, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
        },
        true, {} };
    // The VIP list answers to actions of its own (the VIP entries' menus and the VIP handler's results).
    vip.handleGameAction = [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<input::IGameAction>& action) {
        // The cast is unchecked; it holds because the maker above creates nothing but this type.
        static_cast<TVipWidgetController&>(widget).handleGameAction(action);
    };
    TSidebarWidgetKind bossTracker { K::BOSS_COOLDOWNS, "TBossTrackerWidgetController",
        "qrc:/qml/BossTrackingWidget.qml",
        [](const TSidebarWidgetInputs& inputs, const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
            // The event filter manager goes in after the engine, whereas the extra arguments of
            // other controllers come first.
            return std::make_unique<TBossTrackerWidgetController>(
                inputs.gameWindowQuickItem, inputs.engine, inputs.eventFilterManager, qmlFile);
        },
        true, {} };
    // The boss tracker counts its cooldowns down with the frames.
    bossTracker.advance = [](TSidebarWidgetControllerBase& widget, ::shared::TMilliseconds now) {
        // The controller takes a bare number, so the typed milliseconds are unpacked here.
        static_cast<TBossTrackerWidgetController&>(widget).advanceTime(now.count());
    };
    // The two named rows are copied into the table at this point. Their hooks must be set before
    // it, since a later assignment would change only the local variable.
    return {
        { K::SKILLS, "TSkillsWidgetController", "qrc:/qml/skillswidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TSkillsWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // Passes on whatever storage the caller has, null included; the hook makes no
                // check of its own.
                static_cast<TSkillsWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        vip,
        { K::UNJUSTIFIED_POINTS, "TUnjustifiedPointsWidgetController", "qrc:/qml/unjustifiedpointswidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TUnjustifiedPointsWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            false, {} },
        { K::SPELL_LIST, "TSpellListWidgetController", "qrc:/qml/spelllistwidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The only maker here that needs the spell storage, which therefore has to be
                // filled in the inputs before a spell list is made.
                return std::make_unique<TSpellListWidgetController>(
                    inputs.spellInfoStorage, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            false, {} },
        { K::BESTIARY_TRACKER, "TBestiaryTrackerWidgetController", "qrc:/qml/BestiaryTrackerWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TBestiaryTrackerWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        bossTracker,
        { K::XP_ANALYSER, "TProgressWidgetController", "qrc:/qml/ProgressWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TProgressWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // Only the skills and progress rows take premium time; the empty braces in the
                // other inline rows leave that hook unset.
                static_cast<TProgressWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
    };
}

} // namespace quarn::gamewindow
