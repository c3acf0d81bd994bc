#pragma once
// Swaps the options store between the player's own options and the tutorial's
// options while the tutorial runs, so that the player's options survive it untouched.

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace quarn::config {

class TClientOptions;
class TCharacterConfigurationManager;

class TClientOptionsModeSwitcher : public QObject {
    Q_OBJECT

public:
    static constexpr int playerOptionsMode = 0;
    static constexpr int tutorialOptionsMode = 1;

    // The dialog placeholder's height sizes the map window in the tutorial.
    TClientOptionsModeSwitcher(
        std::shared_ptr<TClientOptions> clientOptions, QQuickItem* dialogPlaceholder, QObject* parent = nullptr);

signals:
    void configureSidebarFromClientOptions();

public slots:
    // The game session's character configuration, whose sidebar options hide the control
    // buttons in the tutorial. The session itself lives above this module, so the game client
    // hands over its manager.
    void connectToCharacterConfiguration(std::shared_ptr<TCharacterConfigurationManager> pCharacterConfiguration);
    // Runs the switch that the switch-client-options game action requests (0 the player's
    // options, 1 the tutorial's); any other request does nothing.
    void switchClientOptionsMode(int requestedMode);

private:
    void enterTutorialOptions();
    void leaveTutorialOptions();
    void setControlButtonsVisible(bool visible);

    std::shared_ptr<TClientOptions> m_clientOptions;
    QPointer<QQuickItem> m_dialogPlaceholder;
    std::shared_ptr<TCharacterConfigurationManager> m_characterConfiguration;
};

} // namespace quarn::config
