#pragma once
// What the action-bar tests share: real client options, spell and passive ability tables, an
// engine that knows the program's QML module, a small game-window document with both
// containers, and a session that offers player data, cooldowns and per-character options.

#include "../DialogTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "config/TActionBarOptions.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "game/IGameSession.h"
#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "shared/ImageProviders.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TTemporaryInstallation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace quarn::actionbartest {

// Passive abilities of both kinds, with names that sort differently with and without case.
class TTestPassiveAbilityInfoStorage : public game::TPassiveAbilityInfoStorage {
public:
    TTestPassiveAbilityInfoStorage()
    {
        using TInfo = game::TPassiveAbilityInfo;
        m_table = {
            { 1, TInfo { 1, QStringLiteral("Tidewarden"), 3, { 1, 2 }, TInfo::INTERRUPTED_COOLDOWN } },
            { 2, TInfo { 2, QStringLiteral("ember Pact"), 1, { 3 }, TInfo::COUNTER } },
            { 3, TInfo { 3, QStringLiteral("Ember pulse"), 0, { 4 }, TInfo::COUNTER } },
            { 4, TInfo { 4, QStringLiteral("ashen Veil"), 2, { 1, 2, 3, 4 }, TInfo::INTERRUPTED_COOLDOWN } },
        };
    }

    std::optional<game::TPassiveAbilityInfo> findPassiveAbilityInfo(uint8_t abilityId) const override
    {
        const auto row = m_table.find(abilityId);
        return row == m_table.end() ? std::nullopt : std::optional<game::TPassiveAbilityInfo>(row->second);
    }
    game::TPassiveAbilityInfo getPassiveAbilityInfo(uint8_t abilityId) const override { return m_table.at(abilityId); }
    int getPassiveAbilityCount() const override { return static_cast<int>(m_table.size()); }
    game::TPassiveAbilityInfoIterator begin() const override
    {
        return game::TPassiveAbilityInfoIterator(m_table.begin());
    }
    game::TPassiveAbilityInfoIterator end() const override { return game::TPassiveAbilityInfoIterator(m_table.end()); }
    QString getPassiveAbilityName(uint8_t abilityId) const override
    {
        const auto row = m_table.find(abilityId);
        return row == m_table.end() ? QString() : row->second.name;
    }

private:
    game::TPassiveAbilityTable m_table;
};

// Lets the client options announce their changes, which they do on the next turn of the event loop.
inline void settle()
{
    QCoreApplication::processEvents();
}

class TActionBarTestSession : public game::IGameSession {
public:
    TActionBarTestSession(
        game::TSpellInfoStorage* spells, game::TPassiveAbilityInfoStorage* abilities, const QString& installationPath)
        : playerData(std::make_shared<game::TPlayerData>())
        , cooldowns(std::make_shared<game::TCooldownStorage>(spells, abilities))
        , actionBarOptions(std::make_shared<config::TActionBarOptions>())
        , characterConfiguration(std::make_shared<config::TCharacterConfigurationManager>(
              std::make_shared<shared::TQuarnFileSystemHelper>(
                  QDir(installationPath), std::make_shared<::shared::TFileSystemHelper>()),
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              actionBarOptions, nullptr, nullptr, nullptr))
    {
    }

    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return cooldowns; }
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return characterConfiguration;
    }

    std::shared_ptr<game::TPlayerData> playerData;
    std::shared_ptr<game::TCooldownStorage> cooldowns;
    std::shared_ptr<config::TActionBarOptions> actionBarOptions;
    std::shared_ptr<config::TCharacterConfigurationManager> characterConfiguration;
};

// The two areas' containers as the game window places them.
inline const char* const gameWindowDocument = R"(
import QtQuick 2.15
Item {
    width: 900
    height: 700
    HorizontalActionBarContainer { objectName: "bottomActionBars"; y: 600; width: 900; height: 100 }
    VerticalActionBarContainer { objectName: "leftActionBars"; leftActionBars: true; width: 120; height: 560 }
    VerticalActionBarContainer { objectName: "rightActionBars"; x: 780; width: 120; height: 560 }
}
)";

// The client's one context menu for the time of a test.
struct TContextMenuControllerHolder {
    TContextMenuControllerHolder(
        QQmlEngine& engine, QQuickItem& parentItem, std::shared_ptr<input::TEventFilterManager> filters)
        : menu(std::make_shared<gamewindow::TContextMenuController>(&engine, &parentItem, std::move(filters)))
    {
        gamewindow::TContextMenuController::instance() = menu;
    }
    ~TContextMenuControllerHolder() { gamewindow::TContextMenuController::instance().reset(); }

    std::shared_ptr<gamewindow::TContextMenuController> menu;
};

class TActionBarEnvironment {
public:
    TActionBarEnvironment()
    {
        client::registerQmlComponentTypes();
        shared::registerImageProviders(&engine);
        options.currentHotkeySetName = mainSet;
        options.hotkeySets.emplace(mainSet, config::makeEmptyHotkeySet());
        clientOptions->setHotkeyOptions(options);
    }

    // The game-window document, made in the engine; empty (with the errors logged) when it fails.
    std::unique_ptr<QQuickItem> makeGameWindow()
    {
        QQmlComponent component(&engine);
        component.setData(gameWindowDocument, QUrl(QStringLiteral("qrc:/qml/ActionBarTestWindow.qml")));
        std::unique_ptr<QQuickItem> window(qobject_cast<QQuickItem*>(component.create()));
        if (!window)
            qWarning() << component.errorString();
        return window;
    }

    config::TQuarnHotkeyActionSetting& setting(uint8_t bar, int button, const QString& set = mainSet)
    {
        return options.hotkeySets[set].actionBarMappings.buttonSetting(bar, button);
    }
    // Stores the edited hotkey options; the bars re-apply their buttons.
    void store() { clientOptions->setHotkeyOptions(options); }
    // Sets a client option and lets it be announced.
    void set(config::EClientOption option, bool value)
    {
        clientOptions->setBoolOption(option, value);
        settle();
    }
    // The current hotkey set's buttons as stored in the client options.
    config::THotkeyActionBarMappings storedMappings() const
    {
        const config::THotkeyOptions stored = clientOptions->getHotkeyOptions();
        return stored.actionBarsOf(stored.currentHotkeySetName);
    }

    static inline const QString mainSet = QStringLiteral("Main");
    testsupport::TIdTranslator translator;
    testsupport::TTemporaryInstallation installation;
    game::TSpellInfoStorage spells;
    TTestPassiveAbilityInfoStorage abilities;
    config::THotkeyOptions options;
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<chat::TChatModeManager> chatModeManager = std::make_shared<chat::TChatModeManager>();
    dialogtest::TEventFilterManagerFixture filters;
    QQmlEngine engine;
    QQuickItem gameWindowItem;
};

} // namespace quarn::actionbartest
