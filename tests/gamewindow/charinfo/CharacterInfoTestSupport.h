/*
 * Backs character information tests with real objects, so a reply passed to the session goes
 * through the real handler, which shares its storage with the code under test. In the other
 * direction the handler's request signal is recorded and read back as plain tuples, which a test
 * can compare with an expected list. Replies start as messages that carry nothing but their data
 * type, and the test adds the content it needs. A scope object supplies the global dialog stack
 * controller for tests that need one.
 */
#pragma once
// A session with the real character information storage behind the real cyclopedia handler, fed with the server's
// character information replies; every request the tab sends is recorded.

#include "config/TClientOptions.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "protobuf/client_information.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "shared/TFileSystemHelper.h"
#include "support/TFakeClockService.h"

#include "../cyclopedia/CyclopediaTestSupport.h"

#include <QSignalSpy>

namespace quarn::charinfotest {

namespace pp = protobuf::protocol;

// The base session supplies the appearances and prices used below. The members here are built in
// declaration order, and some initialisers read earlier members, so moving a member can hand a
// null pointer to a later one.
class TCharacterInfoTestSession : public cyclopediatest::TCyclopediaTestSession {
public:
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override { return storage; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override { return appearances; }
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override { return outfitDialog; }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return playerHandler;
    }
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override
    {
        return friendsHandler;
    }

    // Calls the handler directly, so no connection or message dispatch is involved in delivering a
    // reply.
    void feed(const pp::GameserverMessageCyclopediaCharacterInfo& message)
    {
        handler->handleCyclopediaCharacterInfoMessage(message);
    }

    // Declared ahead of the handler, which receives this same pointer. The getter above returns it
    // too, so handler and readers share one storage.
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> storage = std::make_shared<cyclopedia::TCharacterInfoStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> handler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(
            std::make_shared<appearances::TAppearanceInstanceFactory>(appearances),
            std::make_shared<testsupport::TFakeClockService>(0), nullptr, prices, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, storage, nullptr, appearances);
    // Shared with the player handler below, so it has to be constructed first.
    std::shared_ptr<game::TOutfitDialogStorage> outfitDialog = std::make_shared<game::TOutfitDialogStorage>();
    std::shared_ptr<game::TPlayerProtocolMessageHandler> playerHandler
        = std::make_shared<game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, outfitDialog, nullptr, false);
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> friendsHandler
        = std::make_shared<friends::TFriendsProtocolMessageHandler>(std::make_shared<friends::TFriendsStorage>(
            std::make_shared<friends::TFriendsFriendListStorage>(),
            std::make_shared<friends::TFriendsAccountSearchStorage>(),
            std::make_shared<friends::TFriendsInviteStorage>()));
};

inline pp::GameserverMessageCyclopediaCharacterInfo reply(pp::ECharacterInfoDataType type)
{
    pp::GameserverMessageCyclopediaCharacterInfo message;
    message.set_data_type(type);
    return message;
}

// The requests as (character id, type, page) with page 0 for an unpaged one.
struct TSentRequests {
    // Recording begins here: a request sent before this object exists is not in the list.
    explicit TSentRequests(cyclopedia::TCyclopediaProtocolMessageHandler& handler)
        : spy(&handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo)
    {
    }
    // Returns the requests in sending order and empties the record, so a second call lists just
    // what was sent after the first one.
    std::vector<std::tuple<uint32_t, int, uint32_t>> take()
    {
        std::vector<std::tuple<uint32_t, int, uint32_t>> sent;
        for (const QList<QVariant>& call : spy) {
            const auto message = call.at(0).value<pp::GameclientMessageOpenCyclopediaCharacterInfo>();
            sent.emplace_back(message.character_id(), message.data_type(), message.page());
        }
        // Without this, the next call would report the same requests again.
        spy.clear();
        return sent;
    }
    QSignalSpy spy;
};

// The controller is global state, so keep one of these alive at a time: the end of any instance
// clears the controller, whichever instance set it.
struct TDialogStack {
    TDialogStack()
    {
        // The accessor returns a reference to the shared pointer, so the assignment replaces the
        // controller for the whole process.
        gamewindow::TDialogStackController::instance() = std::make_shared<gamewindow::TDialogStackController>(nullptr);
    }
    ~TDialogStack() { gamewindow::TDialogStackController::instance().reset(); }
};

} // namespace quarn::charinfotest
