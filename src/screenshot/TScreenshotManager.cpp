/*
 * Turns a noted screenshot wish into PNG files in three stages. Game actions, the backlog timer
 * and option changes set m_pendingKind, which holds one wish at a time, 0 meaning none.
 * takeScreenshotIfEventIsWainting turns the wish into a grab, and processReadyScreenshot collects
 * the picture once it exists. A backlog picture goes into the ring buffer; a picture of another
 * kind is written together with the buffered ones on a worker thread. The session, the lists and
 * the pending kind are used without a lock, so writeScreenshotFiles must stay away from them.
 */
#include "screenshot/TScreenshotManager.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "screenshot/ScreenshotTypes.h"
#include "screenshot/TOutstandingScreenshot.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TGameActionSoundTrigger.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <stdexcept>

namespace quarn::screenshot {

namespace {

    constexpr int manualScreenshotActionType = 266;
    // handleGameAction casts an action to the automatic screenshot class on the strength of this
    // number alone, so no other action class may report it.
    constexpr int automaticScreenshotActionType = 267;
    constexpr uint16_t screenshotSavedSound = 2773;

    // The character name comes from the server: it must not lead the file out of the screenshots
    // directory or make a name the file system refuses.
    QString characterNameForFileName(const QString& name)
    {
        static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
        QString safe = name;
        // Each refused character becomes one underscore, so "a/b:c" gives "a_b_c" and the length
        // stays the same.
        safe.replace(unsafe, QStringLiteral("_"));
        // Names made of dots alone pass the expression above but mean directories, hence the
        // separate test; ".." becomes "__".
        if (safe == QLatin1String(".") || safe == QLatin1String(".."))
            safe.fill(QLatin1Char('_'));
        return safe;
    }

} // namespace

TScreenshotManager::TScreenshotManager(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, std::shared_ptr<::shared::IClockService> clock,
    QQuickItem* windowItem, QQuickItem* mapWindowSearchRoot)
    : m_clientOptions(std::move(clientOptions))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
    , m_windowItem(windowItem)
    , m_mapWindowItem(mapWindowSearchRoot
              ? mapWindowSearchRoot->findChild<QQuickItem*>(QStringLiteral("mapWindow"), Qt::FindChildrenRecursively)
              : nullptr)
{
    // The files are written on a worker thread, which publishes its game actions from there.
    qRegisterMetaType<std::shared_ptr<quarn::input::IGameAction>>("std::shared_ptr<quarn::input::IGameAction>");
    m_backlogTimer.setInterval(backlogIntervalMilliseconds);
    connect(&m_backlogTimer, &QTimer::timeout, this, &TScreenshotManager::onBacklockUpdateTriggered);
    connect(m_clientOptions.get(), &config::TClientOptions::screenshotMangerOptionsChanged, this,
        &TScreenshotManager::onScreenshotMangerOptionsChanged);
}

TScreenshotManager::~TScreenshotManager()
{
    // A running write uses this object's clock, file helper and signals, so the members may not go
    // before the last write has ended.
    for (auto& write : m_writes)
        write.waitForFinished();
}

bool TScreenshotManager::isScreenshotEventEnabled(int kind) const
{
    const bool automaticScreenshots
        = m_clientOptions->getBoolOption(config::EClientOption::ScreenshotsAutoScreenshotsEnabled);
    const std::optional<config::EClientOption> option = screenshotEventOption(kind);
    // Kinds without an option of their own are enabled even when automatic screenshots are
    // switched off; the others need both the general switch and their own option.
    if (!option)
        return true;
    return automaticScreenshots && m_clientOptions->getBoolOption(*option);
}

void TScreenshotManager::handleGameAction(std::shared_ptr<quarn::input::IGameAction> action)
{
    if (!action)
        return;
    if (action->getType() == manualScreenshotActionType) {
        if (isScreenshotEventEnabled(hotkeyScreenshotKind))
            m_pendingKind = hotkeyScreenshotKind;
    } else if (action->getType() == automaticScreenshotActionType) {
        // The cast is unchecked and relies on the type number compared just above.
        const int kind = static_cast<const input::TGameActionTakeAutomaticScreenshot&>(*action).getEventId();
        // An event replaces whatever is pending; the backlog never displaces an event.
        if ((kind != backlogScreenshotKind || m_pendingKind == 0) && isScreenshotEventEnabled(kind))
            m_pendingKind = kind;
    }
}

void TScreenshotManager::onBacklockUpdateTriggered()
{
    // A tick gives way to whatever is already pending, so a backlog picture never takes the place
    // of a hotkey or event picture that still waits for its frame.
    if (m_pendingKind == 0 && isScreenshotEventEnabled(backlogScreenshotKind))
        m_pendingKind = backlogScreenshotKind;
}

void TScreenshotManager::onScreenshotMangerOptionsChanged()
{
    if (!m_clientOptions->getBoolOption(config::EClientOption::ScreenshotsUseBacklog)) {
        dropBacklog();
        return;
    }
    // With the timer already running, an option change leaves the backlog and its rhythm alone.
    // Otherwise a first backlog picture is asked for at once instead of one interval later.
    if (!m_backlogTimer.isActive()) {
        if (m_pendingKind == 0)
            m_pendingKind = backlogScreenshotKind;
        startBacklogTimerIfEnabled();
    }
}

void TScreenshotManager::startBacklogTimerIfEnabled()
{
    // The timer needs both a session and the backlog option. As either can arrive last,
    // setGameSession and the option handler both call this, and a running timer is not restarted.
    if (!m_backlogTimer.isActive() && m_gameSession
        && m_clientOptions->getBoolOption(config::EClientOption::ScreenshotsUseBacklog))
        m_backlogTimer.start();
}

void TScreenshotManager::setGameSession(std::shared_ptr<game::IGameSession> gameSession)
{
    // Must come before the new session is started on, or pictures of the previous session would
    // end up in the first series of the next one.
    dropBacklog();
    m_gameSession = std::move(gameSession);
    startBacklogTimerIfEnabled();
}

void TScreenshotManager::dropBacklog()
{
    m_backlogTimer.stop();
    m_backlog.clear();
    // Only a backlog wish is withdrawn; a pending hotkey or event picture is still taken.
    if (m_pendingKind == backlogScreenshotKind)
        m_pendingKind = 0;
}

bool TScreenshotManager::takeScreenshotIfEventIsWainting()
{
    if (m_pendingKind == 0)
        return false;
    // The item pointers are QPointers and turn null when the item is destroyed, which the null
    // test before the grab covers.
    QQuickItem* item = m_windowItem;
    // Without a map window in the game window the whole window is the best picture there is.
    if (m_clientOptions->getBoolOption(config::EClientOption::ScreenshotsOnlyGameWindow) && m_mapWindowItem)
        item = m_mapWindowItem;
    // The invalid size asks for the item's own size.
    m_lastGrabResult = item ? item->grabToImage(QSize(-1, -1)) : QSharedPointer<QQuickItemGrabResult>();
    if (m_lastGrabResult.isNull()) {
        // A grab that could not be started is given up; keeping the wish would repeat the attempt
        // after each frame.
        m_pendingKind = 0;
        return true;
    }
    auto* screenshot = new TOutstandingScreenshot(m_lastGrabResult, m_pendingKind, this);
    m_outstandingScreenshots.push_front(screenshot);
    // Connected before the direct call below: if the picture is not there yet, that call returns
    // without effect and the ready signal brings the same id back later.
    connect(screenshot, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    m_pendingKind = 0;
    processReadyScreenshot(screenshot->getId());
    return true;
}

void TScreenshotManager::processReadyScreenshot(int id)
{
    const auto found = std::find_if(m_outstandingScreenshots.begin(), m_outstandingScreenshots.end(),
        [id](const TOutstandingScreenshot* screenshot) { return screenshot->getId() == id; });
    // An id that is no longer listed has been dealt with already, so a second announcement does
    // nothing.
    if (found == m_outstandingScreenshots.end())
        return;
    TOutstandingScreenshot* screenshot = *found;
    QImage image = screenshot->getGrabResult()->image();
    // The entry stays in the list while there is no picture, waiting for its ready signal.
    if (image.isNull())
        return;
    // Keeps a ready signal that arrives after the direct call from handling the same picture
    // again.
    disconnect(screenshot, &TOutstandingScreenshot::ready, this, &TScreenshotManager::processReadyScreenshot);
    image.setText(QStringLiteral("Software"), QStringLiteral("Quarn Client"));
    image.setText(
        QStringLiteral("Creation Time"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss")));

    if (screenshot->getEventKind() == backlogScreenshotKind) {
        // The option may have been switched off between grab and picture. The buffer holds five
        // pictures and a further one pushes out the oldest, so at 997 ms apart it covers roughly
        // the last five seconds.
        if (m_clientOptions->getBoolOption(config::EClientOption::ScreenshotsUseBacklog))
            m_backlog.push_back(image);
    } else {
        // The worker gets its own list, oldest picture first and the event's picture last, so a
        // full backlog makes a series of six. QImage shares its pixels, which keeps the copies
        // cheap.
        std::vector<QImage> images(m_backlog.begin(), m_backlog.end());
        images.push_back(image);
        // Finished writes are cleared out here, so the list the destructor waits on does not grow
        // with each screenshot.
        m_writes.erase(std::remove_if(m_writes.begin(), m_writes.end(),
                           [](const QFuture<void>& write) { return write.isFinished(); }),
            m_writes.end());
        // The session and its creature belong to this thread: the name is taken here.
        m_writes.append(QtConcurrent::run(this, &TScreenshotManager::writeScreenshotFiles, std::move(images),
            screenshotEventName(screenshot->getEventKind()), currentCharacterName()));
    }

    m_outstandingScreenshots.remove_if([id](TOutstandingScreenshot* outstanding) {
        if (outstanding->getId() != id)
            return false;
        // It may be the sender of the signal that brought us here.
        outstanding->deleteLater();
        return true;
    });
}

QString TScreenshotManager::currentCharacterName() const
{
    if (!m_gameSession)
        return {};
    // The creature is held only weakly by the session's answer; the locked pointer keeps it alive
    // while the name is read.
    const std::shared_ptr<creatures::TCreature> player = m_gameSession->getPlayerCreature().lock();
    return player ? player->getName() : QString();
}

void TScreenshotManager::writeScreenshotFiles(std::vector<QImage> images, QString eventName, QString characterName)
{
    try {
        // Milliseconds in the time stamp keep series taken within the same second apart. The three
        // places are filled by a single arg call, so a "%2" inside a character name stays text
        // instead of being replaced in turn.
        const QString pattern
            = m_clock->currentDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd_hhmmsszzz"))
            + QStringLiteral("%1%2%3.png");
        const QString characterPart
            = characterName.isEmpty() ? QString() : QStringLiteral("_") + characterNameForFileName(characterName);
        const QString eventPart = QStringLiteral("_") + eventName;
        // A lone picture gets no number. In a series of three the names end in _1, _2 and _3, with
        // _3 being the event itself.
        if (images.size() == 1) {
            m_fileSystemHelper->writeScreenshot(pattern.arg(characterPart, eventPart, QString()), images.front());
        } else {
            for (size_t i = 0; i < images.size(); ++i) {
                const QString number = QStringLiteral("_") + QString::number(i + 1);
                m_fileSystemHelper->writeScreenshot(pattern.arg(characterPart, eventPart, number), images[i]);
            }
        }
        // Reached only when no write has thrown, so the message and the sound are published once
        // per complete series.
        const QString directory = QDir::toNativeSeparators(m_fileSystemHelper->getScreenshotsDirectory().path());
        emit publishGameAction(input::makeAddTextMessageAction(157,
            qtTrId("screenshot_saved").arg(eventName, directory),
            chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS)));
        sound::TNumericSound sound;
        sound.numericSoundEffectId = screenshotSavedSound;
        emit publishGameAction(std::make_shared<sound::TGameActionSoundTrigger>(sound::TSoundTriggerData(sound)));
    } catch (const std::exception& error) {
        // An exception ends the series at the picture that failed; it is reported to the player
        // here instead of staying unnoticed in the future.
        const QString text = QStringLiteral("Error while writing screenshot. %1").arg(QString::fromUtf8(error.what()));
        qCritical().noquote() << text;
        emit publishGameAction(input::makeErrorTextMessageAction(text));
    }
}

} // namespace quarn::screenshot
