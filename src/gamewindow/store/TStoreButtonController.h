#pragma once
// The store button of the button bar: lights up for ten minutes when the server sends a deep link into the store or
// a sale or new-offers indicator, opens the store there when clicked, and goes dark when the store opens.

#include "shared/THighlightTimer.h"
#include "store/TStoreOpenParameters.h"

#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TStoreButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)
    Q_PROPERTY(bool newFlag READ newFlag NOTIFY changed)
    Q_PROPERTY(bool saleFlag READ saleFlag NOTIFY changed)

public:
    static constexpr int64_t highlightMs = 600000;

    // Tests shorten the highlight.
    explicit TStoreButtonController(int64_t highlightMilliseconds = highlightMs);

    bool isHighlighted() const { return m_highlight.isHighlighted(); }
    bool newFlag() const { return m_newFlag; }
    bool saleFlag() const { return m_saleFlag; }
    const store::TStoreOpenParameters& deepLink() const { return m_deepLink; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onOpenStoreButtonClicked();
    void connectToGameSession(std::shared_ptr<quarn::game::IGameSession> pGameSession);
    void onStoreDeeplinkChanged(quarn::store::TStoreOpenParameters StoreDeeplink);
    void onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void onHighlightStoreButtonEnds(bool Protected);
    void onRequestOpenStoreDialog();

private:
    // Stores a flag; a set flag lights the button, protected.
    void setIndicator(bool& stored, bool value);

    ::shared::THighlightTimer m_highlight;
    std::shared_ptr<game::IGameSession> m_session;
    store::TStoreOpenParameters m_deepLink;
    bool m_newFlag = false;
    bool m_saleFlag = false;
};

} // namespace quarn::gamewindow
