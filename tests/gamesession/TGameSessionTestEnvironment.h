#pragma once
// The client-wide objects a session is made with, in a throw-away installation, and a test
// session made and initialised from them with replay start parameters.

#include "TTestGameSession.h"
#include "TTestGameserverGameSession.h"

#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "gamesession/TSessiondumpGameSession.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSession.h"
#include "support/SourceClasses.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"

#include <memory>

namespace quarn::sound {
class TSoundController;
class TSoundPlayerManager;
} // namespace quarn::sound

namespace quarn::game::tests {

using testsupport::classHeaderExistsInSources;

class TGameSessionTestEnvironment {
public:
    TGameSessionTestEnvironment();
    // On these appearances instead of none.
    explicit TGameSessionTestEnvironment(std::shared_ptr<appearances::TAppearancesManager> appearancesManager);
    ~TGameSessionTestEnvironment();

    // What a session of this environment is made with.
    TGameSessionBase::TServices services();
    std::shared_ptr<TTestGameSession> makeSession();
    // Made and initialised with `metaInfo`.
    std::shared_ptr<TTestGameSession> makeInitializedSession();
    // A live session on the same client-wide objects, not initialised.
    std::shared_ptr<TTestGameserverGameSession> makeLiveSession();
    // The same without a shared owner, which a live session refuses.
    std::unique_ptr<TTestGameserverGameSession> makeUnownedLiveSession();
    // A replay session on the same client-wide objects, not initialised.
    std::shared_ptr<TSessiondumpGameSession> makeReplaySession();
    // A tutorial session on the same client-wide objects, not initialised.
    std::shared_ptr<TTutorialSessiondumpGameSession> makeTutorialSession();

    testsupport::TTemporaryInstallation installation;
    std::shared_ptr<testsupport::TFakeClockService> clock;
    TSpellInfoStorage spellInfoStorage;
    TPassiveAbilityInfoStorage passiveAbilityInfoStorage;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> metaInfo;
    std::shared_ptr<config::TClientOptions> clientOptions;
    // The client's one item price storage, on no appearances and without premium.
    std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage;
    // The live session's hotkeys, which run action-bar buttons.
    std::shared_ptr<input::TKeyboardShortcutHandler> keyboardShortcutHandler;
    // The client's sound controller on OpenAL's null driver, without a catalogue; reset it for a session of a client
    // whose sound engine could not start.
    std::shared_ptr<sound::TSoundPlayerManager> soundPlayers;
    std::shared_ptr<sound::TSoundController> soundController;

private:
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
    std::shared_ptr<shared::TQuarnUrlTools> m_urlTools;
    std::shared_ptr<shared::TQuarnClipboardHelper> m_clipboardHelper;
};

} // namespace quarn::game::tests
