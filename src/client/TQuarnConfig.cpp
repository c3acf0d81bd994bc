/*
 * Reads typed settings out of a shared QSettings object. A getter names a group, a key and a
 * default and passes through read, which opens and closes the group around one lookup; numbers go
 * on through readNumber, and limited ones through readAtLeast or a check of their own. A number
 * outside its limit is replaced by the limit and written back, so a const getter can change the
 * file. Nothing is cached here, so a change in the settings shows at the next call.
 */
#include "client/TQuarnConfig.h"

#include "client/QuarnConfigKeys.h"
#include "shared/TotalPhysicalMemory.h"

#include <algorithm>

namespace quarn::config {

namespace {
constexpr quint32 maximumEffectsLimit = 800;
constexpr quint64 spritesheetCacheMemoryCap = 536870912; // 512 MiB
constexpr quint64 decodedSpritesheetBytes = 589824; // 384 x 384 pixels, 4 bytes each
constexpr quint32 minimumSpritesheetCacheSize = 350;
} // namespace

TQuarnConfig::TQuarnConfig(std::shared_ptr<QSettings> settings)
    : m_settings(std::move(settings))
{
}

TQuarnConfig::~TQuarnConfig() = default;

quint32 TQuarnConfig::defaultSpritesheetCacheSize(quint64 totalPhysicalMemory)
{
    // Half the memory, but at most 512 MiB, is divided by the bytes of one sheet: 8 GiB gives
    // 536870912 / 589824 = 910 sheets, 512 MiB gives 455. Below about 394 MiB the result would
    // fall under 350, so the floor takes over. The cap also keeps the quotient small enough for
    // the cast to quint32.
    const quint64 sheets = std::min(totalPhysicalMemory / 2, spritesheetCacheMemoryCap) / decodedSpritesheetBytes;
    return sheets > minimumSpritesheetCacheSize ? static_cast<quint32>(sheets) : minimumSpritesheetCacheSize;
}

QVariant TQuarnConfig::read(const QString& group, const QString& key, const QVariant& defaultValue) const
{
    // beginGroup changes the state of the shared settings object, so endGroup has to follow before
    // anything else uses it; otherwise the next group would nest inside this one.
    m_settings->beginGroup(group);
    QVariant value = m_settings->value(key, defaultValue);
    m_settings->endGroup();
    return value;
}

// Const covers the pointer, not the settings behind it, which is what lets the getters correct a
// value.
void TQuarnConfig::write(const QString& group, const QString& key, const QVariant& value) const
{
    m_settings->beginGroup(group);
    m_settings->setValue(key, value);
    m_settings->endGroup();
}

template <typename T> T TQuarnConfig::readNumber(const QString& group, const QString& key, T defaultValue) const
{
    QVariant value = read(group, key, QVariant::fromValue(defaultValue));
    // A default comes back with type T and leaves here, while text from an ini file, such as
    // "2048", still has to be converted.
    if (value.userType() == qMetaTypeId<T>())
        return value.value<T>();
    // A value that does not convert (a word, an empty text) reads as 0, not as the default.
    if (!value.convert(qMetaTypeId<T>()))
        return T(0);
    return value.value<T>();
}

template <typename T>
T TQuarnConfig::readAtLeast(const QString& group, const QString& key, T defaultValue, T minimum) const
{
    const T value = readNumber<T>(group, key, defaultValue);
    if (value >= minimum)
        return value;
    // Reached also by unreadable text, which reads as 0: "abc" for the chat backlog yields 5 and
    // stores 5, not the default of 1000. An absent key writes nothing as long as its default meets
    // the minimum.
    write(group, key, QVariant::fromValue(minimum));
    return minimum;
}

QUrl TQuarnConfig::getUrl(const QString& key, const QUrl& defaultValue) const
{
    // The default applies when the key is absent; a key that is present with an empty value yields
    // an empty address.
    return read(urlsGroup, key, QVariant(defaultValue)).toUrl();
}

QUrl TQuarnConfig::getLoginWebService() const
{
    // No fallback address here: an empty result tells the caller that the service is not
    // configured.
    return getUrl(loginWebServiceKey, QUrl());
}
QUrl TQuarnConfig::getClientWebService() const
{
    return getUrl(clientWebServiceKey, QUrl());
}
QUrl TQuarnConfig::getHintsUrl() const
{
    return getUrl(hintsUrlKey, QUrl());
}
QUrl TQuarnConfig::getCrashReportUrl() const
{
    return getUrl(crashReportUrlKey, QUrl());
}
QUrl TQuarnConfig::getFpsHistoryRecipient() const
{
    return getUrl(fpsHistoryRecipientKey, QUrl());
}
QUrl TQuarnConfig::getTutorialProgressWebService() const
{
    return getUrl(tutorialProgressWebServiceKey, QUrl());
}
QUrl TQuarnConfig::getBrakkonUrl() const
{
    return getUrl(brakkonUrlKey, QUrl());
}
QUrl TQuarnConfig::getQuarnPageUrl() const
{
    // Unlike the service addresses above, this page falls back to the general website when its key
    // is absent.
    return getUrl(quarnPageUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getQuarnStoreGetCoinsUrl() const
{
    return getUrl(quarnStoreGetCoinsUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getGetPremiumUrl() const
{
    return getUrl(getPremiumUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getCreateAccountUrl() const
{
    return getUrl(createAccountUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getLostAccountUrl() const
{
    return getUrl(lostAccountUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getAccessAccountUrl() const
{
    return getUrl(accessAccountUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getManualUrl() const
{
    return getUrl(manualUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getFaqUrl() const
{
    return getUrl(faqUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getPremiumFeaturesUrl() const
{
    return getUrl(premiumFeaturesUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getTwitchQuarnUrl() const
{
    return getUrl(twitchQuarnUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getYouTubeQuarnUrl() const
{
    return getUrl(youTubeQuarnUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getCreateTournamentCharacterUrl() const
{
    return getUrl(createTournamentCharacterUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getTournamentDetailsUrl() const
{
    return getUrl(tournamentDetailsUrlKey, defaultWebsiteUrl);
}
QUrl TQuarnConfig::getLimesurveyUrl() const
{
    return getUrl(limesurveyUrlKey, defaultWebsiteUrl);
}

quint32 TQuarnConfig::getSpritesheetCacheSize() const
{
    return getSpritesheetCacheSize(::shared::getTotalPhysicalMemory());
}

quint32 TQuarnConfig::getSpritesheetCacheSize(quint64 totalPhysicalMemory) const
{
    // The memory size counts only when the key is absent. A configured number merely has to reach
    // 2, so 10 stays 10 although the computed default never goes below 350.
    return readAtLeast<quint32>(
        graphicsGroup, spritesheetCacheSizeKey, defaultSpritesheetCacheSize(totalPhysicalMemory), 2);
}

quint32 TQuarnConfig::getQsgAtlasWidth() const
{
    return readAtLeast<quint32>(graphicsGroup, qsgAtlasWidthKey, 2048, 512);
}
quint32 TQuarnConfig::getQsgAtlasHeight() const
{
    return readAtLeast<quint32>(graphicsGroup, qsgAtlasHeightKey, 2048, 512);
}

quint32 TQuarnConfig::getMaximumNumberOfEffects() const
{
    // The limit is an upper one, so readAtLeast does not fit: 1000 becomes 800 and is stored,
    // while 0 and unreadable text pass as 0.
    const quint32 value = readNumber<quint32>(graphicsGroup, maximumNumberOfEffectsKey, 400);
    if (value <= maximumEffectsLimit)
        return value;
    write(graphicsGroup, maximumNumberOfEffectsKey, maximumEffectsLimit);
    return maximumEffectsLimit;
}

qint64 TQuarnConfig::getMissileFlyDelayMsec() const
{
    // readNumber sets no limits, so a zero or negative duration in the file reaches the caller
    // unchanged.
    return readNumber<qint64>(graphicsGroup, missileFlyDelayMsecKey, 150);
}
qint64 TQuarnConfig::getNumericalEffectDisplayDurationMsec() const
{
    return readNumber<qint64>(graphicsGroup, numericalEffectDisplayDurationMsecKey, 1000);
}
qint64 TQuarnConfig::getNumericalEffectMergeDurationMsec() const
{
    return readNumber<qint64>(graphicsGroup, numericalEffectMergeDurationMsecKey, 100);
}
qint64 TQuarnConfig::getTemporaryMarkDisplayDurationMsec() const
{
    return readNumber<qint64>(graphicsGroup, temporaryMarkDisplayDurationMsecKey, 1000);
}
qint64 TQuarnConfig::getMillisecondsForAmbientLightChange() const
{
    return readNumber<qint64>(graphicsGroup, millisecondsForAmbientLightChangeKey, 10200);
}
QString TQuarnConfig::getRenderLoopType() const
{
    return read(graphicsGroup, renderLoopTypeKey, defaultRenderLoopType).toString();
}

qint64 TQuarnConfig::getSampleRateMsec() const
{
    return readAtLeast<qint64>(fpsHistoryGroup, sampleRateMsecKey, 1000, 100);
}
qint64 TQuarnConfig::getUploadRateSec() const
{
    return readAtLeast<qint64>(fpsHistoryGroup, uploadRateSecKey, 60, 1);
}

quint32 TQuarnConfig::getMaxConcurrentDownloads() const
{
    return readAtLeast<quint32>(networkGroup, maxConcurrentDownloadsKey, 5, 1);
}

quarn::sound::TSoundSettings TQuarnConfig::getSoundSettings() const
{
    return {};
}

quint64 TQuarnConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return readNumber<quint64>(movementGroup, maxMillisecondsToFinishCurrentMovementBeforeSendNextKey, 0);
}
double TQuarnConfig::getMinPercentageOfCurrentMovementBeforeSendNext() const
{
    return readNumber<double>(movementGroup, minPercentageOfCurrentMovementBeforeSendNextKey, 1.0);
}

quint32 TQuarnConfig::getMaxChatBacklogLength() const
{
    return readAtLeast<quint32>(chatGroup, maxChatBacklogLengthKey, 1000, 5);
}
quint32 TQuarnConfig::getMaxChatInputHistoryLength() const
{
    return readAtLeast<quint32>(chatGroup, maxChatInputHistoryLengthKey, 1000, 1);
}

bool TQuarnConfig::getShowSpeechBubbleBoundingRect() const
{
    // For text, toBool gives false for "false", "0" and an empty value and true for anything else,
    // "no" included.
    return read(debugGroup, showSpeechBubbleBoundingRectKey, false).toBool();
}
quint32 TQuarnConfig::getSimulatedGameserverLag() const
{
    return readNumber<quint32>(debugGroup, simulatedGameserverLagKey, 0);
}
quint32 TQuarnConfig::getSimulatedGameclientLag() const
{
    return readNumber<quint32>(debugGroup, simulatedGameclientLagKey, 0);
}

} // namespace quarn::config
