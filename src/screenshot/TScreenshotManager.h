#pragma once
// Takes the client's screenshots: notes the wish (hotkey, game events, the backlog timer), grabs
// the window after the next swapped in-game frame and writes the PNG series of an event on a
// worker thread into the installation's screenshots directory. One per client.

#include "input/IGameAction.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <boost/circular_buffer.hpp>

#include <forward_list>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::screenshot {

class TOutstandingScreenshot;

class TScreenshotManager : public QObject {
    Q_OBJECT

public:
    static constexpr int backlogIntervalMilliseconds = 997;
    static constexpr size_t backlogCapacity = 5;

    // The map window item is the first descendant of `mapWindowSearchRoot` named "mapWindow".
    TScreenshotManager(std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock, QQuickItem* windowItem, QQuickItem* mapWindowSearchRoot);
    // Waits for the series still being written, so none is cut off.
    ~TScreenshotManager() override;

    // An empty session is allowed; every change starts a fresh backlog.
    void setGameSession(std::shared_ptr<game::IGameSession> gameSession);
    void startBacklogTimerIfEnabled();
    bool isScreenshotEventEnabled(int kind) const;
    // Runs on a worker thread: everything it needs comes in its arguments or is read through
    // thread-safe services (clock, file-system helper).
    void writeScreenshotFiles(std::vector<QImage> images, QString eventName, QString characterName);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    void onScreenshotMangerOptionsChanged();
    // Called after every swapped frame while the game window shows the game; true when a grab
    // was requested (or dropped) for a pending event.
    bool takeScreenshotIfEventIsWainting();
    void processReadyScreenshot(int id);
    void onBacklockUpdateTriggered();

private:
    void dropBacklog();
    // The player's creature name, or empty without a session or before the creature is known.
    QString currentCharacterName() const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_clock;
    QPointer<QQuickItem> m_windowItem;
    QPointer<QQuickItem> m_mapWindowItem;
    int m_pendingKind = 0;
    QSharedPointer<QQuickItemGrabResult> m_lastGrabResult;
    // Newest first; owned as Qt children.
    std::forward_list<TOutstandingScreenshot*> m_outstandingScreenshots;
    QTimer m_backlogTimer;
    boost::circular_buffer<QImage> m_backlog { backlogCapacity };
    std::shared_ptr<game::IGameSession> m_gameSession;
    QList<QFuture<void>> m_writes;
};

} // namespace quarn::screenshot
