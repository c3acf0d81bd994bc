#pragma once
// Carries out the game actions on the battle list as a whole: attacking the next or the previous
// creature in the order of the primary battle list, and the tutorial's markers on battle-list rows.

#include "input/IGameAction.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAttackNextTarget.h"
#include "input/TGameActionAttackPreviousTarget.h"
#include "worldmap/actions/TBattleListDrawCommand.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::config {
class TSidebarOptions;
struct TBattleListSettings;
} // namespace quarn::config
namespace quarn::creatures {
class TBattleListRenderProvider;
class TCreatureStorage;
} // namespace quarn::creatures

namespace quarn::gamewindow {

class TBattleListGameActionHandler : public QObject {
    Q_OBJECT

public:
    TBattleListGameActionHandler(const std::shared_ptr<config::TSidebarOptions>& sidebarOptions,
        const std::shared_ptr<creatures::TCreatureStorage>& creatureStorage,
        const std::shared_ptr<creatures::TBattleListRenderProvider>& renderProvider);

    // Removes, keeping the order of the rest, the rows of creatures the storage does not know and those
    // the list's filters hide; unlike a list widget it keeps creatures out of view and ignores the party view.
    static void filterDrawCommands(std::vector<quarn::creatures::TBattleListDrawCommand>& DrawCommands,
        const quarn::config::TBattleListSettings& BattleListWidgetOptions,
        const quarn::creatures::TCreatureStorage& CreatureStorage);
    // Puts the rows in the order in which a list with these options shows them.
    static void sortDrawCommands(std::vector<quarn::creatures::TBattleListDrawCommand>& DrawCommands,
        const quarn::config::TBattleListSettings& BattleListWidgetOptions);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // Codes it does not know are ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleAttackNextTargetGameAction(std::shared_ptr<quarn::input::TGameActionAttackNextTarget>);
    void handleAttackPreviousTargetGameAction(std::shared_ptr<quarn::input::TGameActionAttackPreviousTarget>);
    // Attacks the creature after (before) the current target in the primary list's order, wrapping at
    // the ends, never an NPC and never the current target again.
    void attackNextOrPreviousTarget(bool Previous);
    // Only a marker on a creature of the battle list counts.
    void handleAddGUITutorialMarkerAction(std::shared_ptr<quarn::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

private:
    // The rows the primary battle list shows, in its order, out of view or not; none without a primary list.
    std::vector<creatures::TBattleListDrawCommand> getPrimaryBattleListDrawCommands() const;

    const std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    const std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    const std::shared_ptr<creatures::TBattleListRenderProvider> m_renderProvider;
};

} // namespace quarn::gamewindow
