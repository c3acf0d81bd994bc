/*
 * Sends web-page actions to the system browser. handleGameAction sorts an action by its number: a
 * table row names a configured address, two codes build an address from a configured base and the
 * action's own data, and one code brings its complete address along. These paths meet in openUrl,
 * which drops empty and non-web addresses and leaves the opening to a later turn of the event
 * loop.
 */
#include "client/TOpenWebsiteGameActionHandler.h"

#include "client/TQuarnConfig.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "input/TGameActionOpenSurveyUrl.h"
#include "input/TGameActionOpenUrl.h"

#include <QDebug>
#include <QDesktopServices>
#include <QTimer>

namespace quarn::input {

namespace {

// The pages that are just a configured address, by action code.
struct TWebsitePage {
    int32_t type;
    const char* key;
};

// Codes 173, 181 and 188 are absent because handleGameAction treats them before it searches here;
// a code found nowhere is ignored silently.
constexpr TWebsitePage websitePages[] = {
    { 174, "quarnStoreGetCoinsUrl" },
    { 175, "quarnPageUrl" },
    { 176, "createAccountUrl" },
    { 177, "accessAccountUrl" },
    { 178, "brakkonUrl" },
    { 179, "manualUrl" },
    { 180, "faqUrl" },
    { 182, "lostAccountUrl" },
    { 183, "premiumFeaturesUrl" },
    { 184, "twitchQuarnUrl" },
    { 185, "youTubeQuarnUrl" },
    { 186, "createTournamentCharacterUrl" },
    { 187, "tournamentDetailsUrl" },
};

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<config::TQuarnConfig> config)
    : m_config(std::move(config))
{
}

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> action)
{
    if (!action)
        return;
    const int32_t type = action->getType();
    if (type == 173) {
        if (auto premium = std::dynamic_pointer_cast<TGameActionOpenGetPremiumUrl>(action))
            handleOpenGetPremiumUrlGameAction(std::move(premium));
        // The return stands outside the cast test, so an action numbered 173 but of another class
        // is dropped and never reaches the table.
        return;
    }
    if (type == 181) {
        if (auto survey = std::dynamic_pointer_cast<TGameActionOpenSurveyUrl>(action))
            handleOpenSurveyUrlGameAction(std::move(survey));
        return;
    }
    if (type == 188) {
        if (const auto link = std::dynamic_pointer_cast<TGameActionOpenUrl>(action))
            openUrl(QUrl(link->getUrl(), QUrl::TolerantMode), QStringLiteral("link"));
        return;
    }
    for (const TWebsitePage& page : websitePages) {
        if (page.type == type) {
            const QString key = QString::fromLatin1(page.key);
            // The empty default matters: a missing key reaches openUrl as an empty address and is
            // logged, instead of turning into the general website as in several of the config's
            // own getters.
            openUrl(m_config->getUrl(key, QUrl()), key);
            return;
        }
    }
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<TGameActionOpenGetPremiumUrl> action)
{
    const QString key = QStringLiteral("getPremiumUrl");
    const QString base = configuredUrlText(key);
    // Without a configured address the number alone would not be a page.
    openUrl(base.isEmpty() ? QUrl() : QUrl(base + QString::number(action->getValue()), QUrl::TolerantMode), key);
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(std::shared_ptr<TGameActionOpenSurveyUrl> action)
{
    const QString key = QStringLiteral("limesurveyUrl");
    const QString base = configuredUrlText(key);
    // With survey 12 and token "abc" the base is followed by "12/lang-en?token=abc", so the base
    // must already end where the number belongs.
    const QString text = base + QString::number(static_cast<int32_t>(action->getSurveyId()))
        + QStringLiteral("/lang-en?token=") + action->getToken();
    openUrl(base.isEmpty() ? QUrl() : QUrl(text, QUrl::TolerantMode), key);
}

QString TOpenWebsiteGameActionHandler::configuredUrlText(const QString& key) const
{
    return m_config->getUrl(key, QUrl()).toString();
}

void TOpenWebsiteGameActionHandler::openUrl(const QUrl& url, const QString& what) const
{
    if (url.isEmpty()) {
        qWarning().noquote() << QStringLiteral("No web address is configured for \"%1\"; nothing is opened.").arg(what);
        return;
    }
    // Links come from hints, news and other rich text: only web pages open, never local files or
    // other programs' schemes.
    const QString scheme = url.scheme().toLower();
    // An address without a scheme has an empty one here and is refused as well.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qWarning().noquote()
            << QStringLiteral("Only web pages are opened; \"%1\" for \"%2\" is not.").arg(url.toDisplayString(), what);
        return;
    }
    // The lambda holds its own copy of the address, since the caller's may be a temporary that is
    // gone when the timer fires.
    QTimer::singleShot(0, [url] { QDesktopServices::openUrl(url); });
}

} // namespace quarn::input
