/*
 * Wires real chat objects together around one fake clock and one set of client options, so that a
 * test can drive the chat code without a server. Storage, action provider and protocol handler
 * share the same channel storage, which means that an entry added through one is found by the
 * others. The session's members are public, and its getters read them at the time of the call, so
 * a test can replace or reset one midway. Actions published by the code under test are gathered in
 * a separate recorder that the test connects itself.
 */
#pragma once
// A game session that holds only what the chat window reads: the chat storage with its entry
// factory, the chat protocol handler, the chat actions and the player's creature.

#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/IGameAction.h"
#include "input/gameplay/TChatGameActionProvider.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "shared/TQuarnUrlTools.h"
#include "support/TFakeClockService.h"
#include "worldmap/actions/TVipStorage.h"

#include <memory>
#include <vector>

namespace quarn::gamewindow::tests {

// Members are initialised in declaration order and later ones take earlier ones as arguments. The
// clock and the options therefore have to stay above the storage, provider and protocol handler.
class TChatTestSession : public game::IGameSession {
public:
    // The options come from the caller, so a test that keeps its own pointer can switch them while
    // the session is in use.
    explicit TChatTestSession(std::shared_ptr<config::TClientOptions> options)
        : clientOptions(std::move(options))
    {
        // The constructor body runs after the member initialisers, so the creature already exists
        // here.
        player->setName(QStringLiteral("Wenna Thistle"));
        playerData->setLevel(42);
    }

    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override { return storage; }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return protocolHandler;
    }
    // Made from the member on each call: once a test resets that member, the result is an empty
    // pointer, even if something else still holds the creature.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override { return provider; }
    game::EWorldType getWorldType() const override { return worldType; }
    game::EWorldTournamentType getWorldTournamentType() const override { return tournamentType; }
    bool textContainsLoginSecret(const QString& text) const override
    {
        // Gives tests one known word that counts as a secret, wherever it stands in the text. The
        // comparison is case sensitive.
        return text.contains(QStringLiteral("hunter2"));
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<config::TClientOptions> clientOptions;
    std::shared_ptr<chat::TChatChannelStorage> storage
        = std::make_shared<chat::TChatChannelStorage>(1000, std::make_shared<chat::TClientChatEntryFactory>(clock));
    std::shared_ptr<creatures::TVipStorage> vips = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<chat::TChatGameActionProvider> provider = std::make_shared<chat::TChatGameActionProvider>(
        storage, std::make_shared<input::TGenericChatGameActionProvider>(storage, vips), clientOptions);
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<chat::TChatProtocolMessageHandler> protocolHandler
        = std::make_shared<chat::TChatProtocolMessageHandler>(std::make_shared<effects::TEffectStorage>(100),
            std::make_shared<chat::TTextStorage>(clock, 10, 9), storage, nullptr, clock, clientOptions,
            std::make_shared<quarn::shared::TQuarnUrlTools>(), player);
    game::EWorldType worldType = game::EWorldType::OpenPvp;
    game::EWorldTournamentType tournamentType = game::EWorldTournamentType::NoTournamentWorld;
};

// Collects every published game action.
struct TPublishedActions {
    // Lists the types in the order of publication, so one comparison covers both the number of
    // actions and their sequence.
    std::vector<int32_t> types() const
    {
        std::vector<int32_t> result;
        for (const auto& action : actions)
            result.push_back(action->getType());
        return result;
    }
    // Looks at the newest action and does not search further back. The result is null when nothing
    // was published and also when the newest action has another type, so check it before use.
    template <typename T> std::shared_ptr<T> last() const
    {
        return actions.empty() ? nullptr : std::dynamic_pointer_cast<T>(actions.back());
    }

    std::vector<std::shared_ptr<input::IGameAction>> actions;
};

} // namespace quarn::gamewindow::tests
