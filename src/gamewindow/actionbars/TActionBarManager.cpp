#include "gamewindow/actionbars/TActionBarManager.h"

#include "gamewindow/actionbars/TActionBarController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "input/TGameActionToggleActionBar.h"
#include "input/TGameActionToggleActionBars.h"

#include <QQuickItem>

#include <boost/assign/list_of.hpp>

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

constexpr int toggleActionBarType = 232;
constexpr int toggleActionBarsType = 233;
constexpr int buttonsPerBar = 50;

using config::EClientOption;

constexpr int optionId(EClientOption option)
{
    return static_cast<int>(option);
}

using TBarRelation = TActionBarManager::TActionBarOptionMap::value_type;
using TPositionRelation = TActionBarManager::TPositionOptionMap::value_type;

QQuickItem* findActionBarGrid(QObject* containerItem)
{
    auto* item = qobject_cast<QQuickItem*>(containerItem);
    if (!item)
        return nullptr;
    return item->findChild<QQuickItem*>(QStringLiteral("actionBarContainer"));
}

} // namespace

const TActionBarManager::TActionBarOptionMap& TActionBarManager::actionBarOptionsOfPosition(int position)
{
    static const TActionBarOptionMap bottom
        = boost::assign::list_of<TBarRelation>(optionId(EClientOption::ActionBarShowBottom1), 1)(
            optionId(EClientOption::ActionBarShowBottom2), 2)(optionId(EClientOption::ActionBarShowBottom3), 3);
    static const TActionBarOptionMap left
        = boost::assign::list_of<TBarRelation>(optionId(EClientOption::ActionBarShowLeft1), 4)(
            optionId(EClientOption::ActionBarShowLeft2), 5)(optionId(EClientOption::ActionBarShowLeft3), 6);
    static const TActionBarOptionMap right
        = boost::assign::list_of<TBarRelation>(optionId(EClientOption::ActionBarShowRight1), 7)(
            optionId(EClientOption::ActionBarShowRight2), 8)(optionId(EClientOption::ActionBarShowRight3), 9);
    switch (position) {
    case Bottom:
        return bottom;
    case Left:
        return left;
    case Right:
        return right;
    default:
        throw std::out_of_range("bimap<>: invalid key");
    }
}

const TActionBarManager::TPositionOptionMap& TActionBarManager::actionBarsShowOptionByPosition()
{
    static const TPositionOptionMap map
        = boost::assign::list_of<TPositionRelation>(optionId(EClientOption::ActionBarsShowBottom), Bottom)(
            optionId(EClientOption::ActionBarsShowLeft), Left)(optionId(EClientOption::ActionBarsShowRight), Right);
    return map;
}

const TActionBarManager::TPositionOptionMap& TActionBarManager::actionBarsLockedOptionByPosition()
{
    static const TPositionOptionMap map
        = boost::assign::list_of<TPositionRelation>(optionId(EClientOption::ActionBarBottomLocked), Bottom)(
            optionId(EClientOption::ActionBarLeftLocked), Left)(optionId(EClientOption::ActionBarRightLocked), Right);
    return map;
}

uint8_t TActionBarManager::actionBarIdForOption(int optionId)
{
    for (int position : { Bottom, Left, Right }) {
        const TActionBarOptionMap& map = actionBarOptionsOfPosition(position);
        const auto found = map.left.find(optionId);
        if (found != map.left.end())
            return found->second;
    }
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

bool TActionBarManager::actionBarMapContainsBar(const TActionBarOptionMap& map, uint8_t barId)
{
    return map.right.find(barId) != map.right.end();
}

TActionBarManager::TActionBarManager(QObject* containerItem, QQmlEngine* engine, QQuickItem* gameWindowQuickItem,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<chat::TChatModeManager> chatModeManager,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, game::TSpellInfoStorage* spellInfoStorage,
    game::TPassiveAbilityInfoStorage* passiveAbilityInfoStorage, int position)
    : m_containerItem(containerItem)
    , m_qmlEngine(engine)
    , m_gameWindowQuickItem(gameWindowQuickItem)
    , m_clientOptions(std::move(clientOptions))
    , m_chatModeManager(std::move(chatModeManager))
    , m_eventFilterManager(std::move(eventFilterManager))
    , m_spellInfoStorage(spellInfoStorage)
    , m_passiveAbilityInfoStorage(passiveAbilityInfoStorage)
    , m_position(position)
    , m_vertical(position == Left || position == Right)
{
    if (position != Bottom && position != Left && position != Right)
        throw std::invalid_argument("Position is not a valid action bar position");
    m_barOptions = &actionBarOptionsOfPosition(position);
    if (m_clientOptions) {
        m_connectionManager.addConnection(connect(m_clientOptions.get(),
            &config::TClientOptions::actionBarsOptionsChanged, this, &TActionBarManager::lockedChanged));
        m_connectionManager.addConnection(connect(m_clientOptions.get(),
            &config::TClientOptions::actionBarsOptionsChanged, this, &TActionBarManager::onActionBarsOptionsChanged));
    }
    if (m_containerItem)
        m_containerItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

TActionBarManager::~TActionBarManager()
{
    if (m_containerItem)
        m_containerItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_connectionManager.disconnectAll();
    m_actionBars.clear();
}

bool TActionBarManager::locked() const
{
    if (!m_clientOptions)
        return false;
    const int option = actionBarsLockedOptionByPosition().right.at(m_position);
    return m_clientOptions->getBoolOption(static_cast<EClientOption>(option));
}

void TActionBarManager::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    m_gameSession = std::move(gameSession);
    for (const auto& bar : m_actionBars)
        bar->setGameSession(m_gameSession);
}

void TActionBarManager::updateWithTimestamp(qint64 now)
{
    for (const auto& bar : m_actionBars)
        bar->updateWithTimestamp(now);
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    onActionBarsOptionsChanged();
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    if (!m_clientOptions)
        return;
    const int showAllOption = actionBarsShowOptionByPosition().right.at(m_position);
    const bool areaShown = m_clientOptions->getBoolOption(static_cast<EClientOption>(showAllOption));
    for (const auto& [showOption, barId] : m_barOptions->left) {
        if (areaShown && m_clientOptions->getBoolOption(static_cast<EClientOption>(showOption))) {
            createActionBar(barId);
            continue;
        }
        const auto bar = std::find_if(m_actionBars.begin(), m_actionBars.end(),
            [barId = barId](const auto& candidate) { return candidate->actionBarId() == barId; });
        if (bar == m_actionBars.end())
            continue;
        disconnect(bar->get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
        m_actionBars.erase(bar);
        emit numberOfActionBarsChanged();
    }
}

void TActionBarManager::createActionBar(uint8_t barId)
{
    if (!actionBarMapContainsBar(*m_barOptions, barId))
        return;
    const bool exists = std::any_of(
        m_actionBars.begin(), m_actionBars.end(), [barId](const auto& bar) { return bar->actionBarId() == barId; });
    if (exists)
        return;
    QQuickItem* grid = findActionBarGrid(m_containerItem);
    if (!grid)
        return;
    const int lockedOption = actionBarsLockedOptionByPosition().right.at(m_position);
    auto bar = std::make_shared<TActionBarController>(barId, m_vertical, lockedOption, m_clientOptions,
        m_chatModeManager, m_eventFilterManager, m_spellInfoStorage, m_passiveAbilityInfoStorage, buttonsPerBar,
        m_qmlEngine, grid, m_gameWindowQuickItem);
    connect(bar.get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_actionBars.push_back(bar);
    bar->setFirstVisibleButtonIdCanBeSaved(m_firstVisibleButtonIdCanBeSaved);
    bar->setGameSession(m_gameSession);
    emit numberOfActionBarsChanged();
}

void TActionBarManager::toggleOption(int optionId)
{
    if (!m_clientOptions)
        return;
    const auto option = static_cast<EClientOption>(optionId);
    m_clientOptions->setBoolOption(option, !m_clientOptions->getBoolOption(option));
}

void TActionBarManager::onLockButtonClicked()
{
    toggleOption(actionBarsLockedOptionByPosition().right.at(m_position));
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_firstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto& bar : m_actionBars)
        bar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
}

void TActionBarManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == toggleActionBarType) {
        const auto toggle = std::dynamic_pointer_cast<input::TGameActionToggleActionBar>(pGameAction);
        const int barId = toggle ? toggle->getActionBarId() : 0;
        if (toggle && barId >= 0 && barId <= 255 && actionBarMapContainsBar(*m_barOptions, uint8_t(barId))) {
            const auto showOption = m_barOptions->right.find(static_cast<uint8_t>(barId));
            toggleOption(showOption->second);
        }
    } else if (pGameAction->getType() == toggleActionBarsType) {
        const auto toggle = std::dynamic_pointer_cast<input::TGameActionToggleActionBars>(pGameAction);
        if (toggle && toggle->getPosition() == m_position)
            toggleOption(actionBarsShowOptionByPosition().right.at(m_position));
    }
    // The bars may be dropped by the toggle above; each gets the action once.
    const std::vector<std::shared_ptr<TActionBarController>> bars = m_actionBars;
    for (const auto& bar : bars)
        bar->handleGameAction(pGameAction);
}

} // namespace quarn::gamewindow
