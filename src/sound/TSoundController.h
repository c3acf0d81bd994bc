/*
 * Ties four specialised controllers to one game session and one player creature, and hands them to
 * callers by reference. It is itself a TSoundControllerBase, so it has single-shot tokens, retired
 * players and a frame clock of its own beside theirs. Work arrives through the frame timestamp, a
 * change of session, and slots for player, effect and game-action events. Sound requests can be
 * held in a hash between those calls.
 */
#pragma once
// The client-wide sound controller: owns the music, ambience, object-sound and combat controllers, drives them every
// frame, follows the current session's player, plays the session's effect sounds and the sound-trigger game actions.

#include "shared/TQtConnectionManager.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundControllerBase.h"

#include <QHash>
#include <QTimer>

#include <memory>

namespace quarn::creatures {
class TCreature;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::sound {

// Forward declarations suffice for shared_ptr members and returned references; a source file that
// calls into one of these controllers must include its header.
class TSoundControllerAmbienceObjectSound;
class TSoundControllerAmbienceStream;
class TSoundControllerCombatSound;
class TSoundControllerMusic;

class TSoundController : public TSoundControllerBase {
    Q_OBJECT
public:
    TSoundController(std::shared_ptr<TSoundMetadataManager> metadataManager,
        std::shared_ptr<TSoundManager> soundManager, std::weak_ptr<TSoundPlayerManager> playerManager,
        std::shared_ptr<TSoundConfiguration> configuration, std::shared_ptr<::shared::TRandomNumberGenerator> random);
    ~TSoundController() override;

    void updateWithTimestamp(const ::shared::TMilliseconds& timestamp) override;
    // May be null; the previous session's connections end here.
    void setGameSession(std::shared_ptr<game::IGameSession> session);

    const std::shared_ptr<TSoundConfiguration>& configuration() const { return m_configuration; }
    const std::shared_ptr<TSoundMetadataManager>& metadataManager() const { return m_metadataManager; }
    // These four accessors dereference without a check, so the pointer must be set before the
    // call. The reference is good only while the controller behind it lives.
    TSoundControllerMusic& music() const { return *m_music; }
    TSoundControllerAmbienceStream& ambienceStream() const { return *m_ambienceStream; }
    TSoundControllerAmbienceObjectSound& ambienceObjectSound() const { return *m_ambienceObjectSound; }
    TSoundControllerCombatSound& combat() const { return *m_combat; }

public slots:
    void onEffectSoundsChanged();
    void deferredPlayChangedEffectSounds();
    void connectToPlayerPositionWasUpdated();
    // moc records parameter types as text, so the full namespace lets string-based connections
    // match from any scope.
    void onPlayerPositionChanged(quarn::worldmap::TWorldMapCoordinate coordinate);
    void onPlayerDataChanged();
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onAmbienceObjectStreamCountChanged(
        quarn::sound::TSoundEffectID SoundEffectID, std::size_t Count, quarn::sound::TWorldMapExtentX NearestDistance);
    void onQueuedSoundsTimerTriggered();

private:
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<creatures::TCreature> m_playerCreature;
    std::shared_ptr<TSoundControllerMusic> m_music;
    std::shared_ptr<TSoundControllerAmbienceStream> m_ambienceStream;
    std::shared_ptr<TSoundControllerAmbienceObjectSound> m_ambienceObjectSound;
    std::shared_ptr<TSoundControllerCombatSound> m_combat;
    QTimer m_effectSoundsTimer;
    // Holds one request per key: inserting under a key already present replaces the earlier
    // request.
    QHash<uint16_t, TSoundRequest> m_queuedSounds;
    QTimer m_queuedSoundsTimer;
};

} // namespace quarn::sound
