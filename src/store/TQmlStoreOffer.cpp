/*
 * Presents one offer to QML from its own copy of the record, with owned child objects for the
 * picture, products and quantities. The description is put together on each read: a text not yet
 * known is requested and a loading text stands in for it. When the description manager reports an
 * id of this offer, descriptionChanged announces that description() has a new answer.
 */
#include "store/TQmlStoreOffer.h"

#include "shared/IClockService.h"
#include "shared/TextFormatters.h"
#include "store/StoreTexts.h"
#include "store/TQmlStoreOfferQuantityConfiguration.h"
#include "store/TQmlStoreProduct.h"
#include "store/TQmlStoreVisualisation.h"
#include "store/TStoreDescriptionManager.h"

#include <algorithm>

namespace quarn::store {

TQmlStoreOffer::TQmlStoreOffer(const TStoreOffer& offer,
    std::shared_ptr<TStoreDescriptionManager> pDescriptionManager, std::shared_ptr<::shared::IClockService> clock)
    : m_offer(offer)
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_clock(std::move(clock))
    , m_pVisualisation(std::make_unique<TQmlStoreVisualisation>(offer.visualisation))
{
    for (const TStoreProduct& product : m_offer.products)
        m_products.append(new TQmlStoreProduct(product));
    // Appended in the record's order, because description() pairs m_quantities and
    // quantityConfigurations by index.
    for (const TStoreOfferQuantityConfiguration& configuration : m_offer.quantityConfigurations)
        m_quantities.append(new TQmlStoreOfferQuantityConfiguration(configuration, m_clock));
    if (m_pDescriptionManager) {
        // With this object as receiver, Qt drops the connection when the offer is destroyed, even
        // if the manager lives on.
        connect(m_pDescriptionManager.get(), &TStoreDescriptionManager::offerDescriptionLoaded, this,
            &TQmlStoreOffer::onOfferDescriptionLoaded);
    }
}

TQmlStoreOffer::~TQmlStoreOffer()
{
    qDeleteAll(m_products);
    qDeleteAll(m_quantities);
}

QString TQmlStoreOffer::description() const
{
    // The server's texts go into rich text: escaped before our own markup joins them.
    QString descriptionPart;
    if (m_pDescriptionManager && !m_offer.quantityConfigurations.empty()) {
        // The first amount's id stands for the whole offer; an offer without amounts gets no
        // description text.
        const TOfferID offerID = m_offer.quantityConfigurations.front().offerID;
        if (const auto text = m_pDescriptionManager->findDescription(offerID)) {
            descriptionPart = text->toHtmlEscaped();
        } else {
            descriptionPart = qtTrId("store_description_loading");
            m_pDescriptionManager->requestDescription(offerID);
        }
    }
    QString saleTexts;
    // Read once, so all sale texts of one description count from the same moment.
    const int64_t now = m_clock->currentDateTime().toSecsSinceEpoch();
    for (int index = 0; index < m_quantities.size(); ++index) {
        const auto* quantity = static_cast<const TQmlStoreOfferQuantityConfiguration*>(m_quantities.at(index));
        if (!quantity->isOnSale())
            continue;
        const TStoreOfferQuantityConfiguration& configuration = m_offer.quantityConfigurations.at(index);
        // One arg call with all the values fills the markers in a single pass, so a "%1" inside an
        // offer name is not taken for a marker. A price of 75 instead of 100 is shown as 25
        // percent off.
        saleTexts += qtTrId("store_offer_sale_description")
                         .arg(::shared::formatDateTime(configuration.saleEnd, true),
                             formatRemainingSaleTime(configuration.saleEnd, now, false),
                             formatCoinAmount(configuration.price),
                             QString::number(discountPercent(configuration.price, configuration.basePrice)),
                             formatCoinAmount(configuration.basePrice), m_offer.name.toHtmlEscaped(),
                             QString::number(configuration.quantity));
    }
    // Escaping leaves braces and bars alone, so the server's placeholders are still found here.
    // The line break tags are added after escaping and therefore remain markup.
    return expandDescriptionPlaceholders(saleTexts + descriptionPart);
}

QObject* TQmlStoreOffer::visualisation() const
{
    return m_pVisualisation.get();
}

bool TQmlStoreOffer::canBeBought() const
{
    return std::any_of(m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
        [](const TStoreOfferQuantityConfiguration& configuration) { return configuration.canBeBought; });
}

// Not the opposite of canBeBought(): with one amount buyable and another not, both are true, and
// without amounts both are false.
bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    return std::any_of(m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
        [](const TStoreOfferQuantityConfiguration& configuration) { return !configuration.canBeBought; });
}

void TQmlStoreOffer::onOfferDescriptionLoaded(TOfferID OfferID)
{
    if (!m_pDescriptionManager)
        return;
    // The manager's signal may concern another offer. Any of this offer's ids counts, although
    // description() asks with the first one.
    const bool ours = std::any_of(m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
        [OfferID](const TStoreOfferQuantityConfiguration& configuration) { return configuration.offerID == OfferID; });
    if (ours)
        emit descriptionChanged();
}

} // namespace quarn::store
