#pragma once
// Turns the map's per-frame counts of object types near the player into one count and one
// nearest distance per ambience-object sound (fires, fountains), and tells the sound
// subsystem when they change.

#include "renderer/TWorldMapRenderProvider.h"

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quarn::sound {

class TSoundMetadataManager;

using TSoundEffectID = uint16_t;
using TWorldMapExtentX = int32_t;

class TObjectSoundController : public QObject {
    Q_OBJECT

public:
    // The distance ring reported when no counted object is near.
    static constexpr TWorldMapExtentX noNearbyObject = 10;

    // Counts the ambience object streams of the catalogue, read again whenever it changes.
    TObjectSoundController(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
        std::shared_ptr<TSoundMetadataManager> metadataManager);
    ~TObjectSoundController() override;

    // Once per frame, after the render provider's update.
    void updateAmbienceObjectCounts();

public slots:
    void onMetadataChanged();

signals:
    void ambienceObjectStreamCountChanged(
        quarn::sound::TSoundEffectID SoundEffectID, std::size_t Count, quarn::sound::TWorldMapExtentX NearestDistance);

private:
    struct TDefinition {
        TSoundEffectID soundEffectId;
        std::vector<uint16_t> appearanceTypeIds;
        uint32_t maxRing;
    };

    std::shared_ptr<renderer::TWorldMapRenderProvider> m_renderProvider;
    std::shared_ptr<TSoundMetadataManager> m_metadataManager;
    std::vector<TDefinition> m_definitions;
    std::map<TSoundEffectID, std::pair<std::size_t, TWorldMapExtentX>> m_counts;
};

} // namespace quarn::sound
