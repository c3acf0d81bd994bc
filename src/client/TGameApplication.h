#pragma once
// The application object: builds the process-wide services, prepares logging,
// crash handling and the graphics environment, opens the client window and tears
// everything down in a fixed order. It is also where errors are shown to the player.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QTranslator;

namespace shared {
class TDownloadPool;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}
namespace quarn::config {
class TClientOptions;
class TQuarnConfig;
} // namespace quarn::config

namespace quarn::client {

class TClientWindowGeometry;
class TGameClient;
class TPreventCloseEventFilter;
class TRunningClientMarker;

class TGameApplication : public QApplication {
    Q_OBJECT
public:
    // The base directory is the parent of the executable's directory. Throws std::runtime_error
    // (or what the file-system helper throws for a missing base directory) when a service
    // cannot be set up.
    TGameApplication(int& argc, char** argv);
    // The same with another directory standing for the executable's (tests run in a temporary installation).
    TGameApplication(int& argc, char** argv, const QString& applicationDirectory);
    ~TGameApplication() override;

    // Loads the client window and shows it. Throws std::runtime_error (after a critical log line) when its QML has
    // errors, is not ready at once or does not make a window.
    void startUp();
    // Start-up, then the event loop until the client quits. Returns the loop's exit code:
    // 0 after a normal exit, the code of whatever ended the loop with an error otherwise.
    int run();

    QQuickWindow* getClientWindow() const;
    std::shared_ptr<quarn::config::TClientOptions> getClientOptions() const;
    QQmlEngine* getQmlEngine() const;
    TPreventCloseEventFilter* getCloseFilter() const;
    bool isPackageUpToDate() const;
    TGameClient* getGameClient() const;

    // The names of the resource packs registered at construction, each "<name>_resources.rcc".
    static const QStringList resourcePackNames;

public slots:
    // Logs the message as critical and shows it in a message box; while no client window is
    // visible the message waits and is shown once the window is.
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);

private slots:
    void onClientPluginReadyToClose();
    void onRequestClose();
    void onAboutToQuit();
    void startClientWindowChangedReactionTimer();
    void onDelayedCliendWindowChanged();
    void onNumberOfSidebarsChanged(size_t NewNumber);
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);

private:
    void registerResourcePacks(const QStringList& names);
    void installTranslation();
    void setUpClientWindow();
    void showPendingErrors();
    void createGameClient();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_clientWindow;
    QQuickItem* m_placeholderItem = nullptr;
    QPointer<TGameClient> m_gameClient;
    const QString m_applicationDirectory;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<quarn::config::TQuarnConfig> m_config;
    std::shared_ptr<quarn::config::TClientOptions> m_clientOptions;
    std::unique_ptr<QTranslator> m_translator;
    std::shared_ptr<::shared::TDownloadPool> m_downloadPool;
    TPreventCloseEventFilter* m_closeFilter = nullptr;
    bool m_packageIsUpToDate = false;
    QStringList m_pendingErrorMessages;
    // Saves the window geometry 50 ms after the window's last change.
    QTimer m_windowChangeTimer;
    std::unique_ptr<TClientWindowGeometry> m_windowGeometry;
    std::unique_ptr<TRunningClientMarker> m_runningClientMarker;
};

} // namespace quarn::client
