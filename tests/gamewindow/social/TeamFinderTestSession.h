/*
 * Lets a page be driven without a server: what the page asks for goes through the real handler,
 * and the assemble and join messages that the handler sends are appended to two vectors in the
 * order sent. A test feeds the other direction by filling the storage or by calling the handler
 * directly. Storage and handler form one pair, as the handler is built on the same storage that
 * the getter returns. The player's creature is missing until addPlayer is called. The map data
 * comes from a separate factory, because a page receives it apart from the session.
 */
#pragma once
// What both team finder page tests share: a session with the real team finder storage and handler, the player's
// data and creature, and map data of two hunting areas (Gravelmoor with two subareas, Ashfen with one).

#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/map.pb.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"

#include <QStringList>

namespace quarn::gamewindow::tests {

class TTeamFinderTestSession : public game::IGameSession {
public:
    TTeamFinderTestSession()
    {
        // Both connections capture this as a raw pointer and have no context object, so they last
        // as long as the handler; nothing may be sent through a handler that outlives its session.
        QObject::connect(handler.get(), &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
            [this](const protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& message) {
                assembleSent.push_back(message);
            });
        QObject::connect(handler.get(), &teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
            [this](const protobuf::protocol::GameclientMessageTeamFinderJoinTeam& message) {
                joinSent.push_back(message);
            });
    }

    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override { return storage; }
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    // The player "Ryn Holloway", a level 100 druid.
    void addPlayer()
    {
        player = creatures::TCreature::create();
        player->setName("Ryn Holloway");
        playerData->setLevel(100);
        playerData->setVocation(4);
    }

    // Must stay above handler: members are initialised in the order of declaration, and the
    // handler's initialiser reads this pointer.
    std::shared_ptr<teamfinder::TTeamFinderStorage> storage = std::make_shared<teamfinder::TTeamFinderStorage>();
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> handler
        = std::make_shared<teamfinder::TTeamFinderProtocolMessageHandler>(storage);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    // Null until addPlayer runs; getPlayerCreature then yields an expired weak pointer, while
    // getPlayerData already returns an object.
    std::shared_ptr<creatures::TCreature> player;
    std::vector<protobuf::protocol::GameclientMessageTeamFinderAssembleTeam> assembleSent;
    std::vector<protobuf::protocol::GameclientMessageTeamFinderJoinTeam> joinSent;
};

inline std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> makeTeamFinderMapData()
{
    namespace pm = protobuf::map;
    pm::Map map;
    const auto addArea = [&map](uint32_t id, pm::AREA_TYPE type, const char* name, const char* alias,
                             std::initializer_list<uint32_t> subareas) {
        pm::Area& area = *map.add_areas();
        area.set_area_id(id);
        area.set_area_type(type);
        area.set_name(name);
        area.set_alias(alias);
        for (const uint32_t subarea : subareas)
            area.add_subarea_ids(subarea);
    };
    // Each subarea id listed here has to be added as an area of its own as well: 41 and 42 belong
    // to 40, and 51 to 50.
    addArea(40, pm::AREA_TYPE_AREA, "Gravelmoor", "", { 41, 42 });
    addArea(41, pm::AREA_TYPE_SUBAREA, "Gravelmoor Pits", "lower mines", {});
    addArea(42, pm::AREA_TYPE_SUBAREA, "Sable Hollow", "", {});
    addArea(50, pm::AREA_TYPE_AREA, "Ashfen", "", { 51 });
    addArea(51, pm::AREA_TYPE_SUBAREA, "Ashfen Reeds", "", {});
    auto mapData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<minimap::TMinimapMarkerStorage>());
    // The map is handed over as serialized bytes, so the storage's own parsing runs in each test
    // that uses this data.
    mapData->loadMapAsset(QByteArray::fromStdString(map.SerializeAsString()));
    return mapData;
}

} // namespace quarn::gamewindow::tests
