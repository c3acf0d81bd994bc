/*
 * Turns one purchasable amount into the texts and enumerations QML shows. The record is fixed at
 * construction, so the results derive from it alone, except the short sale text, which also reads
 * the clock. isOnSale() gates that text.
 */
#include "store/TQmlStoreOfferQuantityConfiguration.h"

#include "shared/IClockService.h"
#include "shared/TextFormatters.h"
#include "store/StoreTexts.h"

namespace quarn::store {

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(
    const TStoreOfferQuantityConfiguration& configuration, std::shared_ptr<::shared::IClockService> clock)
    : m_configuration(configuration)
    , m_clock(std::move(clock))
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

QString TQmlStoreOfferQuantityConfiguration::priceString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_configuration.price);
}

// Maps state by state instead of casting, so the record's enumeration may number its values
// differently; a state without a case shows no highlight.
TQmlStoreOfferQuantityConfiguration::EQmlHighlightState TQmlStoreOfferQuantityConfiguration::highlightState() const
{
    switch (m_configuration.highlightState) {
    case EStoreHighlightState::New:
        return STATE_NEW;
    case EStoreHighlightState::Sale:
        return STATE_SALE;
    case EStoreHighlightState::Timed:
        return STATE_TIMED;
    default:
        return STATE_NONE;
    }
}

QStringList TQmlStoreOfferQuantityConfiguration::disabledReasons() const
{
    QStringList reasons;
    // Shown as rich text: the server's text is escaped before the line breaks become markup.
    for (const QString& reason : m_configuration.disabledReasons)
        reasons.append(reason.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    return reasons;
}

QString TQmlStoreOfferQuantityConfiguration::saleStringShort() const
{
    // Either condition gives an empty text: without a sale there is no discount to name, and
    // without a clock no remaining time.
    if (!isOnSale() || !m_clock)
        return {};
    // QString::arg fills the lowest-numbered place marker first, so a translation must give the
    // discount the lower number and the remaining time the higher one.
    return qtTrId("store_offer_sale_short")
        .arg(discountPercent(m_configuration.price, m_configuration.basePrice))
        .arg(formatRemainingSaleTime(m_configuration.saleEnd, m_clock->currentDateTime().toSecsSinceEpoch(), true));
}

QString TQmlStoreOfferQuantityConfiguration::basePriceString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_configuration.basePrice);
}

// The Sale state alone is not enough. Price 200 with base price 250 and an end time is a sale;
// price 250 with base price 250, or an end time of 0, is not.
bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    return m_configuration.highlightState == EStoreHighlightState::Sale
        && m_configuration.price < m_configuration.basePrice && m_configuration.saleEnd != 0;
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::currencyType() const
{
    return toQmlCurrency(m_configuration.currency);
}

// A currency without a case falls back to QUARN_COINS. TQmlTransactionHistoryEntry casts this
// result to its own enumeration, so the numbering in both classes must stay equal.
TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::toQmlCurrency(
    EStoreCurrency currency)
{
    switch (currency) {
    case EStoreCurrency::TransferableCoins:
        return TRUSTED_QUARN_COINS;
    case EStoreCurrency::TournamentCoins:
        return TOURNAMENT_COINS;
    default:
        return QUARN_COINS;
    }
}

} // namespace quarn::store
