/*
 * Gives a test a ready game session whose getters return objects wired to one another, so code
 * under test reads and changes the same storages the test holds. The static map data is filled
 * first from a synthetic asset and then from painted masks that arrive as resolved sprites. The
 * session's constructor hangs that data into the map storage, places the player and starts
 * recording outgoing map requests. The wiring leans on member declaration order, because later
 * members take earlier ones as constructor arguments.
 */
#pragma once
// What the map tab's tests share: a session with the real cyclopedia map storage, the character's map options, the
// cyclopedia handler (its map requests recorded) and a player; and the synthetic map asset with the masks of
// sub-areas 10 (all of it) and 11 (its left half).

#include "config/TCharacterConfigurationManager.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TSprite.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace quarn::cyclopediamaptest {

// A sprite that is nothing but the picture given to it, so a mask painted in memory can travel
// through the same game action as a loaded one.
class TMapMaskSprite : public sprites::TSprite {
public:
    // The base is initialised before the member, so `image.size()` is read before `std::move`
    // empties `image`.
    explicit TMapMaskSprite(QImage image)
        : TSprite(image.size(), 1.0)
        , m_image(std::move(image))
    {
    }
    QImage getImage() const override { return m_image; }

private:
    QImage m_image;
};

// `fields` is the mask's size with one pixel for one field, and `whiteColumns` counts the opaque
// columns from the left. With 48 by 32 fields and 24 white columns, x 0 to 23 is white and x 24 to
// 47 stays transparent.
inline void resolveMapMask(cyclopedia::TCyclopediaMapStaticDataStorage& staticData, const char* fileName, QSize fields,
    int whiteColumns)
{
    QImage mask(fields, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the part outside the white columns must be cleared
    // explicitly.
    mask.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the painting is finished before the mask
    // is copied into the sprite.
    QPainter(&mask).fillRect(0, 0, whiteColumns, fields.height(), Qt::white);
    staticData.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        std::make_unique<sprites::TAssetSpritesheetIdentifier>(fileName, 0.03125F),
        std::make_shared<TMapMaskSprite>(mask)));
}

// The synthetic map: area 1 "Mainland" with sub-areas 10 "Harrowmere" (fields 31990 to 32053 by 30990 to 31053)
// and 11 "Northern Forest" (32080 to 32127 by 30880 to 30911, masked in its left half); area 2 rejects donations.
inline std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> makeSyntheticMapData(
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& markers)
{
    auto staticData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(markers);
    staticData->loadMapAsset(
        QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::mapData().SerializeAsString()));
    // The sizes follow the sub-areas' bounds: 31990 to 32053 is 64 fields, and for sub-area 11
    // below 32080 to 32127 is 48 and 30880 to 30911 is 32.
    resolveMapMask(*staticData, "subarea-10.png", QSize(64, 64), 64);
    resolveMapMask(*staticData, "subarea-11.png", QSize(48, 32), 24);
    return staticData;
}

class TCyclopediaMapTestSession : public game::IGameSession {
public:
    TCyclopediaMapTestSession()
    {
        map->setStaticDataStorage(staticData);
        // This position lies inside sub-area 10 on both axes, so a test starts with the player in
        // a known sub-area.
        player->setPosition({ 32010, 31010, 7 });
        // The lambda captures `this`, so requests must be emitted only while the session lives.
        QObject::connect(handler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
            [this](const protobuf::protocol::GameclientMessageCyclopediaMapAction& message) {
                sentMapActions.push_back(message);
            });
    }

    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override { return map; }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    // The caller gets a weak pointer; the session's own `player` member keeps the creature alive.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    // Qt deletes the folder with this object, so nothing a test writes there outlives the session.
    QTemporaryDir directory;
    // Must stay above `staticData`, whose initialiser passes these markers on.
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData = makeSyntheticMapData(markers);
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> mapOptions
        = std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    // Reads `directory` and `mapOptions`, so both must be declared before it; the options a test
    // changes are the ones the manager was given.
    std::shared_ptr<config::TCharacterConfigurationManager> configuration
        = std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            mapOptions, nullptr);
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> map = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    // Receives the same `map` that the getter returns, so both must name one storage.
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> handler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, map, nullptr, nullptr, nullptr);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // Holds the requests in the order they were sent; nothing here empties it, so a test that
    // counts later ones clears it itself.
    std::vector<protobuf::protocol::GameclientMessageCyclopediaMapAction> sentMapActions;
};

} // namespace quarn::cyclopediamaptest
