/*
 * Turns the reason codes of refused house actions into translated texts, and formats house counts
 * and dates. Three tables of translation ids, one per group of actions, share one lookup, and each
 * public error function picks its table. The bid texts additionally receive counts or a date,
 * written by the same helpers that are public here. The tables hold ids marked with QT_TRID_NOOP
 * and not finished texts, so the translation happens on each call with the translator installed at
 * that time.
 */
#include "gamewindow/cyclopedia/HouseTexts.h"

#include "cyclopedia/THousesStorage.h"
#include "shared/TextFormatters.h"

#include <QStringList>

#include <array>

namespace quarn::gamewindow {

namespace {

// Index i holds the text of reason code i + 1.
const std::array<const char*, 23> houseBidReasonIds { QT_TRID_NOOP("houses_error_message_bid1"),
    QT_TRID_NOOP("houses_error_message_bid2"), QT_TRID_NOOP("houses_error_message_bid3"),
    QT_TRID_NOOP("houses_error_message_bid4"), QT_TRID_NOOP("houses_error_message_bid5"),
    QT_TRID_NOOP("houses_error_message_bid6"), QT_TRID_NOOP("houses_error_message_bid7"),
    QT_TRID_NOOP("houses_error_message_bid8"), QT_TRID_NOOP("houses_error_message_bid9"),
    QT_TRID_NOOP("houses_error_message_bid10"), QT_TRID_NOOP("houses_error_message_bid11"),
    QT_TRID_NOOP("houses_error_message_bid12"), QT_TRID_NOOP("houses_error_message_bid13"),
    QT_TRID_NOOP("houses_error_message_bid14"), QT_TRID_NOOP("houses_error_message_bid15"),
    QT_TRID_NOOP("houses_error_message_bid16"), QT_TRID_NOOP("houses_error_message_bid17"),
    QT_TRID_NOOP("houses_error_message_bid18"), QT_TRID_NOOP("houses_error_message_bid19"),
    QT_TRID_NOOP("houses_error_message_bid20"), QT_TRID_NOOP("houses_error_message_bid21"),
    QT_TRID_NOOP("houses_error_message_bid22"), QT_TRID_NOOP("houses_error_message_bid23") };

// Indexed like the bid table. The array size is also the upper limit of the valid codes, so a
// further reason needs its entry at the end and a larger size.
const std::array<const char*, 18> houseIncomingTransferReasonIds {
    QT_TRID_NOOP("houses_error_message_incoming_transfer1"), QT_TRID_NOOP("houses_error_message_incoming_transfer2"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer3"), QT_TRID_NOOP("houses_error_message_incoming_transfer4"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer5"), QT_TRID_NOOP("houses_error_message_incoming_transfer6"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer7"), QT_TRID_NOOP("houses_error_message_incoming_transfer8"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer9"), QT_TRID_NOOP("houses_error_message_incoming_transfer10"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer11"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer12"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer13"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer14"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer15"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer16"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer17"),
    QT_TRID_NOOP("houses_error_message_incoming_transfer18") };

// The position alone links a code to its text: code 28 reads index 27. Inserting or reordering
// entries would shift the reasons of all codes behind them.
const std::array<const char*, 28> houseOwnHouseReasonIds { QT_TRID_NOOP("houses_error_message_own_house1"),
    QT_TRID_NOOP("houses_error_message_own_house2"), QT_TRID_NOOP("houses_error_message_own_house3"),
    QT_TRID_NOOP("houses_error_message_own_house4"), QT_TRID_NOOP("houses_error_message_own_house5"),
    QT_TRID_NOOP("houses_error_message_own_house6"), QT_TRID_NOOP("houses_error_message_own_house7"),
    QT_TRID_NOOP("houses_error_message_own_house8"), QT_TRID_NOOP("houses_error_message_own_house9"),
    QT_TRID_NOOP("houses_error_message_own_house10"), QT_TRID_NOOP("houses_error_message_own_house11"),
    QT_TRID_NOOP("houses_error_message_own_house12"), QT_TRID_NOOP("houses_error_message_own_house13"),
    QT_TRID_NOOP("houses_error_message_own_house14"), QT_TRID_NOOP("houses_error_message_own_house15"),
    QT_TRID_NOOP("houses_error_message_own_house16"), QT_TRID_NOOP("houses_error_message_own_house17"),
    QT_TRID_NOOP("houses_error_message_own_house18"), QT_TRID_NOOP("houses_error_message_own_house19"),
    QT_TRID_NOOP("houses_error_message_own_house20"), QT_TRID_NOOP("houses_error_message_own_house21"),
    QT_TRID_NOOP("houses_error_message_own_house22"), QT_TRID_NOOP("houses_error_message_own_house23"),
    QT_TRID_NOOP("houses_error_message_own_house24"), QT_TRID_NOOP("houses_error_message_own_house25"),
    QT_TRID_NOOP("houses_error_message_own_house26"), QT_TRID_NOOP("houses_error_message_own_house27"),
    QT_TRID_NOOP("houses_error_message_own_house28") };

// The code is read as a signed byte: 1 to the table's size name a reason.
template <std::size_t Size>
const char* houseReasonIdOf(const std::array<const char*, Size>& ids, cyclopedia::THouseActionErrorCode code)
{
    // A byte of 200 becomes -56 here and fails the lower limit. With the table of 18 entries, 18
    // gives index 17 and 19 gives nullptr.
    const int reason = static_cast<int8_t>(code);
    return reason >= 1 && reason <= static_cast<int>(Size) ? ids[static_cast<std::size_t>(reason - 1)] : nullptr;
}

// Separates three outcomes: no error gives an empty text, a known reason its own text, and
// anything else the general internal error.
template <std::size_t Size>
QString houseReasonText(const std::array<const char*, Size>& ids, cyclopedia::THouseActionErrorCode code)
{
    // Has to come before the lookup, which returns nullptr for 0 as well and would turn success
    // into an internal error text.
    if (code == 0)
        return {};
    const char* id = houseReasonIdOf(ids, code);
    return id ? qtTrId(id) : qtTrId("error_code_internal");
}

} // namespace

// Three reasons have values to fill in: 4 a date, 12 the count and limit of one kind of house, 13
// the count and limit of both kinds together. For code 12 with a houseCount of 1, a maxHouses of 2
// and no guild hall, the inserted parts are "1 house" and "2 houses".
QString getBidErrorText(cyclopedia::THouseActionErrorCode code, const cyclopedia::TCharacterHousesInfo& info,
    const cyclopedia::THousesLimits& limits, bool isGuildHall)
{
    const QString text = houseReasonText(houseBidReasonIds, code);
    // Uses the same signed reading as the table lookup, so case and text refer to the same reason.
    switch (static_cast<int8_t>(code)) {
    case 4:
        return text.arg(::shared::formatServerDateTime(dateTimeFromSeconds(info.date)));
    case 12:
        // The kind of house being bid on decides which pair is shown, so count and limit must come
        // from the same branch.
        return isGuildHall
            ? text.arg(getHouseAmountText(info.guildHallCount), getHouseAmountText(limits.maxGuildHalls))
            : text.arg(getHouseAmountText(info.houseCount), getHouseAmountText(limits.maxHouses));
    case 13:
        return text.arg(getHouseAmountText(info.totalCount), getHouseAmountText(limits.maxTotal));
    default:
        return text;
    }
}

QString getIncomingTransferErrorText(cyclopedia::THouseActionErrorCode code)
{
    return houseReasonText(houseIncomingTransferReasonIds, code);
}

QString getOwnHouseErrorText(cyclopedia::THouseActionErrorCode code)
{
    return houseReasonText(houseOwnHouseReasonIds, code);
}

// Only 1 takes the singular, so 0 gives "0 houses". The number comes first in every language
// because the pattern itself is not translated.
QString getHouseAmountText(uint8_t count)
{
    return QStringLiteral("%1 %2").arg(
        QString::number(count), count == 1 ? qtTrId("houses_amount_singular") : qtTrId("houses_amount_plural"));
}

QDateTime dateTimeFromSeconds(uint32_t seconds)
{
    // Widened before the multiplication, since the product leaves 32 bits from 4294968 seconds on,
    // which is less than 50 days after the epoch. A value of 0 gives the epoch itself and not an
    // invalid date.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds) * 1000);
}

// Takes the same path as the date in the bid text for code 4, so both look alike.
QString formatHouseDate(uint32_t seconds)
{
    return ::shared::formatServerDateTime(dateTimeFromSeconds(seconds));
}

QString formatHouseDateMulti(uint32_t seconds)
{
    const QDateTime dateTime = dateTimeFromSeconds(seconds);
    // Both texts come from one QDateTime and differ in length only, with the long one first.
    return ::shared::joinTextVariants(
        { ::shared::formatServerDateTime(dateTime), ::shared::formatServerDateTimeShort(dateTime) });
}

} // namespace quarn::gamewindow
