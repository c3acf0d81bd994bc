/*
 * Wires real storages into a session around a fake clock, and counts the signals a model sends.
 * The fixture makes one clock and hands it to the session, so moving it moves time for the
 * cyclopedia handler and for any premium storage made here. Within the session one price storage
 * serves item tracking, gain and waste, the configuration and the handler, so a price set once
 * counts for all of them. The context menu controller is a shared instance that the fixture
 * installs and clears again, and the menu helpers work only in between.
 */
#pragma once
// What the analyser tests share: a session with the real analyser storages of one character, the party hunt storage,
// a cyclopedia handler and a player creature on a hand-moved clock, and the client's QML module with a window and
// the context menu.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TFakeClockService.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

namespace quarn::gamewindow::analysertest {

// 2023-11-14 22:13:20 UTC.
constexpr int64_t startMs = 1'700'000'000'000;

// Invented object types 4100 to 4109, "trinket <id>".
class TAnalyserAppearances : public appearances::TAppearancesManager {
public:
    // The loop below ends before firstType + 10, so 4109 is the last known id and 4110 is already
    // unknown.
    static constexpr uint16_t firstType = 4100;

    TAnalyserAppearances()
    {
        for (uint16_t id = firstType; id < firstType + 10; ++id) {
            appearances::TAppearanceType& type = types[id];
            type.id = id;
            type.name = QStringLiteral("trinket %1").arg(id);
            type.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
        }
    }
    // The kind of appearance is ignored, so an id gives the same type for any kind. Unknown ids
    // throw, and hasAppearanceType() is the way to ask first.
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        const auto found = types.find(id);
        if (found == types.end())
            throw std::invalid_argument("unknown type");
        return found->second;
    }
    bool hasAppearanceType(appearances::EAppearanceKind, uint16_t id) const override { return types.count(id) > 0; }

    // Callers receive references into this container. A std::map does not move its entries when
    // others are added, so those references stay valid.
    std::map<uint16_t, appearances::TAppearanceType> types;
};

class TAnalyserSession : public game::IGameSession {
public:
    // Members are initialised in the order of their declaration, not in the order written here.
    // The storages passed to the configuration are ready only because configuration is declared
    // below them; moved above, it would be handed pointers that are not yet constructed.
    explicit TAnalyserSession(std::shared_ptr<testsupport::TFakeClockService> fakeClock)
        : clock(std::move(fakeClock))
        , configuration(std::make_shared<config::TCharacterConfigurationManager>(
              std::make_shared<shared::TQuarnFileSystemHelper>(
                  QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
              prices, tracking, nullptr, gainWaste, impact, damageInput, progress, huntingSession, nullptr,
              sidebarOptions, nullptr, nullptr, nullptr, nullptr))
    {
        // The player is declared after the configuration, but in the constructor body all members
        // exist.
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
    // The caller gets a weak pointer, and the session's own member keeps the creature alive. With
    // playerAdded off the pointer is empty and lock() gives null.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return playerAdded ? player : nullptr; }

    std::shared_ptr<testsupport::TFakeClockService> clock;
    // The configuration's file helper is rooted in this temporary folder. The folder is removed
    // with the session, and only after the configuration is gone, since it is declared earlier.
    QTemporaryDir directory;
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices
        = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    // This has to come before tracking, whose instance factory is built from it.
    std::shared_ptr<TAnalyserAppearances> objectTypes = std::make_shared<TAnalyserAppearances>();
    std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking = std::make_shared<cyclopedia::TItemTrackingStorage>(
        std::make_shared<appearances::TAppearanceInstanceFactory>(objectTypes), nullptr, nullptr, nullptr, prices);
    std::shared_ptr<cyclopedia::TGainWasteStorage> gainWaste = std::make_shared<cyclopedia::TGainWasteStorage>(
        prices, std::make_shared<container::TObjectAppearanceInstanceInfoStorage>());
    std::shared_ptr<cyclopedia::TImpactStorage> impact = std::make_shared<cyclopedia::TImpactStorage>();
    std::shared_ptr<cyclopedia::TDamageInputStorage> damageInput = std::make_shared<cyclopedia::TDamageInputStorage>();
    std::shared_ptr<cyclopedia::TProgressStorage> progress = std::make_shared<cyclopedia::TProgressStorage>();
    // The hunting session is built on the same progress storage that the configuration receives,
    // so progress must be declared above it.
    std::shared_ptr<cyclopedia::THuntingSessionStorage> huntingSession
        = std::make_shared<cyclopedia::THuntingSessionStorage>(progress);
    std::shared_ptr<cyclopedia::TPartyHuntStorage> partyHunt = std::make_shared<cyclopedia::TPartyHuntStorage>();
    // The handler shares the clock, the prices and the party hunt storage with the session's
    // getters, so what it writes there is what a view reads. It must stay below these three.
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> cyclopediaHandler
        = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(nullptr, clock, nullptr, prices, nullptr,
            nullptr, nullptr, nullptr, nullptr, partyHunt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<config::TSidebarOptions> sidebarOptions = std::make_shared<config::TSidebarOptions>();
    // Keep this below each storage that the constructor passes to it.
    std::shared_ptr<config::TCharacterConfigurationManager> configuration;
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // A test switches this off to have a session whose player creature is not there.
    bool playerAdded = true;
};

// The session of a character who wears imbued objects: the imbuement tracker reads their durations.
class TImbuedAnalyserSession : public TAnalyserSession {
public:
    using TAnalyserSession::TAnalyserSession;
    // The fixture makes a plain TAnalyserSession. A test that needs durations builds this class
    // itself and can pass the fixture's clock to the inherited constructor.
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override
    {
        return durations;
    }

    std::shared_ptr<imbuing::TImbuementDurationsStorage> durations
        = std::make_shared<imbuing::TImbuementDurationsStorage>();
};

class TAnalyserFixtureBase {
public:
    TAnalyserFixtureBase()
    {
        // Both registrations come before a test can load QML or have a game action carried by a
        // signal.
        client::registerQmlComponentTypes();
        input::registerGameActionMetaType();
        window.resize(400, 600);
        // The clock takes nanoseconds, and 1.7e12 ms times 1000000 is 1.7e18, which still fits
        // into a signed 64-bit number. The session member was built before this body runs, so
        // whatever read the clock during its construction saw an earlier setting.
        clock->setNanoseconds(startMs * 1000000);
        // The accessor returns the shared pointer by reference, so this assignment replaces the
        // controller for all code that asks for it.
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
    }
    // The controller holds the addresses of the engine and of the window's content item. Dropping
    // the shared pointer here, before the members are destroyed, keeps it from outliving them
    // through this pointer.
    ~TAnalyserFixtureBase() { TContextMenuController::instance().reset(); }

    // The texts of the shown context menu, separators as "-".
    static QStringList menuTexts()
    {
        QStringList texts;
        // The entries are listed in menu order, so a test can compare the whole menu, separators
        // included, with one list.
        for (QObject* object : TContextMenuController::instance()->getEntries()) {
            auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->getText());
        }
        return texts;
    }
    // The text must match exactly. If several entries share it the first one is returned, and null
    // if there is none.
    static TContextMenuEntryItem* menuEntry(const QString& text)
    {
        for (QObject* object : TContextMenuController::instance()->getEntries())
            if (auto* entry = qobject_cast<TContextMenuEntryItem*>(object); entry && entry->getText() == text)
                return entry;
        return nullptr;
    }

    std::shared_ptr<game::TPremiumTimeStorage> premium(bool isPremium)
    {
        // Each call makes a separate storage on the shared clock, so a test can hold a premium and
        // a free account side by side.
        auto storage = std::make_shared<game::TPremiumTimeStorage>(clock);
        storage->setPremiumData(isPremium, 0);
        return storage;
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    // The session takes the clock, so the clock is declared first. Both of them refer to the same
    // object, and a test may move time through either.
    std::shared_ptr<TAnalyserSession> session = std::make_shared<TAnalyserSession>(clock);
};

// Every signal by which a view learns of changed rows; a reset or a new layout would lose its place.
class TModelSignals {
public:
    // The spies connect here, so rows that the model already has are not counted.
    explicit TModelSignals(QAbstractItemModel* model)
        : inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , changed(model, &QAbstractItemModel::dataChanged)
        , reset(model, &QAbstractItemModel::modelReset)
        , layout(model, &QAbstractItemModel::layoutChanged)
    {
    }

    // Inserted, removed and changed rows; resets and layout changes together.
    std::array<int, 4> counts() const
    {
        // These are numbers of signals and not of rows: three rows inserted in one step count as
        // 1. A result of { 1, 0, 2, 0 } means one insertion, two data changes and no reset or
        // layout change.
        return { int(inserted.count()), int(removed.count()), int(changed.count()),
            int(reset.count() + layout.count()) };
    }
    void clear()
    {
        // Only the recorded signals are dropped and the connections stay, so the next counts()
        // covers just what happens after this call.
        for (QSignalSpy* spy : { &inserted, &removed, &changed, &reset, &layout })
            spy->clear();
    }

    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy changed;
    QSignalSpy reset;
    QSignalSpy layout;
};

} // namespace quarn::gamewindow::analysertest
