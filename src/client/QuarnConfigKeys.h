/*
 * Keeps the exact spelling of the configuration file's entries in one place, so that code can name
 * a constant rather than repeat the text. The constants are inline, so all source files that
 * include the header share one object for each. The names are plain strings: nothing here ties a
 * key to its group, and the caller has to bring the right pair together.
 */
#pragma once
// The group and key names of the advanced configuration file config.ini,
// with the two default values that several keys share.

#include <QString>
#include <QUrl>

namespace quarn::config {

// In the file a group is a section heading, here [URLS]. Changing the text would leave the entries
// under the old heading in existing files unread.
inline const QString urlsGroup = QStringLiteral("URLS");
inline const QString graphicsGroup = QStringLiteral("GRAPHICS");
inline const QString fpsHistoryGroup = QStringLiteral("FPSHISTORY");
inline const QString networkGroup = QStringLiteral("NETWORK");
inline const QString debugGroup = QStringLiteral("DEBUG");
inline const QString movementGroup = QStringLiteral("MOVEMENT");
inline const QString chatGroup = QStringLiteral("CHAT");
// In the file, but never read: the sound engine has its own fixed settings.
inline const QString soundGroup = QStringLiteral("SOUND");

// Each key constant is the text in the file plus Key, so an entry found in a file leads straight
// to its constant. The texts are part of the file format: a constant can be renamed freely, its
// literal cannot.
inline const QString loginWebServiceKey = QStringLiteral("loginWebService");
inline const QString clientWebServiceKey = QStringLiteral("clientWebService");
inline const QString hintsUrlKey = QStringLiteral("hintsUrl");
inline const QString fpsHistoryRecipientKey = QStringLiteral("fpsHistoryRecipient");
inline const QString crashReportUrlKey = QStringLiteral("crashReportUrl");
inline const QString tutorialProgressWebServiceKey = QStringLiteral("tutorialProgressWebService");
inline const QString quarnPageUrlKey = QStringLiteral("quarnPageUrl");
inline const QString quarnStoreGetCoinsUrlKey = QStringLiteral("quarnStoreGetCoinsUrl");
inline const QString getPremiumUrlKey = QStringLiteral("getPremiumUrl");
inline const QString createAccountUrlKey = QStringLiteral("createAccountUrl");
inline const QString createTournamentCharacterUrlKey = QStringLiteral("createTournamentCharacterUrl");
inline const QString accessAccountUrlKey = QStringLiteral("accessAccountUrl");
inline const QString lostAccountUrlKey = QStringLiteral("lostAccountUrl");
inline const QString manualUrlKey = QStringLiteral("manualUrl");
inline const QString faqUrlKey = QStringLiteral("faqUrl");
inline const QString premiumFeaturesUrlKey = QStringLiteral("premiumFeaturesUrl");
inline const QString limesurveyUrlKey = QStringLiteral("limesurveyUrl");
inline const QString brakkonUrlKey = QStringLiteral("brakkonUrl");
inline const QString twitchQuarnUrlKey = QStringLiteral("twitchQuarnUrl");
inline const QString youTubeQuarnUrlKey = QStringLiteral("youTubeQuarnUrl");
inline const QString tournamentDetailsUrlKey = QStringLiteral("tournamentDetailsUrl");

inline const QString spritesheetCacheSizeKey = QStringLiteral("spritesheetCacheSize");
// The width and height that the configuration returns go to Qt Quick as QSG_ATLAS_WIDTH and
// QSG_ATLAS_HEIGHT, so they have to be known before the first texture atlas is made.
inline const QString qsgAtlasWidthKey = QStringLiteral("qsgAtlasWidth");
inline const QString qsgAtlasHeightKey = QStringLiteral("qsgAtlasHeight");
inline const QString maximumNumberOfEffectsKey = QStringLiteral("maximumNumberOfEffects");
inline const QString millisecondsForAmbientLightChangeKey = QStringLiteral("millisecondsForAmbientLightChange");
inline const QString missileFlyDelayMsecKey = QStringLiteral("missileFlyDelayMsec");
inline const QString numericalEffectDisplayDurationMsecKey = QStringLiteral("numericalEffectDisplayDurationMsec");
inline const QString numericalEffectMergeDurationMsecKey = QStringLiteral("numericalEffectMergeDurationMsec");
inline const QString temporaryMarkDisplayDurationMsecKey = QStringLiteral("temporaryMarkDisplayDurationMsec");
inline const QString renderLoopTypeKey = QStringLiteral("renderLoopType");

// The two names state different units, milliseconds here and seconds below, so a number cannot be
// carried from one to the other as it stands.
inline const QString sampleRateMsecKey = QStringLiteral("sampleRateMsec");
inline const QString uploadRateSecKey = QStringLiteral("uploadRateSec");

inline const QString maxConcurrentDownloadsKey = QStringLiteral("maxConcurrentDownloads");

inline const QString showSpeechBubbleBoundingRectKey = QStringLiteral("showSpeechBubbleBoundingRect");
// This key and the next differ only in server and client; a mix-up compiles and simply reads the
// other entry.
inline const QString simulatedGameserverLagKey = QStringLiteral("simulatedGameserverLag");
inline const QString simulatedGameclientLagKey = QStringLiteral("simulatedGameclientLag");

inline const QString maxMillisecondsToFinishCurrentMovementBeforeSendNextKey
    = QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext");
inline const QString minPercentageOfCurrentMovementBeforeSendNextKey
    = QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext");

inline const QString maxChatBacklogLengthKey = QStringLiteral("maxChatBacklogLength");
inline const QString maxChatInputHistoryLengthKey = QStringLiteral("maxChatInputHistoryLength");

// One of the names Qt Quick accepts in QSG_RENDER_LOOP, where prepareGraphicsEnvironment puts the
// configured type. The basic loop renders on the GUI thread, without a render thread of its own.
inline const QString defaultRenderLoopType = QStringLiteral("basic");
// The game's home page, opened for the web-site keys the file leaves out.
inline const QUrl defaultWebsiteUrl { QStringLiteral("http://www.quarn.com/"), QUrl::TolerantMode };

} // namespace quarn::config
