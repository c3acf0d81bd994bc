#include "config/TClientOptionsModeSwitcher.h"

#include "config/EClientOption.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"

#include <algorithm>

namespace quarn::config {

namespace {

// The tutorial's map window height is meant for a window this high.
constexpr int tutorialWindowHeight = 600;

} // namespace

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(
    std::shared_ptr<TClientOptions> clientOptions, QQuickItem* dialogPlaceholder, QObject* parent)
    : QObject(parent)
    , m_clientOptions(std::move(clientOptions))
    , m_dialogPlaceholder(dialogPlaceholder)
{
}

void TClientOptionsModeSwitcher::connectToCharacterConfiguration(
    std::shared_ptr<TCharacterConfigurationManager> pCharacterConfiguration)
{
    m_characterConfiguration = std::move(pCharacterConfiguration);
}

void TClientOptionsModeSwitcher::switchClientOptionsMode(int requestedMode)
{
    const int currentMode = m_clientOptions->getTemporaryMode();
    if (currentMode == playerOptionsMode && requestedMode == tutorialOptionsMode)
        enterTutorialOptions();
    else if (currentMode == tutorialOptionsMode && requestedMode == playerOptionsMode)
        leaveTutorialOptions();
}

void TClientOptionsModeSwitcher::enterTutorialOptions()
{
    // The player's options reach the file while they are still in the store.
    m_clientOptions->saveToJsonFile();
    m_clientOptions->loadTutorialOptions();
    m_clientOptions->setDefaultControlScheme();
    m_clientOptions->setTemporaryMode(tutorialOptionsMode);
    const int windowHeight = m_dialogPlaceholder ? std::max(0, int(m_dialogPlaceholder->height())) : 0;
    const int mapWindowHeight = m_clientOptions->getIntOption(EClientOption::MapWindowHeight);
    m_clientOptions->setIntOption(EClientOption::MapWindowHeight,
        std::max(windowHeight, tutorialWindowHeight) - tutorialWindowHeight + mapWindowHeight);
    m_clientOptions->emitOptionChangedForAllOptions();
    setControlButtonsVisible(false);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::leaveTutorialOptions()
{
    // The player's file brings back the player's own control scheme too.
    m_clientOptions->loadFromJsonFile();
    m_clientOptions->setTemporaryMode(playerOptionsMode);
    m_clientOptions->emitOptionChangedForAllOptions();
    setControlButtonsVisible(true);
    emit configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::setControlButtonsVisible(bool visible)
{
    if (!m_characterConfiguration)
        return;
    const auto sidebarOptions
        = std::dynamic_pointer_cast<TSidebarOptions>(m_characterConfiguration->getSidebarOptions());
    if (!sidebarOptions)
        return;
    TSidebarPanelSettings settings = sidebarOptions->sidebarPanelsOptions();
    settings.controlButtonsVisible = visible;
    sidebarOptions->setSidebarPanelsOptions(settings);
}

} // namespace quarn::config
