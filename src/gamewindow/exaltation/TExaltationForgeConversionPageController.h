#pragma once
// The forge's conversion tab: what turning dust into slivers, slivers into a core and dust into a higher dust limit
// cost and give, and the three requests, which go straight to the session's forge handler.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

namespace quarn::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace quarn::exaltation

namespace quarn::gamewindow {

class TExaltationForgeConversionPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    TExaltationForgeConversionPageController();
    ~TExaltationForgeConversionPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;

    int convertDustToSliversCost() const;
    int convertDustToSliversResult() const;
    int convertSliversToCoresCost() const;
    int convertSliversToCoresResult() const { return 1; }
    int increaseDustLimitCost() const;
    int increaseDustLimitResult() const;
    bool maxDustLimitReached() const;

    Q_INVOKABLE void convertDust();
    Q_INVOKABLE void convertSlivers();
    Q_INVOKABLE void increaseDustLimit();

signals:
    // Never emitted: the conversions go to the forge handler directly.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void increaseDustLimitValueChanged();

public slots:
    void showDialogTab() override { }
    void hideDialogTab() override { }

private:
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<exaltation::TExaltationStorage> m_storage;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_handler;
};

} // namespace quarn::gamewindow
