#pragma once
// Feeds the start screen of the game window with what it shows besides the login mask: the hint, the live figures
// (players online, streams and viewers), the boosted creature and boss, the preview of today's and the next events
// with their tooltips, the anthem's switch, and turns its logos' and links' presses into game actions. It follows
// the window's faces: each showing of the start screen refreshes the hint and the figures.

#include "config/EClientOption.h"
#include "input/IGameAction.h"
#include "news/TEventInformation.h"
#include "shared/THint.h"

#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TDownloadPool;
} // namespace shared

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class TBoostedCreatureRequestUploader;
class TLiveInformationRequestUploader;
} // namespace quarn::game

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::gamewindow {

class TGameWindowController;

class TStartScreenController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ getDragonLogoSource NOTIFY tournamentIsHappeningChanged)
    Q_PROPERTY(QString hintAreaTitle READ getHintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ getHintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(int onlinePlayerCount READ getOnlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ getTwitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ getTwitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ getYouTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ getYouTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int boostedCreatureRace READ getBoostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ getBoostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ getBoostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ getBoostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(bool anthemMuted READ isAnthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ isMusicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ getEventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ getEventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ getNewEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ getEventsScheduleCurrentSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ getEventsScheduleUpcomingSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ getEventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingTooltip READ getEventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)

public:
    // The hints document is fetched at most this often while the start screen is shown again and again.
    static constexpr uint32_t hintDownloadIntervalSeconds = 3600;

    // The web-service address, the file-system helper (for their cache files) and the clock serve the start
    // screen's web requests; without a file-system helper there are none. Starts as shown: the hint and the figures
    // are fetched at once.
    TStartScreenController(std::shared_ptr<config::TClientOptions> clientOptions, const QUrl& hintsUrl,
        const QUrl& clientWebServiceUrl, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);
    ~TStartScreenController() override;

    // Becomes the window's start screen and follows its faces from now on.
    void followWindow(TGameWindowController& window);

    QString getDragonLogoSource() const;
    QString getHintAreaTitle() const { return m_hintTitle; }
    QString getHintAreaRichText() const { return m_hintRichText; }
    int getOnlinePlayerCount() const;
    int getTwitchStreamCount() const;
    int getTwitchViewerCount() const;
    int getYouTubeStreamCount() const;
    int getYouTubeViewerCount() const;
    int getBoostedCreatureRace() const;
    int getBoostedBossRace() const;
    QString getBoostedCreatureName() const;
    QString getBoostedBossName() const;
    // Null without a file-system helper, which their cache files need.
    game::TLiveInformationRequestUploader* getLiveInformationRequest() const { return m_liveInformationRequest.get(); }
    game::TBoostedCreatureRequestUploader* getBoostedCreatureRequest() const { return m_boostedCreatureRequest.get(); }
    bool isAnthemMuted() const;
    bool isMusicMuted() const;
    const QList<QObject*>& getEventsScheduleCurrent() const { return m_currentEvents; }
    const QList<QObject*>& getEventsScheduleUpcoming() const { return m_upcomingEvents; }
    bool getNewEventToday() const { return m_newEventToday; }
    QString getEventsScheduleCurrentSeasonalTooltip() const { return m_currentSeasonalTooltip; }
    QString getEventsScheduleUpcomingSeasonalTooltip() const { return m_upcomingSeasonalTooltip; }
    QString getEventsScheduleCurrentTooltip() const { return m_currentTooltip; }
    QString getEventsScheduleUpcomingTooltip() const { return m_upcomingTooltip; }
    bool isTournamentHappening() const { return m_tournamentIsHappening; }

    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void brakkonLogoPressed();
    Q_INVOKABLE void quarnLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void requestOpenCalendar();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void liveInformationChanged();
    void anthemEnabledChanged();
    void eventScheduleChanged();
    void boostedCreatureRaceChanged();
    void tournamentIsHappeningChanged();

public slots:
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onOptionChanged(quarn::config::EClientOption ClientOption);
    // Rebuilds the preview of today's and the next events from a schedule.
    void onEventScheduleUpdated(quarn::news::EventList EventList);
    // Rebuilds the preview once when the event day turns at 10:00 Europe/Berlin.
    void onEventsSchedulePreviewUpdateTimerTimeout();
    // The boosted creature's and boss's pictures and names come from the race tables, which arrive with the assets:
    // the day's kept answer is known before them, so they are shown again once the assets are in.
    void onAssetsLoaded();

private slots:
    void onStartScreenShown();
    void onGameScreenShown();

private:
    void publish(std::shared_ptr<input::IGameAction> pGameAction);
    void publishSimple(int32_t type);
    void setHintAreaTitle(const QString& title);
    void setHintAreaRichText(const QString& richText);
    uint32_t currentSeconds() const;
    void clearEventPreview();

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    QString m_hintTitle;
    QString m_hintRichText;
    QUrl m_hintsUrl;
    std::unique_ptr<::shared::TDownloadPool> m_hintDownloadPool;
    std::vector<::shared::THint> m_hintCache;
    uint32_t m_lastHintDownload = 0;
    std::shared_ptr<game::TLiveInformationRequestUploader> m_liveInformationRequest;
    std::shared_ptr<game::TBoostedCreatureRequestUploader> m_boostedCreatureRequest;
    std::shared_ptr<::shared::IClockService> m_clock;
    news::EventList m_eventList;
    QList<QObject*> m_currentEvents;
    QList<QObject*> m_upcomingEvents;
    bool m_newEventToday = false;
    QString m_currentSeasonalTooltip;
    QString m_upcomingSeasonalTooltip;
    QString m_currentTooltip;
    QString m_upcomingTooltip;
    QTimer m_previewTimer;
    bool m_previousTickBeforeCutOff = true;
    bool m_tournamentIsHappening = false;
};

} // namespace quarn::gamewindow
