/*
 * Checks that switching to the tutorial's client options and back leaves the player's own options
 * as they were. The switcher works on shared TClientOptions and reads the window height from a
 * QQuickItem. The tests switch modes and then look at option values, the saved file and the signal
 * that asks for the sidebar to be configured.
 */
#include "config/TClientOptionsModeSwitcher.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

class ClientOptionsModeSwitcher : public ::testing::Test {
protected:
    ClientOptionsModeSwitcher()
        : m_fileSystem(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(m_installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()))
        , m_options(std::make_shared<TClientOptions>(m_fileSystem))
    {
        // 900 is 300 above the 600 pixels from which the map window starts to grow, so 416 becomes
        // 716.
        m_placeholder.setHeight(900);
    }

    QByteArray playerFile() const { return m_installation.readFile("conf/clientoptions.json"); }

    quarn::testsupport::TTemporaryInstallation m_installation;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystem;
    std::shared_ptr<TClientOptions> m_options;
    QQuickItem m_placeholder;
};

TEST_F(ClientOptionsModeSwitcher, TheTutorialLeavesThePlayersOptionsAndControlSchemeAlone)
{
    TClientOptionsModeSwitcher switcher(m_options, &m_placeholder);
    QSignalSpy sidebar(&switcher, &TClientOptionsModeSwitcher::configureSidebarFromClientOptions);
    m_options->setControlScheme(EControlScheme::Classic);
    const int tutorialMapWindowHeight = 416; // set by the tutorial's options document

    switcher.switchClientOptionsMode(1);
    // Entering the tutorial saves the player's options first. This copy is compared later, after a
    // save attempted in tutorial mode.
    const QByteArray savedOnEntering = playerFile();
    EXPECT_FALSE(savedOnEntering.isEmpty());
    EXPECT_EQ(m_options->getTemporaryMode(), 1);
    // The tutorial's map window grows by what the window is taller than 600 pixels.
    EXPECT_EQ(m_options->getIntOption(EClientOption::MapWindowHeight), tutorialMapWindowHeight + 300);
    EXPECT_EQ(m_options->getControlScheme(), EControlScheme::LeftSmartClick);

    // A second request changes nothing, and nothing is saved while the tutorial runs.
    switcher.switchClientOptionsMode(1);
    EXPECT_EQ(m_options->getIntOption(EClientOption::MapWindowHeight), tutorialMapWindowHeight + 300);
    m_options->saveToJsonFile();
    EXPECT_EQ(playerFile(), savedOnEntering);
    EXPECT_EQ(sidebar.count(), 1);

    switcher.switchClientOptionsMode(0);
    EXPECT_EQ(m_options->getTemporaryMode(), 0);
    EXPECT_EQ(m_options->getControlScheme(), EControlScheme::Classic);
    // One signal for entering and one for leaving; the repeated request added none.
    EXPECT_EQ(sidebar.count(), 2);

    // Mode 0 is already active, and 2 and -1 are not modes, so none of them causes a switch.
    for (int request : { 0, 2, -1 })
        switcher.switchClientOptionsMode(request);
    EXPECT_EQ(sidebar.count(), 2);
}

TEST_F(ClientOptionsModeSwitcher, ALowWindowKeepsTheTutorialsMapWindowHeight)
{
    m_placeholder.setHeight(500);
    TClientOptionsModeSwitcher switcher(m_options, &m_placeholder);
    switcher.switchClientOptionsMode(1);
    // 500 - 600 would be -100, but the height is only ever raised, so 416 stays and does not
    // become 316.
    EXPECT_EQ(m_options->getIntOption(EClientOption::MapWindowHeight), 416);
}

} // namespace
