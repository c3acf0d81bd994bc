#pragma once
// One purchasable amount of a store offer for QML: its price texts, its sale and why it cannot be bought. QML knows
// the class as "TOffer" for its enumerations.

#include "store/StoreRecords.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::store {

class TQmlStoreOfferQuantityConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(int quantity READ quantity CONSTANT)
    Q_PROPERTY(int price READ price CONSTANT)
    Q_PROPERTY(QString priceString READ priceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ highlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ disabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ saleStringShort CONSTANT)
    Q_PROPERTY(int basePrice READ basePrice CONSTANT)
    Q_PROPERTY(QString basePriceString READ basePriceString CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)

public:
    enum EQmlHighlightState { STATE_NONE = 0, STATE_NEW = 1, STATE_SALE = 2, STATE_TIMED = 3 };
    Q_ENUM(EQmlHighlightState)
    enum EQmlStoreCurrency { QUARN_COINS = 0, TRUSTED_QUARN_COINS = 1, TOURNAMENT_COINS = 2 };
    Q_ENUM(EQmlStoreCurrency)

    // The clock tells how long a sale still runs. QML may create an empty one, which is on no sale.
    explicit TQmlStoreOfferQuantityConfiguration(const TStoreOfferQuantityConfiguration& configuration = {},
        std::shared_ptr<::shared::IClockService> clock = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;

    int offerID() const { return static_cast<int>(m_configuration.offerID); }
    int quantity() const { return static_cast<int>(m_configuration.quantity); }
    int price() const { return static_cast<int>(m_configuration.price); }
    QString priceString() const;
    EQmlHighlightState highlightState() const;
    bool canBeBought() const { return m_configuration.canBeBought; }
    QStringList disabledReasons() const;
    QString saleStringShort() const;
    int basePrice() const { return static_cast<int>(m_configuration.basePrice); }
    QString basePriceString() const;
    bool isOnSale() const;
    EQmlStoreCurrency currencyType() const;

    static EQmlStoreCurrency toQmlCurrency(EStoreCurrency currency);

private:
    const TStoreOfferQuantityConfiguration m_configuration;
    const std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::store
