#pragma once
// The texts the store's QML objects show: coin amounts, discounts, the time left of a sale and the expansion of
// the placeholders the server writes into offer descriptions. Translation ids are resolved when a text is made.

#include <QString>

#include <cstdint>

namespace quarn::store {

// "1 coin" or "N coins", grouped the English way.
QString formatCoinAmount(int64_t amount);
int discountPercent(uint32_t price, uint32_t basePrice);
// Empty once the sale has ended.
QString formatRemainingSaleTime(uint32_t saleEnd, int64_t nowSeconds, bool shortForm);
// Replaces each "{key}" or "{key|value}" that has a translation; the inserted text is not scanned again.
QString expandDescriptionPlaceholders(QString text);

} // namespace quarn::store
