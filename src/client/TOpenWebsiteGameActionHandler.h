#pragma once
// Opens the game's and the maker's web pages (premium, store, account, manual, surveys, any
// link the player follows) in the system browser. One per client. It sits with the advanced
// configuration, whose group "URLS" holds the addresses.

#include "input/IGameAction.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace quarn::input {
class TGameActionOpenGetPremiumUrl;
class TGameActionOpenSurveyUrl;
} // namespace quarn::input

namespace quarn::config {
class TQuarnConfig;
}

namespace quarn::input {

class TOpenWebsiteGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<config::TQuarnConfig> config);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    // The premium page with the action's number appended.
    void handleOpenGetPremiumUrlGameAction(std::shared_ptr<quarn::input::TGameActionOpenGetPremiumUrl> action);
    // The survey page: address, survey number, "/lang-en?token=" and the token.
    void handleOpenSurveyUrlGameAction(std::shared_ptr<quarn::input::TGameActionOpenSurveyUrl> action);

private:
    QString configuredUrlText(const QString& key) const;
    // Opens the page from the event loop, after the action has been handled; an empty
    // address (a key missing from the configuration) is logged and nothing opens.
    void openUrl(const QUrl& url, const QString& what) const;

    std::shared_ptr<config::TQuarnConfig> m_config;
};

} // namespace quarn::input
