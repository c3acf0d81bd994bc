#pragma once
// The advanced configuration file config.ini: one typed getter per setting,
// each with its built-in default and, for some, a limit that is enforced by
// writing the corrected value back.

#include "sound/TSoundSettings.h"

#include <QSettings>
#include <QString>
#include <QUrl>
#include <memory>

namespace quarn::config {

class TQuarnConfig {
public:
    // On the installation's config.ini, or on the built-in copy when the installation has none.
    explicit TQuarnConfig(std::shared_ptr<QSettings> settings);
    virtual ~TQuarnConfig();

    // The spritesheet cache size used when the file sets none, for a machine with this much memory.
    static quint32 defaultSpritesheetCacheSize(quint64 totalPhysicalMemory);

    QUrl getLoginWebService() const;
    QUrl getClientWebService() const;
    QUrl getHintsUrl() const;
    QUrl getCrashReportUrl() const;
    QUrl getFpsHistoryRecipient() const;
    QUrl getTutorialProgressWebService() const;
    QUrl getBrakkonUrl() const;
    QUrl getQuarnPageUrl() const;
    QUrl getQuarnStoreGetCoinsUrl() const;
    QUrl getGetPremiumUrl() const;
    QUrl getCreateAccountUrl() const;
    QUrl getLostAccountUrl() const;
    QUrl getAccessAccountUrl() const;
    QUrl getManualUrl() const;
    QUrl getFaqUrl() const;
    QUrl getPremiumFeaturesUrl() const;
    QUrl getTwitchQuarnUrl() const;
    QUrl getYouTubeQuarnUrl() const;
    QUrl getCreateTournamentCharacterUrl() const;
    QUrl getTournamentDetailsUrl() const;
    QUrl getLimesurveyUrl() const;

    // Without the key, sized from the machine's physical memory.
    quint32 getSpritesheetCacheSize() const;
    quint32 getSpritesheetCacheSize(quint64 totalPhysicalMemory) const;
    quint32 getQsgAtlasWidth() const;
    quint32 getQsgAtlasHeight() const;
    quint32 getMaximumNumberOfEffects() const;
    qint64 getMissileFlyDelayMsec() const;
    qint64 getNumericalEffectDisplayDurationMsec() const;
    qint64 getNumericalEffectMergeDurationMsec() const;
    qint64 getTemporaryMarkDisplayDurationMsec() const;
    qint64 getMillisecondsForAmbientLightChange() const;
    QString getRenderLoopType() const;

    qint64 getSampleRateMsec() const;
    qint64 getUploadRateSec() const;

    quint32 getMaxConcurrentDownloads() const;

    quint64 getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    double getMinPercentageOfCurrentMovementBeforeSendNext() const;

    quint32 getMaxChatBacklogLength() const;
    quint32 getMaxChatInputHistoryLength() const;

    bool getShowSpeechBubbleBoundingRect() const;
    quint32 getSimulatedGameserverLag() const;
    quint32 getSimulatedGameclientLag() const;

    // The sound engine's fixed values; the file's [SOUND] group is not consulted.
    quarn::sound::TSoundSettings getSoundSettings() const;

    QUrl getUrl(const QString& key, const QUrl& defaultValue) const;

private:
    QVariant read(const QString& group, const QString& key, const QVariant& defaultValue) const;
    template <typename T> T readNumber(const QString& group, const QString& key, T defaultValue) const;
    // A value beyond the limit is written back as the limit.
    template <typename T> T readAtLeast(const QString& group, const QString& key, T defaultValue, T minimum) const;
    void write(const QString& group, const QString& key, const QVariant& value) const;

    std::shared_ptr<QSettings> m_settings;
};

} // namespace quarn::config
