/*
 * Checks what the client's configuration returns with the built-in file, with an installation's
 * own file and with values beyond the limits. Each test builds a fixture that optionally writes
 * conf/config.ini, opens the settings through the file system helper and puts a configuration on
 * top. Two lookup functions turn a setting's name into a getter call, so that tables of names and
 * expected values can drive the tests. Some getters also correct the stored value, so reading a
 * setting can change the file. The last tests cover the cache size derived from physical memory
 * and the memory figure itself.
 */
#include "client/TQuarnConfig.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TotalPhysicalMemory.h"
#include "support/TTemporaryInstallation.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using quarn::config::TQuarnConfig;
using quarn::shared::TQuarnFileSystemHelper;
using quarn::testsupport::TTemporaryInstallation;

namespace {
// The ULL factor makes the product 64 bits wide; 16 * GiB would not fit in 32 bits.
constexpr quint64 GiB = 1024ULL * 1024 * 1024;
constexpr quint64 MiB = 1024ULL * 1024;

// The configuration as the application opens it: the installation's file when there is one.
struct TConfigFixture {
    // The default argument is a null array, which means that no file is installed and the built-in
    // copy is used.
    explicit TConfigFixture(const QByteArray& installedFile = QByteArray())
        : settings(openSettings(installation, installedFile))
        , config(settings)
    {
    }
    // Static because it runs in the initializer list, before the fixture is complete. It takes the
    // installation as a parameter, which is already built as the first member.
    static std::shared_ptr<QSettings> openSettings(
        const TTemporaryInstallation& installation, const QByteArray& installedFile)
    {
        // Tests for null and not for empty: QByteArray("") would install an empty file, which
        // differs from installing none.
        if (!installedFile.isNull())
            installation.writeFile("conf/config.ini", installedFile);
        // The helper is a temporary; the returned settings are shared and outlive it.
        return TQuarnFileSystemHelper(QDir(installation.basePath()), std::make_shared<shared::TFileSystemHelper>())
            .openConfigSettings();
    }
    // Declared first, so that the folder exists before the settings are opened in it and is
    // removed only after they are gone.
    TTemporaryInstallation installation;
    std::shared_ptr<QSettings> settings;
    TQuarnConfig config;
};

// Every numeric and text setting, read as a string so one table holds them all.
QString valueOf(const TQuarnConfig& config, const QString& name)
{
    // The getters are wrapped in lambdas so that only the requested one runs. Calling them all
    // would let every limit write its correction into the settings. The cache size is asked for
    // with a fixed 16 GiB, so its default does not depend on the machine running the test.
    const std::map<QString, std::function<QString()>> getters {
        { "qsgAtlasWidth", [&] { return QString::number(config.getQsgAtlasWidth()); } },
        { "qsgAtlasHeight", [&] { return QString::number(config.getQsgAtlasHeight()); } },
        { "maximumNumberOfEffects", [&] { return QString::number(config.getMaximumNumberOfEffects()); } },
        { "missileFlyDelayMsec", [&] { return QString::number(config.getMissileFlyDelayMsec()); } },
        { "numericalEffectDisplayDurationMsec",
            [&] { return QString::number(config.getNumericalEffectDisplayDurationMsec()); } },
        { "numericalEffectMergeDurationMsec",
            [&] { return QString::number(config.getNumericalEffectMergeDurationMsec()); } },
        { "temporaryMarkDisplayDurationMsec",
            [&] { return QString::number(config.getTemporaryMarkDisplayDurationMsec()); } },
        { "millisecondsForAmbientLightChange",
            [&] { return QString::number(config.getMillisecondsForAmbientLightChange()); } },
        { "renderLoopType", [&] { return config.getRenderLoopType(); } },
        { "spritesheetCacheSize", [&] { return QString::number(config.getSpritesheetCacheSize(16 * GiB)); } },
        { "sampleRateMsec", [&] { return QString::number(config.getSampleRateMsec()); } },
        { "uploadRateSec", [&] { return QString::number(config.getUploadRateSec()); } },
        { "maxConcurrentDownloads", [&] { return QString::number(config.getMaxConcurrentDownloads()); } },
        { "maxMillisecondsToFinishCurrentMovementBeforeSendNext",
            [&] { return QString::number(config.getMaxMillisecondsToFinishCurrentMovementBeforeSendNext()); } },
        { "minPercentageOfCurrentMovementBeforeSendNext",
            [&] { return QString::number(config.getMinPercentageOfCurrentMovementBeforeSendNext()); } },
        { "maxChatBacklogLength", [&] { return QString::number(config.getMaxChatBacklogLength()); } },
        { "maxChatInputHistoryLength", [&] { return QString::number(config.getMaxChatInputHistoryLength()); } },
        { "showSpeechBubbleBoundingRect",
            [&] { return QString(config.getShowSpeechBubbleBoundingRect() ? "true" : "false"); } },
        { "simulatedGameserverLag", [&] { return QString::number(config.getSimulatedGameserverLag()); } },
        { "simulatedGameclientLag", [&] { return QString::number(config.getSimulatedGameclientLag()); } },
    };
    // An unknown name throws std::out_of_range here, so a misspelt table entry fails the test and
    // does not compare as an empty string.
    return getters.at(name)();
}

QUrl urlOf(const TQuarnConfig& config, const QString& name)
{
    // The same scheme as valueOf, but returning QUrl so that tests can compare the scheme and the
    // path separately.
    const std::map<QString, std::function<QUrl()>> getters {
        { "loginWebService", [&] { return config.getLoginWebService(); } },
        { "clientWebService", [&] { return config.getClientWebService(); } },
        { "hintsUrl", [&] { return config.getHintsUrl(); } },
        { "crashReportUrl", [&] { return config.getCrashReportUrl(); } },
        { "fpsHistoryRecipient", [&] { return config.getFpsHistoryRecipient(); } },
        { "tutorialProgressWebService", [&] { return config.getTutorialProgressWebService(); } },
        { "brakkonUrl", [&] { return config.getBrakkonUrl(); } },
        { "quarnPageUrl", [&] { return config.getQuarnPageUrl(); } },
        { "quarnStoreGetCoinsUrl", [&] { return config.getQuarnStoreGetCoinsUrl(); } },
        { "getPremiumUrl", [&] { return config.getGetPremiumUrl(); } },
        { "createAccountUrl", [&] { return config.getCreateAccountUrl(); } },
        { "lostAccountUrl", [&] { return config.getLostAccountUrl(); } },
        { "accessAccountUrl", [&] { return config.getAccessAccountUrl(); } },
        { "manualUrl", [&] { return config.getManualUrl(); } },
        { "faqUrl", [&] { return config.getFaqUrl(); } },
        { "premiumFeaturesUrl", [&] { return config.getPremiumFeaturesUrl(); } },
        { "twitchQuarnUrl", [&] { return config.getTwitchQuarnUrl(); } },
        { "youTubeQuarnUrl", [&] { return config.getYouTubeQuarnUrl(); } },
        { "createTournamentCharacterUrl", [&] { return config.getCreateTournamentCharacterUrl(); } },
        { "tournamentDetailsUrl", [&] { return config.getTournamentDetailsUrl(); } },
        { "limesurveyUrl", [&] { return config.getLimesurveyUrl(); } },
    };
    return getters.at(name)();
}

// Each name needs an entry both in valueOf and in the expected values of the test that walks this
// list, as both are read with at(), which throws for a missing key.
const char* const allSettings[] = { "qsgAtlasWidth", "qsgAtlasHeight", "maximumNumberOfEffects", "missileFlyDelayMsec",
    "numericalEffectDisplayDurationMsec", "numericalEffectMergeDurationMsec", "temporaryMarkDisplayDurationMsec",
    "millisecondsForAmbientLightChange", "renderLoopType", "spritesheetCacheSize", "sampleRateMsec", "uploadRateSec",
    "maxConcurrentDownloads", "maxMillisecondsToFinishCurrentMovementBeforeSendNext",
    "minPercentageOfCurrentMovementBeforeSendNext", "maxChatBacklogLength", "maxChatInputHistoryLength",
    "showSpeechBubbleBoundingRect", "simulatedGameserverLag", "simulatedGameclientLag" };
} // namespace

TEST(TQuarnConfig, BuiltInCopyGivesItsValuesAndDefaultsForWhatItLeavesOut)
{
    TConfigFixture fixture;
    // The leading ":/" marks a Qt resource, which proves that the built-in copy was opened. It is
    // an assertion because the values below mean nothing for another file.
    ASSERT_EQ(fixture.settings->fileName(), QString(":/conf/config.ini"));
    // Several of these come from the built-in file and differ from the getters' own fallbacks: the
    // atlas sides are 4096 here but 2048 when a file leaves them out, and the sample rate is 30000
    // against 1000.
    const std::map<QString, QString> expected {
        { "qsgAtlasWidth", "4096" },
        { "qsgAtlasHeight", "4096" },
        { "maximumNumberOfEffects", "400" },
        { "missileFlyDelayMsec", "150" },
        { "numericalEffectDisplayDurationMsec", "1000" },
        { "numericalEffectMergeDurationMsec", "100" },
        { "temporaryMarkDisplayDurationMsec", "1000" },
        { "millisecondsForAmbientLightChange", "10200" },
        { "renderLoopType", "basic" },
        { "spritesheetCacheSize", "910" }, // commented out in the file: computed from 16 GiB
        { "sampleRateMsec", "30000" },
        { "uploadRateSec", "300" },
        { "maxConcurrentDownloads", "5" },
        { "maxMillisecondsToFinishCurrentMovementBeforeSendNext", "0" },
        { "minPercentageOfCurrentMovementBeforeSendNext", "1" },
        { "maxChatBacklogLength", "1000" },
        { "maxChatInputHistoryLength", "1000" },
        { "showSpeechBubbleBoundingRect", "false" },
        { "simulatedGameserverLag", "0" },
        { "simulatedGameclientLag", "0" },
    };
    for (const char* name : allSettings)
        EXPECT_EQ(valueOf(fixture.config, name), expected.at(name)) << name;
}

TEST(TQuarnConfig, BuiltInCopyAddressesEveryService)
{
    TConfigFixture fixture;
    // The host is not part of the table, so only the scheme, path and query are pinned. Together
    // with the channel address checked at the end, the table covers each name urlOf knows.
    const struct {
        const char* key;
        const char* scheme;
        const char* pathAndQuery;
    } cases[] = {
        { "loginWebService", "https", "/clientservices/loginservice.php" },
        { "clientWebService", "https", "/clientservices/clientservices.php" },
        { "hintsUrl", "https", "/hints.json" },
        { "crashReportUrl", "https", "/clientservices/crashreceiver.php" },
        { "fpsHistoryRecipient", "https", "/clientservices/hardwarereceiver.php" },
        { "tutorialProgressWebService", "https", "/clientservices/tutorialprogress.php" },
        { "brakkonUrl", "http", "/" },
        { "quarnPageUrl", "https", "/" },
        { "quarnStoreGetCoinsUrl", "https",
            "/account/index.php?subtopic=redirectlogin&clienttarget=payment&clientselection=SC3" },
        { "getPremiumUrl", "https",
            "/account/index.php?subtopic=redirectlogin&clienttarget=payment&clientselection=SC" },
        { "createAccountUrl", "https", "/account/?subtopic=createaccount" },
        { "createTournamentCharacterUrl", "https",
            "/account/?subtopic=redirectlogin&clienttarget=createtournamentcharacter" },
        { "accessAccountUrl", "https", "/account/?subtopic=accountmanagement" },
        { "lostAccountUrl", "https", "/account/?subtopic=lostaccount" },
        { "manualUrl", "https", "/gameguides/?subtopic=manual" },
        { "faqUrl", "https", "/support/?subtopic=faq" },
        { "premiumFeaturesUrl", "https", "/aboutquarn/?subtopic=premiumfeatures" },
        { "limesurveyUrl", "https", "/index.php/survey/index/sid/" },
        { "twitchQuarnUrl", "https", "/directory/game/Quarn" },
        { "tournamentDetailsUrl", "https", "/community/?subtopic=tournament" },
    };
    for (const auto& testCase : cases) {
        const QUrl url = urlOf(fixture.config, testCase.key);
        EXPECT_EQ(url.scheme(), QString(testCase.scheme)) << testCase.key;
        // Removing scheme and authority leaves path and query, for example
        // "/support/?subtopic=faq".
        EXPECT_EQ(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), QString(testCase.pathAndQuery))
            << testCase.key;
    }
    // The channel's identifier is left open: any single path segment between "channel" and "home"
    // matches.
    EXPECT_TRUE(QRegularExpression("^https://[^/]+/channel/[^/]+/home$")
                    .match(fixture.config.getYouTubeQuarnUrl().toString())
                    .hasMatch());
}

TEST(TQuarnConfig, AnInstallationFileReplacesTheBuiltInCopyWhole)
{
    // Sets a single key, so every other value read below must come from the getters' fallbacks.
    TConfigFixture fixture("[URLS]\nhintsUrl=https://hints.example/h.json\n");
    // 2048 and not the built-in 4096 shows that the two files are not merged. The sample rate of
    // 1000 and the upload rate of 60 show the same, against 30000 and 300. The effect limit of 400
    // and the "basic" render loop are equal either way.
    EXPECT_EQ(valueOf(fixture.config, "qsgAtlasWidth"), QString("2048"));
    EXPECT_EQ(valueOf(fixture.config, "qsgAtlasHeight"), QString("2048"));
    EXPECT_EQ(valueOf(fixture.config, "maximumNumberOfEffects"), QString("400"));
    EXPECT_EQ(valueOf(fixture.config, "renderLoopType"), QString("basic"));
    EXPECT_EQ(valueOf(fixture.config, "sampleRateMsec"), QString("1000"));
    EXPECT_EQ(valueOf(fixture.config, "uploadRateSec"), QString("60"));
    EXPECT_EQ(fixture.config.getHintsUrl(), QUrl("https://hints.example/h.json"));
    // Missing addresses do not all behave alike: the login service and brakkonUrl come back empty,
    // while the FAQ falls back to a general page.
    EXPECT_TRUE(fixture.config.getLoginWebService().isEmpty());
    EXPECT_TRUE(fixture.config.getBrakkonUrl().isEmpty());
    EXPECT_EQ(fixture.config.getFaqUrl(), QUrl("http://www.quarn.com/"));
}

TEST(TQuarnConfig, SoundSettingsAreFixedWhateverTheFileSays)
{
    // Each of the three values differs from the fixed one expected below (8 against 64, true
    // against false, 0 against -1), so a getter that read the file would be noticed.
    TConfigFixture fixture("[SOUND]\nnumberOfSoundStreams=8\nfailInitialization=true\nmusicMaxSecondsPlaying=0\n");
    const auto settings = fixture.config.getSoundSettings();
    EXPECT_FALSE(settings.failInitialization);
    EXPECT_EQ(settings.numberOfSoundStreams, 64u);
    EXPECT_EQ(settings.musicMaxSecondsPlaying, -1);
    EXPECT_EQ(settings.musicRandomDelayFirstTrackSeconds, (std::pair<uint16_t, uint16_t> { 10, 120 }));
    EXPECT_EQ(settings.distanceModifierForZ, 3);
    EXPECT_FLOAT_EQ(settings.ambienceStreamSingleSoundsDelayMultiplier, 2.0f);
    EXPECT_EQ(settings.playableSoundDataCachingTimeInSeconds, 60u);
}

TEST(TQuarnConfig, LimitsAreEnforcedAndWrittenBack)
{
    // The limits are tried at their edges: 800 effects are kept and 801 becomes 800, an atlas side
    // of 512 is kept and 511 becomes 512. Settings without a limit pass through, so an ambient
    // light time of -20 stays -20. An empty missile delay reads as 0 and leaves the file alone,
    // whereas an empty download count reads as 0 and is then raised to 1 and stored.
    const struct {
        const char* group;
        const char* key;
        const char* value;
        const char* expected;
        const char* stored; // null: the file keeps its value
    } cases[] = {
        { "GRAPHICS", "maximumNumberOfEffects", "800", "800", nullptr },
        { "GRAPHICS", "maximumNumberOfEffects", "801", "800", "800" },
        { "GRAPHICS", "maximumNumberOfEffects", "5000", "800", "800" },
        { "GRAPHICS", "maximumNumberOfEffects", "0", "0", nullptr },
        { "GRAPHICS", "qsgAtlasWidth", "511", "512", "512" },
        { "GRAPHICS", "qsgAtlasWidth", "512", "512", nullptr },
        { "GRAPHICS", "qsgAtlasHeight", "100", "512", "512" },
        { "GRAPHICS", "spritesheetCacheSize", "1", "2", "2" },
        { "GRAPHICS", "spritesheetCacheSize", "100", "100", nullptr },
        { "FPSHISTORY", "sampleRateMsec", "50", "100", "100" },
        { "FPSHISTORY", "sampleRateMsec", "-5", "100", "100" },
        { "FPSHISTORY", "uploadRateSec", "0", "1", "1" },
        { "NETWORK", "maxConcurrentDownloads", "0", "1", "1" },
        { "NETWORK", "maxConcurrentDownloads", "many", "1", "1" }, // a word reads as 0
        { "NETWORK", "maxConcurrentDownloads", "", "1", "1" }, // so does an empty value
        { "NETWORK", "maxConcurrentDownloads", "12", "12", nullptr },
        { "CHAT", "maxChatBacklogLength", "4", "5", "5" },
        { "CHAT", "maxChatInputHistoryLength", "0", "1", "1" },
        { "GRAPHICS", "missileFlyDelayMsec", "", "0", nullptr },
        { "GRAPHICS", "millisecondsForAmbientLightChange", "-20", "-20", nullptr },
        { "MOVEMENT", "minPercentageOfCurrentMovementBeforeSendNext", "0.75", "0.75", nullptr },
        { "MOVEMENT", "maxMillisecondsToFinishCurrentMovementBeforeSendNext", "250", "250", nullptr },
        { "DEBUG", "showSpeechBubbleBoundingRect", "true", "true", nullptr },
        { "DEBUG", "simulatedGameserverLag", "40", "40", nullptr },
        { "DEBUG", "simulatedGameclientLag", "30", "30", nullptr },
        { "GRAPHICS", "renderLoopType", "threaded", "threaded", nullptr },
    };
    for (const auto& testCase : cases) {
        const QByteArray line = QByteArray(testCase.key) + "=" + testCase.value;
        // A new installation for each row, holding just one group and one key, so no correction
        // carries over to the next row.
        TConfigFixture fixture("[" + QByteArray(testCase.group) + "]\n" + line + "\n");
        // This read must come before the sync, because the getter is what applies the limit and
        // stores the corrected value.
        EXPECT_EQ(valueOf(fixture.config, testCase.key), QString(testCase.expected)) << line.toStdString();
        // QSettings keeps changes in memory for a while; sync writes them out so that the file can
        // be inspected.
        fixture.settings->sync();
        const QByteArray file = fixture.installation.readFile("conf/config.ini");
        // For 801 effects the file must now hold "maximumNumberOfEffects=800"; where no stored
        // value is given, the line must still carry the original text.
        const QByteArray storedLine
            = QByteArray(testCase.key) + "=" + (testCase.stored ? testCase.stored : testCase.value);
        // The newline belongs to the search: without it "spritesheetCacheSize=2" would also be
        // found in a line ending in "=20".
        EXPECT_TRUE(file.contains(storedLine + "\n")) << line.toStdString() << " -> " << file.toStdString();
    }
}

TEST(TQuarnConfig, SpritesheetCacheGrowsWithPhysicalMemory)
{
    // The figures between the bounds fit one sheet for every 1.125 MiB, rounded down: 600 / 1.125
    // gives 533 and 512 / 1.125 gives 455. 1 GiB gives 910, where the size stops growing. 256 MiB
    // would give 227 and is raised to the lower bound of 350, as is a memory size of 0.
    const struct {
        quint64 memory;
        quint32 sheets;
    } cases[] = {
        { 16 * GiB, 910 },
        { 8 * GiB, 910 },
        { 1 * GiB, 910 },
        { 600 * MiB, 533 },
        { 512 * MiB, 455 },
        { 256 * MiB, 350 },
        { 0, 350 },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(TQuarnConfig::defaultSpritesheetCacheSize(testCase.memory), testCase.sheets) << testCase.memory;

    // The built-in copy sets no cache size, so the getter without an argument has to compute it
    // from this machine's memory. Comparing with the same function keeps the check valid on any
    // machine.
    TConfigFixture fixture;
    EXPECT_EQ(fixture.config.getSpritesheetCacheSize(),
        TQuarnConfig::defaultSpritesheetCacheSize(shared::getTotalPhysicalMemory()));
}

TEST(TQuarnConfig, PhysicalMemoryIsTheSystemsFigure)
{
    // This file is provided by Linux, so the test stops here on a system without it.
    QFile memoryInfo("/proc/meminfo");
    ASSERT_TRUE(memoryInfo.open(QIODevice::ReadOnly | QIODevice::Text));
    // The multiline option lets ^ match at the start of any line, so the entry is found wherever
    // it stands in the file.
    const QRegularExpressionMatch match
        = QRegularExpression("^MemTotal:\\s+(\\d+) kB", QRegularExpression::MultilineOption)
              .match(QString::fromLatin1(memoryInfo.readAll()));
    ASSERT_TRUE(match.hasMatch());
    // The kernel's "kB" means 1024 bytes, so the captured number is multiplied by 1024 to compare
    // bytes with bytes.
    const double reported = double(match.captured(1).toULongLong()) * 1024;
    // One percent of tolerance allows the two sources to differ slightly; for 16 GiB that is about
    // 164 MiB.
    EXPECT_NEAR(double(shared::getTotalPhysicalMemory()), reported, reported * 0.01);
}
