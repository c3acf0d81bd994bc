#pragma once
// The news button of the button bar: opens the news and lights up for ten minutes when the server
// says there is news, remembering which kind of news to open.

#include "news/ENewsType.h"
#include "shared/THighlightTimer.h"

#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TNewsButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    static constexpr int64_t highlightMs = 600000;

    TNewsButtonController();

    bool isHighlighted() const { return m_highlight.isHighlighted(); }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onOpenNewsButtonClicked();
    void connectToGameSession(std::shared_ptr<quarn::game::IGameSession> pGameSession);
    void onShowGameNewsMessage(quarn::news::ENewsType NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

private:
    ::shared::THighlightTimer m_highlight { highlightMs };
    news::ENewsType m_pendingType = news::Regular;
    std::shared_ptr<game::IGameSession> m_session;
};

} // namespace quarn::gamewindow
