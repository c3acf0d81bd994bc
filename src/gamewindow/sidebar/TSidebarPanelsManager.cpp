/*
 * Builds the sidebar panels from the rows it is given, adds its own button bar and premium panel,
 * and passes the session, the storages and the game actions on to them. The constructor makes and
 * places the panels; the setters hand over the rest as it arrives. Actions run both ways: those of
 * the panels leave through publishGameAction, those from outside come in through handleGameAction.
 * The panel order runs between the sidebar manager and the character's options:
 * reorderPanelsFromOptions applies the stored order, and saveCurrentOpenPanels writes back the one
 * on screen.
 */
#include "gamewindow/sidebar/TSidebarPanelsManager.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "qmlcomponents/QmlComponentCreation.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <set>
#include <utility>

namespace quarn::gamewindow {

namespace {

const QUrl buttonBarQml(QStringLiteral("qrc:/qml/ButtonBarPanel.qml"));
const QUrl premiumPanelQml(QStringLiteral("qrc:/qml/PremiumPanel.qml"));

} // namespace

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> sidebarManager,
    std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, QQuickItem* dialogParentItem,
    TSidebarPanelKinds panelKinds, TButtonBarButtonKinds buttonKinds)
    : m_clientOptions(std::move(clientOptions))
    , m_sidebarManager(std::move(sidebarManager))
    , m_panelKinds(std::move(panelKinds))
{
    const TSidebarPanelInputs inputs { m_clientOptions, std::move(mouseMapper), this,
        [this](const std::shared_ptr<input::IGameAction>& action) { emit publishGameAction(action); } };
    for (const TSidebarPanelKind& kind : m_panelKinds) {
        // A row without a create function builds no panel. Its order number still keeps a place in
        // the stored order, and panel() answers null for it.
        if (!kind.create)
            continue;
        std::unique_ptr<TSidebarPanelControllerBase> panel = kind.create(inputs);
        // When the document cannot be created, the exception leaves the constructor. The
        // destructor body does not run then, and the members alone release the panels built so
        // far.
        panel->attachQuickItem(
            qmlcomponents::createQmlComponentItem(QUrl(QString::fromLatin1(kind.qmlFile)), engine, nullptr, nullptr));
        // The number has to be 0, 1 or 2 and unique among the rows: panel() answers 3 with the
        // button bar, the loops stop before orderNumberCount, and a second row with the same
        // number would replace the first one's panel.
        m_otherPanels[kind.orderNumber] = std::move(panel);
    }

    m_buttonBar
        = std::make_unique<TButtonBarController>(engine, dialogParentItem, m_clientOptions, std::move(buttonKinds));
    m_buttonBar->attachQuickItem(qmlcomponents::createQmlComponentItem(buttonBarQml, engine, nullptr, nullptr));
    connect(
        m_buttonBar.get(), &TButtonBarController::publishGameAction, this, &TSidebarPanelsManager::publishGameAction);

    m_premiumPanel = std::make_unique<TPremiumPanelController>(m_clientOptions);
    m_premiumPanel->attachQuickItem(qmlcomponents::createQmlComponentItem(premiumPanelQml, engine, nullptr, nullptr));
    connect(m_premiumPanel.get(), &TPremiumPanelController::publishGameAction, this,
        &TSidebarPanelsManager::publishGameAction);
    connect(m_premiumPanel.get(), &TPremiumPanelController::isVisibleChanged, this,
        &TSidebarPanelsManager::premiumPanelIsVisibleChanged);

    // Without a sidebar manager the panels exist and receive session and actions, but they stand
    // in no column and no order is saved.
    if (!m_sidebarManager)
        return;
    // Connected before the panels are added, yet adding them saves nothing: m_sidebarOptions is
    // still empty, and saveCurrentOpenPanels returns at once without it.
    connect(m_sidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
        &TSidebarPanelsManager::saveCurrentOpenPanels);
    for (int number = 0; number < orderNumberCount; ++number)
        if (TSidebarPanelControllerBase* existing = panel(number))
            m_sidebarManager->addPanel(existing);
    m_sidebarManager->addPanel(m_premiumPanel.get());
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    m_sessionConnections.disconnectAll();
    // In the reverse order of their making.
    m_premiumPanel.reset();
    m_buttonBar.reset();
    // The map is sorted by order number, so this deletes from the highest number down to the
    // lowest.
    while (!m_otherPanels.empty())
        m_otherPanels.erase(std::prev(m_otherPanels.end()));
}

TSidebarPanelControllerBase* TSidebarPanelsManager::panel(int orderNumber) const
{
    // The button bar has its own member and is not in m_otherPanels, but it takes part in the
    // ordering like the panels that are.
    if (orderNumber == buttonBarOrderNumber)
        return m_buttonBar.get();
    const auto found = m_otherPanels.find(orderNumber);
    return found == m_otherPanels.end() ? nullptr : found->second.get();
}

void TSidebarPanelsManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old options are let go before the new session is taken, so a change of order in between
    // cannot be written into the previous character's options.
    m_sessionConnections.disconnectAll();
    m_sidebarOptions.reset();
    m_gameSession = std::move(pGameSession);
    if (m_gameSession) {
        m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
        if (m_sidebarOptions)
            m_sessionConnections.addConnection(
                connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsManagerOptionsChanged, this,
                    &TSidebarPanelsManager::reorderPanelsFromOptions));
        // Applied directly as well, because the options may already hold their values and then
        // announce no change.
        reorderPanelsFromOptions();
    }
    // Runs for an ended session too, so that the panels get the null pointer and can let go of the
    // old session.
    for (const TSidebarPanelKind& kind : m_panelKinds)
        if (kind.setGameSession)
            if (TSidebarPanelControllerBase* existing = panel(kind.orderNumber))
                kind.setGameSession(*existing, m_gameSession);
    m_premiumPanel->setGameSession(m_gameSession);
    m_buttonBar->connectToGameSession(m_gameSession);
}

void TSidebarPanelsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumPanel->setPremiumTimeStorage(premiumTimeStorage);
    m_buttonBar->connectToPremiumTimeStorage(std::move(premiumTimeStorage));
}

void TSidebarPanelsManager::setWidgetsManager(const TSidebarWidgetsManager& widgetsManager)
{
    // The button bar is the receiver, so Qt ends these connections when the bar is deleted. Only
    // later changes are reported, so this has to be called before the first widget opens.
    connect(&widgetsManager, &TSidebarWidgetsManager::widgetHidden, m_buttonBar.get(),
        &TButtonBarController::onWidgetHidden);
    connect(&widgetsManager, &TSidebarWidgetsManager::widgetVisible, m_buttonBar.get(),
        &TButtonBarController::onWidgetVisible);
}

void TSidebarPanelsManager::setMinimapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage)
{
    const TSidebarMinimapStorages storages { tileStorage, markerStorage, staticDataStorage };
    for (const TSidebarPanelKind& kind : m_panelKinds)
        if (kind.takeMinimapStorages)
            if (TSidebarPanelControllerBase* existing = panel(kind.orderNumber))
                kind.takeMinimapStorages(*existing, storages);
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    for (const TSidebarPanelKind& kind : m_panelKinds)
        if (kind.handleGameAction)
            if (TSidebarPanelControllerBase* existing = panel(kind.orderNumber))
                kind.handleGameAction(*existing, pGameAction);
    m_premiumPanel->handleGameAction(pGameAction);
    m_buttonBar->handleGameAction(pGameAction);
}

std::vector<int> TSidebarPanelsManager::repairedStoredOrder() const
{
    // Missing numbers are appended first and the filter runs afterwards. A stored 2, 7, 2, 0 grows
    // to 2, 7, 2, 0, 1, 3; the filter drops the 7 as out of range and the second 2 as seen, which
    // leaves 2, 0, 1, 3. An empty list becomes 0, 1, 2, 3.
    std::vector<int> stored = m_sidebarOptions->sidebarPanelsManagerOptions();
    for (int number = 0; number < orderNumberCount; ++number)
        if (std::find(stored.begin(), stored.end(), number) == stored.end())
            stored.push_back(number);
    std::vector<int> order;
    std::set<int> seen;
    for (const int number : stored)
        if (number >= 0 && number < orderNumberCount && seen.insert(number).second)
            order.push_back(number);
    return order;
}

void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_sidebarOptions || !m_sidebarManager)
        return;
    // The order of these calls makes the order on screen, which is why the premium panel follows
    // after the loop.
    for (const int number : repairedStoredOrder())
        if (TSidebarPanelControllerBase* existing = panel(number))
            m_sidebarManager->reassignPanelIdentifier(existing);
    m_sidebarManager->reassignPanelIdentifier(m_premiumPanel.get());
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_sidebarOptions)
        return;
    // The built panels take the places of the stored order in the order of their numbers on screen; a panel that
    // is not built keeps its stored place, so that its order survives until it is.
    std::vector<int> order = repairedStoredOrder();
    // Pairs of the number on screen and the order number, for the built panels only. With the
    // stored order 2, 0, 1, 3, panel 1 not built, and panels 0, 2, 3 on screen as 4, 5, 6, sorting
    // gives 0, 2, 3. These fill the first, second and fourth place, so 0, 2, 1, 3 is saved.
    std::vector<std::pair<int, int>> shown;
    for (const int number : order)
        if (const TSidebarPanelControllerBase* existing = panel(number))
            shown.emplace_back(existing->identifier(), number);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto next = shown.begin();
    // Both loops ask panel() about the same numbers, so there are exactly as many places to fill
    // as entries in shown, and next cannot run past the end.
    for (int& number : order)
        if (panel(number))
            number = (next++)->second;
    m_sidebarOptions->setSidebarPanelsManagerOptions(order);
}

} // namespace quarn::gamewindow
