#pragma once
// What the battle-list tests share: a session with sidebar options, a ramp-up flag and a row
// action provider of fixed actions, a mouse table of their own, and the client's QML module with
// a window and the context menu that lists use.

#include "client/QmlModuleRegistration.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/gameplay/TBattleListGameActionProvider.h"
#include "support/TFakeClockService.h"

#include "../sidebarbase/SidebarTestSupport.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>

#include <map>
#include <memory>

namespace quarn::gamewindow::sidebartest {

// Every creature's actions: highlight (37), attack (33), look (9), the creature as a picked target (78) and
// the context menu (2).
class TFixedBattleListActionProvider : public creatures::TBattleListGameActionProvider {
public:
    TFixedBattleListActionProvider()
        : TBattleListGameActionProvider(nullptr)
    {
    }

    input::TGameActionList getBattleListGameActions(uint32_t creatureId) const override
    {
        ++requests[creatureId];
        return { std::make_shared<input::TGameActionCreature>(37, creatureId),
            std::make_shared<input::TGameActionCreature>(33, creatureId),
            std::make_shared<input::TGameActionCreature>(9, creatureId),
            std::make_shared<input::TGameActionTargetSelected>(std::make_shared<input::TLocationBattleListGameActionContext>(),
                std::make_shared<input::TObjectCreatureGameActionContext>(creatureId)),
            std::make_shared<input::TGameActionSimple>(2) };
    }

    mutable std::map<uint32_t, int> requests;
};

class TBattleListTestSession : public TSidebarTestSession {
public:
    bool isLoginRampUpFinished() const override { return rampUpFinished; }
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return actionProvider;
    }

    bool rampUpFinished = true;
    std::shared_ptr<TFixedBattleListActionProvider> actionProvider
        = std::make_shared<TFixedBattleListActionProvider>();
};

// Left click attacks, right click opens the context menu, Shift and left click looks.
// The texts and colours of the status lines among the actions `published` caught so far.
inline QStringList statusLineTexts(const QSignalSpy& published)
{
    QStringList texts;
    for (const auto& arguments : published) {
        const auto action = arguments.at(0).value<std::shared_ptr<input::IGameAction>>();
        if (const auto* line = dynamic_cast<const input::TGameActionSetStatusLine*>(action.get()))
            texts << line->getText() + " " + line->getColour().name();
    }
    return texts;
}

inline std::shared_ptr<input::TMouseInputToGameActionMapper> makeBattleListMouseMapper()
{
    auto mapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    mapper->insertScheme(1,
        { { 1, Qt::LeftButton, Qt::NoModifier, { 33 } }, { 1, Qt::RightButton, Qt::NoModifier, { 2 } },
            { 1, Qt::LeftButton, Qt::ShiftModifier, { 9 } } });
    mapper->selectScheme(1, 0);
    return mapper;
}

class TBattleListFixtureBase {
public:
    TBattleListFixtureBase()
    {
        client::registerQmlComponentTypes();
        input::registerGameActionMetaType();
        window.resize(400, 400);
        TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
    }
    ~TBattleListFixtureBase() { TContextMenuController::instance().reset(); }

    // The shown context menu's entry with this text, or null.
    static TContextMenuEntryItem* menuEntry(const QString& text)
    {
        for (QObject* object : TContextMenuController::instance()->getEntries())
            if (auto* entry = qobject_cast<TContextMenuEntryItem*>(object); entry->getText() == text)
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
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper = makeBattleListMouseMapper();
    std::shared_ptr<TBattleListTestSession> session = std::make_shared<TBattleListTestSession>();
};

} // namespace quarn::gamewindow::sidebartest
