/*
 * Holds the full table of sidebar widget kinds, from skills to the imbuement tracker, as constant
 * data shared by its users. A row names the kind, the controller class and the QML file, and its
 * maker lambda turns the shared inputs into a controller owned by the caller. Rows whose
 * controller follows premium time add a second lambda that hands the storage to an existing
 * widget. Since that lambda casts without a check, a widget may only be given to the hook of the
 * row that made it.
 */
#include "gamewindow/sidebarbase/SidebarWidgetKinds.h"

#include "game/TPremiumTimeStorage.h"
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/analysers/TDamageInputWidgetController.h"
#include "gamewindow/analysers/THuntingSessionWidgetController.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/analysers/TImpactWidgetController.h"
#include "gamewindow/analysers/TLootAndWasteWidgetController.h"
#include "gamewindow/analysers/TLootTrackingWidgetController.h"
#include "gamewindow/analysers/TPartyHuntWidgetController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"
#include "gamewindow/sidebar/TProgressWidgetController.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"

namespace quarn::gamewindow {

// The table is a function-local static: it is built on the first call, once even if several
// threads arrive together, and lives until the program ends. The lambdas must stay free of
// captures of session or window objects, as they would outlive them; whatever a controller needs
// comes in through the inputs.
const TSidebarWidgetKinds& sidebarWidgetKinds()
{
    using K = config::EWidgetType;
    // A row gets its maker, and its premium hand-over where it takes the storage, when its controller lands.
    static const TSidebarWidgetKinds kinds {
        { K::SKILLS, "TSkillsWidgetController", "qrc:/qml/skillswidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The lambda spells out its return type so that the pointer to the derived
                // controller becomes a pointer to the base here, and the makers of all rows share
                // one signature.
                return std::make_unique<TSkillsWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // Without a run-time check, a widget of another class would be undefined behaviour
                // here, so this hook belongs with the maker directly above it.
                static_cast<TSkillsWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::VIP, "TVipWidgetController", "qrc:/qml/vipwidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The VIP list needs the mouse mapper besides the usual window item and engine.
                // sidebarOwnWidgetKinds builds the same controller with the same arguments, so a
                // change of its constructor touches both tables.
                return std::make_unique<TVipWidgetController>(
                    inputs.mouseMapper, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::UNJUSTIFIED_POINTS, "TUnjustifiedPointsWidgetController", "qrc:/qml/unjustifiedpointswidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The QML file comes from the caller and not from the URL in the row, so the maker
                // builds the controller for whichever file it is handed.
                return std::make_unique<TUnjustifiedPointsWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            false, {} },
        { K::PREY, "TPreyWidgetController", "qrc:/qml/preywidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TPreyWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::SPELL_LIST, "TSpellListWidgetController", "qrc:/qml/spelllistwidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The spell storage is passed first and must be present in the inputs when this
                // maker runs; the other makers in the table do not read it.
                return std::make_unique<TSpellListWidgetController>(
                    inputs.spellInfoStorage, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            false, {} },
        { K::QUEST_TRACKER, "TQuestTrackerWidgetController", "qrc:/qml/questtrackerwidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The empty braces after the flag mean that this kind has no premium hook, so a
                // caller must test the hook before calling it.
                return std::make_unique<TQuestTrackerWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::BESTIARY_TRACKER, "TBestiaryTrackerWidgetController", "qrc:/qml/BestiaryTrackerWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TBestiaryTrackerWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::BOSS_COOLDOWNS, "TBossTrackerWidgetController", "qrc:/qml/BossTrackingWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The event filter manager sits between the engine and the QML file, unlike the
                // extra arguments of other controllers, which lead the list.
                return std::make_unique<TBossTrackerWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, inputs.eventFilterManager, qmlFile);
            },
            true, {} },
        { K::LOOT_TRACKER, "TLootTrackingWidgetController", "qrc:/qml/LootTrackingWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TLootTrackingWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::XP_ANALYSER, "TProgressWidgetController", "qrc:/qml/ProgressWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // Takes the common three arguments; its need for premium time is met afterwards
                // through the hook below, so the controller exists for a while without a storage.
                return std::make_unique<TProgressWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // The storage arrives as a shared pointer by reference, so the hook itself adds no
                // owner; keeping a share is up to the controller.
                static_cast<TProgressWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::LOOT_ANALYSER, "TLootAndWasteWidgetController", "qrc:/qml/LootAndWasteWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The loot and the waste analyser share one controller class and one QML file. The
                // leading flag tells them apart: false makes the loot view, true the waste view of
                // the next row.
                return std::make_unique<TLootAndWasteWidgetController>(
                    false, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // The same hook serves both views, since the flag given at construction does not
                // change the controller's type.
                static_cast<TLootAndWasteWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::WASTE_ANALYSER, "TLootAndWasteWidgetController", "qrc:/qml/LootAndWasteWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // Because this row repeats the class name and the URL of the loot row, neither can
                // serve as a unique key; only the widget kind tells the two apart.
                return std::make_unique<TLootAndWasteWidgetController>(
                    true, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // Loot and waste widgets are separate objects, so each has to be given the storage
                // through its own row.
                static_cast<TLootAndWasteWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::IMPACT_ANALYSER, "TImpactWidgetController", "qrc:/qml/ImpactWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TImpactWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // The damage input analyser that follows has no such hook, so the analysers cannot
                // be treated alike when premium time is handed out.
                static_cast<TImpactWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::DAMAGE_INPUT_ANALYSER, "TDamageInputWidgetController", "qrc:/qml/DamageInputWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TDamageInputWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::HUNTING_SESSION_ANALYSER, "THuntingSessionWidgetController", "qrc:/qml/HuntingSessionWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // The file system helper is read by this maker alone and comes before the window
                // item, so it has to be set in the inputs before a hunting session widget is made.
                return std::make_unique<THuntingSessionWidgetController>(
                    inputs.fileSystemHelper, inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
        { K::ANALYTICS_SELECTOR, "TAnalyticsSelectorWidgetController", "qrc:/qml/AnalyticsSelectorWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TAnalyticsSelectorWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // The selector takes part in the premium hand-over just like the analysers that
                // do, so a new storage has to reach it as well.
                static_cast<TAnalyticsSelectorWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::TOURNAMENT_LEADERBOARD, "TTournamentLeaderboardWidgetController",
            "qrc:/qml/TournamentLeaderboardWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                // Among the rows with false in the flag's place, together with unjustified points
                // and the spell list; the other rows hold true.
                return std::make_unique<TTournamentLeaderboardWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            false, {} },
        { K::PARTY_HUNT_ANALYSER, "TPartyHuntWidgetController", "qrc:/qml/PartyHuntWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TPartyHuntWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true,
            [](TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage) {
                // The last row with a premium hook. A controller that starts to need the storage
                // gets a lambda of this shape in place of its empty braces.
                static_cast<TPartyHuntWidgetController&>(widget).setPremiumTimeStorage(storage);
            } },
        { K::IMBUEMENT_TRACKER, "TImbuementTrackerWidgetController", "qrc:/qml/ImbuementTrackerWidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TImbuementTrackerWidgetController>(
                    inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
    };
    // The reference stays valid for the whole run, so callers may keep it or pointers to single
    // rows without copying.
    return kinds;
}

} // namespace quarn::gamewindow
