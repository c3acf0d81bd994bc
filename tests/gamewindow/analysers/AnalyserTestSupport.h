#pragma once
// What the analyser tests share: a session with the real analyser storages of one character, the party hunt storage,
// a cyclopedia handler and a player creature on a hand-moved clock, and the client's QML module with a window and
// the context menu.

#include "client/QmlModuleRegistration.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/TContextMenuController.h"
#include "gamewindow/TContextMenuEntryItem.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TFakeClockService.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quarn::gamewindow::analysertest {

// 2023-11-14 22:13:20 UTC.
constexpr int64_t startMs = 1'700'000'000'000;

class TAnalyserSession : public game::IGameSession {
public:
    explicit TAnalyserSession(std::shared_ptr<testsupport::TFakeClockService> fakeClock)
        : clock(std::move(fakeClock))
        , configuration(std::make_shared<config::TCharacterConfigurationManager>(
              std::make_shared<shared::TQuarnFileSystemHelper>(
                  QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
              prices, nullptr, nullptr, gainWaste, impact, nullptr, progress, huntingSession, nullptr, sidebarOptions,
              nullptr, nullptr, nullptr, nullptr))
    {
        player->setId(0x10000001);
    }

    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override { return partyHunt; }
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override
    {
        return cyclopediaHandler;
    }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return playerAdded ? player : nullptr; }

    std::shared_ptr<testsupport::TFakeClockService> clock;
    QTemporaryDir directory;
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices
        = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<cyclopedia::TGainWasteStorage> gainWaste = std::make_shared<cyclopedia::TGainWasteStorage>(
        prices, std::make_shared<container::TObjectAppearanceInstanceInfoStorage>());
    std::shared_ptr<cyclopedia::TImpactStorage> impact = std::make_shared<cyclopedia::TImpactStorage>();
    std::shared_ptr<cyclopedia::TProgressStorage> progress = std::make_shared<cyclopedia::TProgressStorage>();
    std::shared_ptr<cyclopedia::THuntingSessionStorage> huntingSession
        = std::make_shared<cyclopedia::THuntingSessionStorage>(progress);
    std::shared_ptr<cyclopedia::TPartyHuntStorage> partyHunt = std::make_shared<cyclopedia::TPartyHuntStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> cyclopediaHandler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, clock, nullptr, prices, nullptr,
            nullptr, nullptr, nullptr, nullptr, partyHunt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<config::TSidebarOptions> sidebarOptions = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<config::TCharacterConfigurationManager> configuration;
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    bool playerAdded = true;
};

class TAnalyserFixtureBase {
public:
    TAnalyserFixtureBase()
    {
        client::registerQmlComponentTypes();
        input::registerGameActionMetaType();
        window.resize(400, 600);
        clock->setNanoseconds(startMs * 1000000);
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
    }
    ~TAnalyserFixtureBase() { TContextMenuController::instance().reset(); }

    // The texts of the shown context menu, separators as "-".
    static QStringList menuTexts()
    {
        QStringList texts;
        for (QObject* object : TContextMenuController::instance()->getEntries()) {
            auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->getText());
        }
        return texts;
    }
    static TContextMenuEntryItem* menuEntry(const QString& text)
    {
        for (QObject* object : TContextMenuController::instance()->getEntries())
            if (auto* entry = qobject_cast<TContextMenuEntryItem*>(object); entry && entry->getText() == text)
                return entry;
        return nullptr;
    }

    std::shared_ptr<game::TPremiumTimeStorage> premium(bool isPremium)
    {
        auto storage = std::make_shared<game::TPremiumTimeStorage>(clock);
        storage->setPremiumData(isPremium, 0);
        return storage;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TAnalyserSession> session = std::make_shared<TAnalyserSession>(clock);
};

} // namespace quarn::gamewindow::analysertest
