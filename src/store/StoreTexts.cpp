/*
 * Builds display texts from plain numbers and server strings, without state beyond one compiled
 * pattern. The current time is passed in, so equal arguments give equal texts under the same
 * translations.
 */
#include "store/StoreTexts.h"

#include "shared/TextFormatters.h"

#include <QRegularExpression>

#include <cmath>

namespace quarn::store {

QString formatCoinAmount(int64_t amount)
{
    const QString figure = ::shared::formatInt64WithEnglishLocale(amount);
    return amount == 1 ? qtTrId("store_coin_amount").arg(figure) : qtTrId("store_coin_amount_plural").arg(figure);
}

int discountPercent(uint32_t price, uint32_t basePrice)
{
    // Rounded to the nearest whole percent: 200 instead of 300 gives 33. basePrice must be above
    // 0.
    return static_cast<int>(std::lround((1.0 - static_cast<double>(price) / static_cast<double>(basePrice)) * 100.0));
}

QString formatRemainingSaleTime(uint32_t saleEnd, int64_t nowSeconds, bool shortForm)
{
    const int64_t remaining = static_cast<int64_t>(saleEnd) - nowSeconds;
    if (remaining <= 0)
        return {};
    // 90000 seconds give 1 day and 1 hour. Hours are shown only when no full day is left, so this
    // reads as one day.
    const int64_t days = remaining / 86400;
    const int64_t hours = (remaining - days * 86400) / 3600;
    if (shortForm) {
        if (days >= 1)
            return qtTrId("store_offer_sale_timed_day_short").arg(days);
        if (hours == 0)
            return qtTrId("store_offer_sale_timed_minutes_short");
        return qtTrId("store_offer_sale_timed_hour_short").arg(hours);
    }
    if (days == 1)
        return qtTrId("store_offer_sale_timed_day").arg(1);
    if (days > 1)
        return qtTrId("store_offer_sale_timed_day_plural").arg(days);
    if (hours == 0)
        return qtTrId("store_offer_sale_timed_minutes");
    if (hours == 1)
        return qtTrId("store_offer_sale_timed_hour").arg(1);
    return qtTrId("store_offer_sale_timed_hour_plural").arg(hours);
}

QString expandDescriptionPlaceholders(QString text)
{
    // For "{key|5}" group 1 is "key" and group 2 is "|5", bar included, which is why mid(1) cuts
    // it below.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+?)(\\|[^}]+)?\\}"));
    int position = 0;
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(text, position);
        if (!match.hasMatch())
            break;
        const QByteArray key = QStringLiteral("store_description_placeholder_%1").arg(match.captured(1)).toUtf8();
        QString replacement = qtTrId(key.constData());
        // qtTrId returns the id itself when no translation exists. The placeholder then stays in
        // the text, and moving past it keeps the loop from finding it forever.
        if (replacement == QString::fromUtf8(key)) {
            position = match.capturedEnd();
            continue;
        }
        if (match.capturedLength(2) > 0)
            replacement = replacement.arg(match.captured(2).mid(1));
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        position = match.capturedStart() + replacement.size();
    }
    // Comes last, so line breaks brought in by translations are converted too.
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

} // namespace quarn::store
