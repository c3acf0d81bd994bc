#pragma once
// One of the game window's three action-bar areas (below the map, left, right): which of its
// three bars exist follows the client options; it makes and drops their controllers, passes
// their game actions on, toggles bars and areas, and keeps the area's lock.

#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QPointer>

#include <boost/bimap.hpp>
#include <boost/bimap/set_of.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::chat {
class TChatModeManager;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
} // namespace quarn::game
namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TActionBarController;

enum EActionBarPosition { Bottom = 0, Left = 1, Right = 2 };

class TActionBarManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint actionBarCount READ actionBarCount NOTIFY numberOfActionBarsChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)

public:
    // Show option id to bar id, in ascending order of both.
    using TActionBarOptionMap = boost::bimap<boost::bimaps::set_of<int>, boost::bimaps::set_of<uint8_t>>;
    // Option id to area position.
    using TPositionOptionMap = boost::bimap<boost::bimaps::set_of<int>, boost::bimaps::set_of<int>>;

    // Throws std::out_of_range for a position other than 0, 1, 2.
    static const TActionBarOptionMap& actionBarOptionsOfPosition(int position);
    static const TPositionOptionMap& actionBarsShowOptionByPosition();
    static const TPositionOptionMap& actionBarsLockedOptionByPosition();
    // The bar a show option shows; throws std::invalid_argument for any other option.
    static uint8_t actionBarIdForOption(int optionId);
    static bool actionBarMapContainsBar(const TActionBarOptionMap& map, uint8_t barId);

    // The storages are not owned and must outlive the manager. Throws std::invalid_argument
    // for a position that is no area.
    TActionBarManager(QObject* containerItem, QQmlEngine* engine, QQuickItem* gameWindowQuickItem,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, game::TSpellInfoStorage* spellInfoStorage,
        game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, int position);
    ~TActionBarManager() override;

    uint actionBarCount() const { return static_cast<uint>(m_actionBars.size()); }
    bool locked() const;
    const std::vector<std::shared_ptr<TActionBarController>>& actionBars() const { return m_actionBars; }

    // May be empty; reaches the bars made later too.
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);
    void updateWithTimestamp(qint64 now);

public slots:
    void restoreLastAktionBarConfiguration();
    void onActionBarsOptionsChanged();
    void onLockButtonClicked();
    void setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void numberOfActionBarsChanged();
    void lockedChanged();

private:
    void createActionBar(uint8_t barId);
    void toggleOption(int optionId);

    ::shared::TQtConnectionManager m_connectionManager;
    // Owned by the game window, which may go first.
    QPointer<QObject> m_containerItem;
    QQmlEngine* m_qmlEngine;
    QQuickItem* m_gameWindowQuickItem;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    game::TSpellInfoStorage* m_spellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_passiveAbilityInfoStorage;
    int m_position;
    bool m_vertical;
    const TActionBarOptionMap* m_barOptions = nullptr;
    bool m_firstVisibleButtonIdCanBeSaved = true;
    std::vector<std::shared_ptr<TActionBarController>> m_actionBars;
    std::shared_ptr<game::IGameSession> m_gameSession;
};

} // namespace quarn::gamewindow
