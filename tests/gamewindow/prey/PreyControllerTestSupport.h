/*
 * Builds an in-memory session whose storages and protocol handler work on one fake clock, and a
 * GoogleTest fixture around it. Tests change the session's storages or emit the handler's signals,
 * then read the controller under test and the `published` list. The fixture swaps the shared race
 * table for four fixed races and puts the old one back on destruction. Derived fixtures hold the
 * controller as their own member and pass it to `record()` before the first step whose actions
 * they want to see.
 */
#pragma once
// What the prey dialog's tests share: a session with the prey storages, the prey protocol handler, the player's
// data and a clock that moves only when a test moves it; and a fixture with a QML engine for the message boxes
// that records every published game action.

#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "shared/RaceTables.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn::gamewindow::preytests {

constexpr int64_t preyTestNowSeconds = 1800000000;

class TPreyTestSession : public game::IGameSession {
public:
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return preyStorage; }
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override { return taskStorage; }
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }

    // Has to stay above the storages and the handler: members are initialised in declaration
    // order, both storages take the clock, and the handler takes both storages. The clock counts
    // nanoseconds, so the start is 1800000000 * 1000000000 = 1.8e18, which still fits an int64_t
    // (about 9.2e18).
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(preyTestNowSeconds * 1000000000);
    std::shared_ptr<prey::TPreyStorage> preyStorage = std::make_shared<prey::TPreyStorage>(clock);
    std::shared_ptr<prey::TPreyHuntingTaskStorage> taskStorage
        = std::make_shared<prey::TPreyHuntingTaskStorage>(clock);
    std::shared_ptr<prey::TPreyProtocolMessageHandler> handler
        = std::make_shared<prey::TPreyProtocolMessageHandler>(preyStorage, taskStorage, nullptr);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

class PreyControllerFixture : public ::testing::Test {
protected:
    PreyControllerFixture()
    {
        client::registerQmlComponentTypes();
        window.resize(800, 600);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // The copy must come before the assignment below, which overwrites the shared table. The
        // names mix upper and lower case so that orders differ: by id mireback comes first, by
        // name ignoring case amberwing, and by plain character code Bristleback.
        m_savedRaces = ::shared::monsterRaceTable();
        ::shared::monsterRaceTable() = { race(2, "mireback"), race(5, "Quillhog"), race(9, "amberwing"),
            race(11, "Bristleback") };
    }
    ~PreyControllerFixture() override { ::shared::monsterRaceTable() = m_savedRaces; }

    static ::shared::TRaceEntry race(uint16_t id, const QString& name)
    {
        ::shared::TRaceEntry entry;
        entry.raceId = id;
        entry.name = name;
        return entry;
    }

    // Records what `publisher` publishes.
    template <typename Publisher> void record(Publisher* publisher)
    {
        // The connection has no context object, so it lasts as long as the publisher. The
        // publisher must therefore be destroyed before `published`, as a member of a derived
        // fixture is.
        QObject::connect(publisher, &Publisher::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    }
    std::vector<int32_t> publishedTypes() const
    {
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // The text a box shows; empty while it is closed.
    static QString messageOf(const TMessageDialogController& dialog)
    {
        // A closed box has no QML item, so an empty result alone does not tell a closed box from
        // an open one without text.
        return dialog.getQmlItem() ? dialog.getQmlItem()->property("message").toString() : QString();
    }
    static std::vector<TMessageDialogButton::EMessageDialogButtonIdentifier> buttonsOf(
        const TMessageDialogController& dialog)
    {
        std::vector<TMessageDialogButton::EMessageDialogButtonIdentifier> identifiers;
        for (const TMessageDialogButton* button : dialog.getButtons())
            identifiers.push_back(button->getIdentifier());
        return identifiers;
    }
    static void press(TMessageDialogController& dialog, TMessageDialogButton::EMessageDialogButtonIdentifier button)
    {
        // Calls the controller's handler directly with the identifier as an int in a QVariant, so
        // no click has to reach the QML button.
        dialog.onDialogButtonClicked(QVariant(static_cast<int>(button)), false);
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::shared_ptr<TPreyTestSession> session = std::make_shared<TPreyTestSession>();
    std::vector<std::shared_ptr<input::IGameAction>> published;

private:
    std::vector<::shared::TRaceEntry> m_savedRaces;
};

} // namespace quarn::gamewindow::preytests
