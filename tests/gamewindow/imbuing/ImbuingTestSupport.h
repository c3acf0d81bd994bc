/*
 * Supplies the imbuing dialog with a session whose handler works on the very storage the session
 * hands out. A test fills that storage, emits the handler's signals to drive the dialog, and
 * listens to the handler for what the dialog sends.
 */
#pragma once
// A session with a real imbuing storage and handler (and the durations storage the handler writes), for the imbuing
// dialog's tests and its screenshot.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "game/IGameSession.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "support/TFakeClockService.h"

#include <memory>

namespace quarn::gamewindow::imbuingtest {

class TImbuingSession : public game::IGameSession {
public:
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return storage; }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<appearances::TAppearancesManager>());
    std::shared_ptr<imbuing::TImbuingStorage> storage = std::make_shared<imbuing::TImbuingStorage>();
    // Must stay below the factory and the storage: members are initialised in order of
    // declaration, and this initialiser copies both pointers, which would not yet be constructed
    // if it came first.
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> handler
        = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(storage,
            std::make_shared<imbuing::TImbuementDurationsStorage>(), factory,
            std::make_shared<testsupport::TFakeClockService>());
};

} // namespace quarn::gamewindow::imbuingtest
