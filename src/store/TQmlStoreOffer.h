/*
 * Wraps one offer record so that QML can bind to it. The record is a const member, so most
 * properties are CONSTANT and a changed offer needs a new object; the description and the picture
 * are the two with a notify signal. The picture, the products and the amounts are child objects
 * that die with this one.
 */
#pragma once
// One store offer for QML: its picture, products and purchasable amounts, and a description made at each read from
// its sales and the text the server sends on request (through the description manager, which may be absent).

#include "store/StoreRecords.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::store {

class TQmlStoreOfferQuantityConfiguration;
class TQmlStoreProduct;
class TQmlStoreVisualisation;
class TStoreDescriptionManager;

class TQmlStoreOffer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QObject* visualisation READ visualisation NOTIFY visualisationChanged)
    Q_PROPERTY(bool needsUserConfiguration READ needsUserConfiguration CONSTANT)
    Q_PROPERTY(QList<QObject*> products READ products CONSTANT)
    Q_PROPERTY(QList<QObject*> quantities READ quantities CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(bool canTryOn READ canTryOn CONSTANT)
    Q_PROPERTY(bool oneOrMoreQuantitiesDisabled READ oneOrMoreQuantitiesDisabled CONSTANT)

public:
    TQmlStoreOffer(const TStoreOffer& offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager,
        std::shared_ptr<::shared::IClockService> clock);
    // Not defined inline: std::unique_ptr must see the complete TQmlStoreVisualisation to delete
    // it, and this header merely forward-declares that type.
    ~TQmlStoreOffer() override;

    const TStoreOffer& offer() const { return m_offer; }
    QString name() const { return m_offer.name; }
    QString description() const;
    QObject* visualisation() const;
    TQmlStoreVisualisation* visualisationObject() const { return m_pVisualisation.get(); }
    bool needsUserConfiguration() const { return m_offer.needsUserConfiguration; }
    // Copies the list, not the objects in it: the pointers stay valid only as long as this offer
    // lives.
    QList<QObject*> products() const { return m_products; }
    QList<QObject*> quantities() const { return m_quantities; }
    bool canBeBought() const;
    // Each try-on type other than Disabled counts, so an enumerator added later makes its offers
    // tryable without a change here.
    bool canTryOn() const { return m_offer.tryOnType != EStoreTryOnType::Disabled; }
    bool oneOrMoreQuantitiesDisabled() const;

signals:
    void descriptionChanged();
    void visualisationChanged();

public slots:
    // The parameter type is written in full because moc records type names as text, and
    // string-based connections compare them that way.
    void onOfferDescriptionLoaded(quarn::store::TOfferID OfferID);

private:
    const TStoreOffer m_offer;
    const std::shared_ptr<TStoreDescriptionManager> m_pDescriptionManager;
    const std::shared_ptr<::shared::IClockService> m_clock;
    const std::unique_ptr<TQmlStoreVisualisation> m_pVisualisation;
    // Owned.
    QList<QObject*> m_products;
    QList<QObject*> m_quantities;
};

} // namespace quarn::store
