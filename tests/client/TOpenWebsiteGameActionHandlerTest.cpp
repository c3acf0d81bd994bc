// Which page each website action opens, caught through the desktop services' URL handlers.
#include "client/TOpenWebsiteGameActionHandler.h"
#include "client/TQuarnConfig.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "input/TGameActionOpenSurveyUrl.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionSimple.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the browser: records every address handed to the desktop services.
class TOpenedUrlRecorder : public QObject {
    Q_OBJECT

public:
    // Kept in order of arrival, so comparing the whole vector also checks how many pages were
    // opened.
    std::vector<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened.push_back(url); }
};

class OpenWebsiteTest : public ::testing::Test {
protected:
    // The members, handler included, are built before this body runs. The addresses reach the
    // handler because its configuration shares this settings object.
    OpenWebsiteTest()
    {
        settings->beginGroup("URLS");
        // Ends where the offer number is appended: offer -12 gives "offer=-12".
        settings->setValue("getPremiumUrl", "https://pay.quarn.example/premium?offer=");
        settings->setValue("limesurveyUrl", "https://survey.quarn.example/index.php/");
        settings->setValue("manualUrl", "https://www.quarn.example/manual");
        // Present but empty, which the tests treat apart from a key that does not exist.
        settings->setValue("faqUrl", "");
        settings->endGroup();
        // The empty scheme catches what a missing address would leave: a bare number or path.
        for (const char* scheme : { "https", "http", "ftp", "file", "fenmoorchat", "" })
            QDesktopServices::setUrlHandler(scheme, &recorder, "openUrl");
    }
    // URL handlers are registered for the whole process, so they must be removed before the
    // recorder they point to is destroyed. The list has to match the one in the constructor.
    ~OpenWebsiteTest() override
    {
        for (const char* scheme : { "https", "http", "ftp", "file", "fenmoorchat", "" })
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // The handler opens from the event loop, never inside the action's handling.
    std::vector<QUrl> openedAfter(const std::shared_ptr<quarn::input::IGameAction>& action)
    {
        // Drops addresses from earlier calls, so that each result belongs to one action.
        recorder.opened.clear();
        handler.handleGameAction(action);
        // Checks that nothing opened synchronously; the queued opening is delivered by the event
        // processing that follows.
        EXPECT_TRUE(recorder.opened.empty());
        QCoreApplication::processEvents();
        return recorder.opened;
    }

    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file when it goes away.
    QTemporaryDir directory;
    std::shared_ptr<QSettings> settings
        = std::make_shared<QSettings>(directory.filePath("config.ini"), QSettings::IniFormat);
    quarn::input::TOpenWebsiteGameActionHandler handler { std::make_shared<quarn::config::TQuarnConfig>(settings) };
    TOpenedUrlRecorder recorder;
};

} // namespace

TEST_F(OpenWebsiteTest, SurveyAndPremiumAddressesAreComposed)
{
    // The base address, the survey number 7, a fixed language part and the token are joined in
    // that order.
    EXPECT_EQ(openedAfter(std::make_shared<quarn::input::TGameActionOpenSurveyUrl>(7, "k3Y-x")),
        std::vector<QUrl> { QUrl("https://survey.quarn.example/index.php/7/lang-en?token=k3Y-x") });
    EXPECT_EQ(openedAfter(std::make_shared<quarn::input::TGameActionOpenGetPremiumUrl>(0)),
        std::vector<QUrl> { QUrl("https://pay.quarn.example/premium?offer=0") });
    // A negative offer is passed on unchanged, not clamped or refused.
    EXPECT_EQ(openedAfter(std::make_shared<quarn::input::TGameActionOpenGetPremiumUrl>(-12)),
        std::vector<QUrl> { QUrl("https://pay.quarn.example/premium?offer=-12") });
}

TEST_F(OpenWebsiteTest, PlainPagesAndLinksOpenAsGiven)
{
    EXPECT_EQ(openedAfter(std::make_shared<quarn::input::TGameActionSimple>(179)),
        std::vector<QUrl> { QUrl("https://www.quarn.example/manual") });
    // The space in the link arrives percent-encoded as %20.
    EXPECT_EQ(openedAfter(std::make_shared<quarn::input::TGameActionOpenUrl>("http://guild.fenmoor.example/a b")),
        std::vector<QUrl> { QUrl("http://guild.fenmoor.example/a%20b") });
    // An action number without a page and a null action are both ignored quietly.
    EXPECT_TRUE(openedAfter(std::make_shared<quarn::input::TGameActionSimple>(172)).empty());
    EXPECT_TRUE(openedAfter(nullptr).empty());
}

TEST_F(OpenWebsiteTest, MissingOrEmptyAddressOpensNothing)
{
    // Collects over the whole test, so the checks at the end look for each key's name in the
    // combined text.
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    // 180 is configured empty; 182 and the survey's key are missing in a fresh configuration.
    EXPECT_TRUE(openedAfter(std::make_shared<quarn::input::TGameActionSimple>(180)).empty());
    EXPECT_TRUE(openedAfter(std::make_shared<quarn::input::TGameActionSimple>(182)).empty());
    EXPECT_TRUE(openedAfter(std::make_shared<quarn::input::TGameActionOpenUrl>("")).empty());
    // Removed after the handler was built, so this also requires the address to be read when the
    // action arrives. Without the base, only "7/lang-en?token=k3Y-x" could be left, which the
    // empty scheme's handler would catch.
    settings->remove("URLS/limesurveyUrl");
    EXPECT_TRUE(openedAfter(std::make_shared<quarn::input::TGameActionOpenSurveyUrl>(7, "k3Y-x")).empty());
    EXPECT_TRUE(warnings.text().contains("faqUrl")) << warnings.text().toStdString();
    EXPECT_TRUE(warnings.text().contains("lostAccountUrl"));
    EXPECT_TRUE(warnings.text().contains("limesurveyUrl"));
}

// Links reach the handler from hints, news and other rich text: only web pages may open.
TEST_F(OpenWebsiteTest, OnlyWebPageLinksOpen)
{
    struct TCase {
        const char* link;
        bool opens;
    };
    // The upper-case scheme must pass, as QUrl lower-cases schemes when parsing. The last link has
    // no scheme at all and must be refused like the foreign ones.
    const TCase cases[] = {
        { "http://guild.fenmoor.example/", true },
        { "HTTPS://guild.fenmoor.example/roster", true },
        { "file:///etc/passwd", false },
        { "fenmoorchat://join?channel=7", false },
        { "ftp://files.fenmoor.example/", false },
        { "/tmp/runme.sh", false },
    };
    for (const TCase& testCase : cases) {
        // A new collector for each link keeps the warning about one refused link from counting for
        // the next.
        quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
        const std::vector<QUrl> opened = openedAfter(std::make_shared<quarn::input::TGameActionOpenUrl>(testCase.link));
        EXPECT_EQ(opened.size(), testCase.opens ? 1U : 0U) << testCase.link;
        // The warning must appear exactly when the link is refused, so an accepted link may not
        // log it either.
        EXPECT_EQ(warnings.text().contains("Only web pages"), !testCase.opens) << testCase.link;
    }
}

#include "TOpenWebsiteGameActionHandlerTest.moc"
