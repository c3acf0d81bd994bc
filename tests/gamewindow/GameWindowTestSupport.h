#pragma once
// What the game window and map window tests share: the QML types the game window document uses,
// registered as the program registers them, and a game window made in an offscreen window.

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "qmlcomponents/QmlModule.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include "DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>

#include <memory>
#include <vector>

namespace quarn::gamewindowtest {

inline void registerGameWindowTypes()
{
    // The game window holds the action-bar containers and the map pane, so it needs the client's
    // whole QML module.
    client::registerQmlComponentTypes();
}

// A game window controller with its item in a 1280 by 800 window, and every game action it publishes. The item has
// its game screen made too, unless `withGameScreen` is false.
class TGameWindowFixture {
public:
    explicit TGameWindowFixture(QUrl hints = QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")),
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files = nullptr, bool withGameScreen = true)
        : hintsUrl(std::move(hints))
    {
        registerGameWindowTypes();
        window.resize(1280, 800);
        root = new QQuickItem(window.contentItem());
        root->setSize(QSizeF(1280, 800));
        controller = std::make_unique<gamewindow::TGameWindowController>(router, nullptr, &engine, options, root,
            filters.manager, hintsUrl, QUrl(QStringLiteral("http://127.0.0.1:1/service")), files, clock);
        QObject::connect(controller.get(), &gamewindow::TGameWindowController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        controller->createGameWindowItem();
        if (withGameScreen)
            controller->createGameScreenItem();
    }

    ~TGameWindowFixture()
    {
        controller.reset();
        delete root;
    }

    QQuickItem* item(const char* objectName) const
    {
        return controller->getGameWindowItem()->findChild<QQuickItem*>(QLatin1String(objectName));
    }

    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // Translation ids with their arguments, so texts show which id was used.
    testsupport::TIdTranslator translator;
    QUrl hintsUrl;
    std::shared_ptr<game::TGameActionRouter> router = std::make_shared<game::TGameActionRouter>();
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    dialogtest::TEventFilterManagerFixture filters;
    // 2026-03-02 09:00:00 UTC.
    static constexpr int64_t startNanoseconds = 1772442000LL * 1000000000LL;
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(startNanoseconds);
    std::unique_ptr<gamewindow::TGameWindowController> controller;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

} // namespace quarn::gamewindowtest
