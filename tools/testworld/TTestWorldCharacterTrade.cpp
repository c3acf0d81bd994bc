/*
 * Answers the client's character auction requests out of a fixed description of the world.
 * handle() is the single entry: it reads the step byte, then either builds an answer from the
 * description or lets readChoice() read what the player chose and logs it. The messages share one
 * opcode, and the kind byte after it tells the client which part follows. The description is held
 * by reference and has to outlive the object; nothing the player sends changes it.
 */
#include "TTestWorldCharacterTrade.h"

#include "support/peers/PeerServerMessages.h"

#include <QDateTime>
#include <QStringList>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerConfiguration = 0x80;
// The configuration kinds of the server's message.
constexpr uint8_t BaseData = 0;
constexpr uint8_t ItemsData = 1;
constexpr uint8_t StoreItemsData = 2;
constexpr uint8_t TextualData = 3;
constexpr uint8_t SummaryData = 4;
// The client's requests.
constexpr uint8_t RequestBaseData = 0;
constexpr uint8_t RequestHighlights = 1;
constexpr uint8_t CheckConfiguration = 2;
constexpr uint8_t ConfirmConfiguration = 3;
// The world's basic player data names every character a knight; its world is an open one.
constexpr uint8_t Knight = 1;
constexpr uint8_t OpenPvp = 0;
constexpr int64_t Day = 86'400;

// Writes one list of objects: the kind, a 16-bit count, then a 16-bit type id and a 32-bit amount
// for each entry. Two listed pairs give the count 2 and twelve bytes of entries.
QByteArray objects(uint8_t kind, const QList<std::pair<uint16_t, uint32_t>>& listed)
{
    peers::TPeerMessageBytes message(ServerConfiguration);
    message.u8(kind).u16(static_cast<uint32_t>(listed.size()));
    // The world's types are not upgradeable: no tier follows a type.
    for (const auto& [typeId, amount] : listed)
        message.u16(typeId).u32(amount);
    return message;
}

} // namespace

TTestWorldCharacterTrade::TTestWorldCharacterTrade(
    const TCharacterTradeDescription& description, std::function<void(const QString&)> log)
    : m_description(description)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldCharacterTrade::baseData(const TCharacterDescription& character) const
{
    peers::TPeerMessageBytes message(ServerConfiguration);
    message.u8(BaseData).string(character.name).u16(static_cast<uint32_t>(character.level)).u8(Knight);
    message.u16(character.outfit).u8(10).u8(20).u8(30).u8(40).u8(0).u8(OpenPvp);
    // The auction ends one to seven days from now.
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    message.u32(static_cast<uint32_t>(now + Day))
        .u32(static_cast<uint32_t>(now + 7 * Day))
        .u16(m_description.minimumBid);
    message.u8(static_cast<uint32_t>(m_description.conditions.size()));
    for (const TCharacterTradeDescription::TCondition& condition : m_description.conditions)
        message.string(condition.text).boolean(condition.fulfilled);
    return message;
}

QByteArray TTestWorldCharacterTrade::highlights() const
{
    peers::TPeerMessageBytes textual(ServerConfiguration);
    textual.u8(TextualData).u8(static_cast<uint32_t>(m_description.categories.size()));
    for (const TCharacterTradeDescription::TCategory& category : m_description.categories) {
        // The count written here announces the highlights that follow, so the inner loop has to
        // write exactly that many.
        textual.u8(category.category).string(category.text).u16(static_cast<uint32_t>(category.highlights.size()));
        for (const TCharacterTradeDescription::THighlight& highlight : category.highlights)
            textual.u16(highlight.id).string(highlight.text);
    }
    // Three messages go out as one answer. Each brings its own opcode and kind, so the two object
    // lists differ in the kind byte alone.
    return objects(ItemsData, m_description.items) + objects(StoreItemsData, m_description.storeItems) + textual;
}

QByteArray TTestWorldCharacterTrade::summary() const
{
    peers::TPeerMessageBytes message(ServerConfiguration);
    message.u8(SummaryData).u16(m_description.fee).u8(static_cast<uint32_t>(m_description.errors.size()));
    for (const QString& error : m_description.errors)
        message.string(error);
    return message;
}

QString TTestWorldCharacterTrade::readChoice(peers::TPeerFieldReader& reader)
{
    const uint32_t bid = reader.unsignedValue(4);
    // This field is read and dropped: the reader has to pass it to reach the lists behind it.
    reader.unsignedValue(4);
    // Reads a list that starts with a one-byte count. The loop asks reader.ok() each round, so a
    // count of 200 in a short request stops after the first failed read.
    const auto list = [&reader](int width) {
        QStringList values;
        const uint32_t count = reader.unsignedValue(1);
        for (uint32_t i = 0; i < count && reader.ok(); ++i)
            values << QString::number(reader.unsignedValue(width));
        return values.join(' ');
    };
    const QString items = list(2);
    const QString storeItems = list(2);
    const QString highlights = list(2);
    // A complete request gives a text even with empty lists, so the empty string is free to mark
    // one that was cut short.
    if (!reader.ok())
        return {};
    return QString("bid %1, items [%2], store items [%3], highlights [%4]").arg(bid).arg(items, storeItems, highlights);
}

bool TTestWorldCharacterTrade::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const TCharacterDescription* character, QByteArray& answer)
{
    if (opcode != ClientConfigurationAction)
        return false;
    const uint32_t step = reader.unsignedValue(1);
    // The opcode is the auction's even when the step byte is missing: the request counts as
    // handled, with neither log line nor answer.
    if (!reader.ok())
        return true;
    switch (step) {
    case RequestBaseData:
        m_log("auction base data");
        // Without an auction in the description, or without a character, the step is still logged
        // but `answer` stays as the caller passed it.
        if (m_description.present && character)
            answer = baseData(*character);
        break;
    case RequestHighlights:
        m_log("auction highlights");
        if (m_description.present)
            answer = highlights();
        break;
    case CheckConfiguration:
    case ConfirmConfiguration: {
        const QString choice = readChoice(reader);
        if (choice.isEmpty())
            return true;
        m_log(QString(step == CheckConfiguration ? "auction check: %1" : "auction confirmed: %1").arg(choice));
        if (step == CheckConfiguration && m_description.present)
            answer = summary();
        break;
    }
    default:
        m_log(QString("auction step %1: not answered").arg(step));
        break;
    }
    return true;
}

} // namespace quarn::testworld
