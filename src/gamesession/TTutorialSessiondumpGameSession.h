#pragma once
// The tutorial: a replay whose recording is overlaid with a hint document that pauses it, puts
// the hints' game actions on the session's bus and waits for the player's own actions; the
// recorded character wears the new character's name and outfit, and the progress is reported.

#include "gamesession/TSessiondumpGameSession.h"

#include <chrono>
#include <memory>

namespace quarn::effects {
class TEffectGameActionHandler;
}
namespace quarn::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
}
namespace quarn::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
} // namespace quarn::tutorial

namespace quarn::game {

class TTutorialSessiondumpGameSessionMetaInfo;

class TTutorialSessiondumpGameSession : public TSessiondumpGameSession {
    Q_OBJECT

public:
    // The longest the start of the tutorial waits for its hint document.
    static constexpr std::chrono::milliseconds defaultHintDocumentTimeout { 10000 };

    explicit TTutorialSessiondumpGameSession(const TServices& services);
    ~TTutorialSessiondumpGameSession() override;

    // Builds the replay, fetches the hint document (waiting for it) and joins the hints, the
    // progress report and the tutorial's own handlers to the session's bus. Throws
    // std::invalid_argument for start parameters of another kind and std::runtime_error, naming
    // the address and the reason, when the hint document cannot be had.
    void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    // Starts the replay and switches the interface into tutorial mode.
    void start() override;

    // How long initialize waits for the hint document; set before initialize.
    void setHintDocumentTimeout(std::chrono::milliseconds timeout) { m_hintDocumentTimeout = timeout; }

    std::shared_ptr<tutorial::TSessiondumpHints> getSessiondumpHints() const { return m_pHints; }
    std::shared_ptr<tutorial::TSessiondumpHintsProcessor> getSessiondumpHintsProcessor() const
    {
        return m_pHintsProcessor;
    }

public slots:
    // The end of the recording ends the session.
    void onSessiondumpFinished() override;
    // Leaves tutorial mode, once however often the session ends.
    void onDisconnected();

protected:
    // Adds the handler that shows the hints' markers on map fields.
    void createGameActionHandlers() override;
    // The replay's player, then the hint document.
    void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo) override;
    // Plays up to the next hint, publishes the due hints and waits where a hint waits for the player.
    void processReplayStep() override;

private:
    // The recorded character takes the tutorial character's name and outfit.
    void onPlayerDataBasicReceived(const protobuf::protocol::GameserverMessagePlayerDataBasic& message);
    // Downloads the hint document, within the time-out, and reads it.
    std::shared_ptr<tutorial::TSessiondumpHints> fetchHints(const QUrl& address) const;

    std::chrono::milliseconds m_hintDocumentTimeout = defaultHintDocumentTimeout;
    bool m_tutorialModeLeft = false;
    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<tutorial::TSessiondumpHintsProcessor> m_pHintsProcessor;
    std::shared_ptr<tutorial::TSessiondumpHints> m_pHints;
    std::shared_ptr<effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    std::shared_ptr<tutorial::TTutorialProgressUploader> m_pProgressUploader;
    std::shared_ptr<tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialGameActionHandler;
};

} // namespace quarn::game
