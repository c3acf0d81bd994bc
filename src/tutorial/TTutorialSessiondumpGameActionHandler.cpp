/*
 * Reacts to two kinds of game action and ignores the others. A progress action is forwarded to the
 * uploader and, for the final text, followed by a finished action for the stored character name. A
 * mode action is split into two smaller actions, one for the client options and one for the
 * context menu, so this class changes no client state itself.
 */
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/TGameActionTutorialProgress.h"
#include "tutorial/TTutorialProgressUploader.h"

namespace quarn::tutorial {

namespace {
constexpr int32_t tutorialProgressActionType = 220;
constexpr int32_t changeTutorialModeActionType = 222;
constexpr int32_t normalClientOptions = 0;
constexpr int32_t tutorialClientOptions = 1;
} // namespace

TTutorialSessiondumpGameActionHandler::TTutorialSessiondumpGameActionHandler(
    std::shared_ptr<TTutorialProgressUploader> Uploader, const QString& CharacterName)
    : m_uploader(std::move(Uploader))
    , m_characterName(CharacterName)
{
}

void TTutorialSessiondumpGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    const int32_t type = pGameAction->getType();
    if (type == tutorialProgressActionType) {
        // The type number alone does not prove the class, so an action of another class with this
        // number is dropped here.
        const auto progress = std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(pGameAction);
        if (!progress)
            return;
        // Sent first and not awaited: the end is announced whatever the service answers.
        m_uploader->uploadProgress(progress->getProgressText());
        // The comparison is exact and case-sensitive, and the final text has by now been uploaded
        // like any other step.
        if (progress->getProgressText() == QLatin1String(tutorialEndProgress))
            emit publishGameAction(std::make_shared<input::TGameActionFinishedTutorialForCharacter>(m_characterName));
    } else if (type == changeTutorialModeActionType) {
        const auto mode = std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(pGameAction);
        if (!mode)
            return;
        // Leaving takes the steps of entering in reverse.
        if (mode->getEnabled()) {
            // Receivers see the tutorial options selected before the context menu is turned off.
            emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(tutorialClientOptions));
            emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(false));
        } else {
            // The context menu comes back while the tutorial options are still selected; the
            // normal options follow last.
            emit publishGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(true));
            emit publishGameAction(std::make_shared<input::TGameActionSwitchClientOptions>(normalClientOptions));
        }
    }
}

} // namespace quarn::tutorial
