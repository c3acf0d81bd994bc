#pragma once
// The player trade widget of the sidebar: both sides of a trade between players with their names, and the accept
// and reject buttons; a slot's click looks at its object, its right click offers look and inspect.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QList>

namespace quarn::trade {
class TPlayerTradeObject;
}

namespace quarn::gamewindow {

class TPlayerTradeController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString ownName READ ownName NOTIFY ownOfferChanged)
    Q_PROPERTY(QList<QObject*> ownOffer READ ownOffer NOTIFY ownOfferChanged)
    Q_PROPERTY(QString tradePartnerName READ tradePartnerName NOTIFY counterOfferChanged)
    Q_PROPERTY(QList<QObject*> counterOffer READ counterOffer NOTIFY counterOfferChanged)

public:
    static const QUrl defaultQmlFile;

    TPlayerTradeController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    // Empties both lists first.
    ~TPlayerTradeController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    QString ownName() const;
    QList<QObject*> ownOffer() const;
    QString tradePartnerName() const;
    QList<QObject*> counterOffer() const;

    Q_INVOKABLE void rejectTrade();
    Q_INVOKABLE void acceptTrade();
    Q_INVOKABLE void lookOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void lookCounterOfferTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuOwnTradeSide(int SlotIndex);
    Q_INVOKABLE void showContextMenuCounterOfferTradeSide(int SlotIndex);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

public slots:
    void saveWidgetOptions() override { }
    // Closing the widget rejects the trade.
    void onCloseClicked() override;
    void onRequestClose() override;
    void onOwnOfferChanged();
    void onCounterOfferChanged();

protected slots:
    void onWidgetOptionsChanged() override { }

private:
    void look(int slotIndex, int32_t side);
    void showContextMenu(int slotIndex, int32_t side);
    const QList<trade::TPlayerTradeObject*>& side(int32_t side) const;
    void clearLists();

    QList<trade::TPlayerTradeObject*> m_ownOffer;
    QList<trade::TPlayerTradeObject*> m_counterOffer;
};

} // namespace quarn::gamewindow
