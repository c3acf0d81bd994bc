/*
 * Runs a golden row from request slot to written bytes and supplies the builders that rows use for
 * nested records. expectRowWritten first passes the payload through a real message queue, then
 * gives the resulting message to a new TTranslatorUnderTest and compares its buffer with the row.
 * While translating, a Qt message handler gathers warnings through a file-wide pointer, which is
 * set only for the length of that call.
 */
#include "ClientMessageGoldenRows.h"

#include "protocol/ServerMessageSignalChain.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/RsaTestKey.h"

#include <QMessageLogContext>
#include <gtest/gtest.h>

namespace quarn::protocol::test {

using namespace protobuf::protocol;

// Each of the three position builders fills just one of the worldmap, inventory and container
// parts; the mutable_ accessors create that part on first use.
ObjectPosition mapPosition(uint32_t x, uint32_t y, uint32_t z, uint32_t stackPosition)
{
    ObjectPosition position;
    setCoordinate(*position.mutable_worldmap()->mutable_coordinate(), x, y, z);
    position.mutable_worldmap()->set_stack_position(stackPosition);
    return position;
}

ObjectPosition inventoryPosition(EInventoryPosition slot)
{
    ObjectPosition position;
    position.mutable_inventory()->set_slot(slot);
    return position;
}

ObjectPosition containerSlotPosition(uint32_t containerId, uint32_t slot)
{
    ObjectPosition position;
    position.mutable_container()->set_container_id(containerId);
    position.mutable_container()->set_slot(slot);
    return position;
}

ObjectIdentifier objectIdentifier(uint32_t typeId)
{
    ObjectIdentifier identifier;
    identifier.set_type_id(typeId);
    return identifier;
}

// The overload without a subtype leaves the field unset, so a row that wants an explicit subtype 0
// must use this one.
ObjectIdentifier objectIdentifier(uint32_t typeId, uint32_t subtype)
{
    ObjectIdentifier identifier = objectIdentifier(typeId);
    identifier.set_subtype(subtype);
    return identifier;
}

void setCoordinate(Coordinate& coordinate, uint32_t x, uint32_t y, uint32_t z)
{
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
}

void setOutfitColor(OutfitColor& color, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail)
{
    color.set_head(head);
    color.set_torso(torso);
    color.set_legs(legs);
    color.set_detail(detail);
}

namespace {
// A Qt message handler is a plain function without a context argument, so the target list has to
// be reached through a global. It is null outside translate.
QStringList* capturedWarnings = nullptr;

// Messages of other kinds are dropped and nothing is passed on to the previous handler.
void captureWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(text);
}
} // namespace

TTranslatorUnderTest::TTranslatorUnderTest()
    : m_device(std::make_shared<QBuffer>())
{
    m_device->open(QIODevice::WriteOnly);
    auto deviceWriter = std::make_shared<shared::TIODeviceWriter>(QDataStream::LittleEndian, m_device);
    auto rsa = std::make_shared<::shared::TRsaHelper>();
    rsa->setPublicKey(::shared::RsaPublicKeyModulus);
    // The lists are told apart by position alone, so 3031 must stay in the fifth.
    const appearances::TSpecialAppearancesForProtocolParsing special({}, {}, {}, {}, { 3031 }, {}, {}, {});
    m_translator = std::make_shared<TProtobufClientMessageTranslator>(std::make_shared<TProtobufObjectPositionHelper>(),
        special, std::make_shared<TProtocolWriter>(deviceWriter), rsa);
}

QByteArray TTranslatorUnderTest::translate(const std::shared_ptr<const GameclientMessage>& message)
{
    // Clearing the bytes does not move the device's position; without the seek, a second message
    // would not start at byte 0.
    m_device->buffer().clear();
    m_device->seek(0);
    // The list is not cleared between calls, so warnings add up over the life of one translator.
    capturedWarnings = &m_warnings;
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    // The handler is process-wide. It is restored on both ways out, since otherwise the pointer
    // would outlive this object's list.
    try {
        m_translator->translate(message);
    } catch (...) {
        qInstallMessageHandler(previous);
        capturedWarnings = nullptr;
        throw;
    }
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    return m_device->data();
}

// GoogleTest requires these names to be unique and to consist of letters, digits and underscores,
// which binds the row names too.
std::string goldenRowName(const ::testing::TestParamInfo<TGoldenRow>& info)
{
    return info.param.name;
}

std::shared_ptr<const GameclientMessage> sentThroughRequestSlot(const TGoldenRow& golden)
{
    TProtocolMessageQueue queue(nullptr);
    std::vector<std::shared_ptr<const GameclientMessage>> handedOn;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&handedOn](const std::shared_ptr<GameclientMessage>& message) { handedOn.push_back(message); });
    const GameclientMessage& message = *golden.message;
    bool sent = false;
// Expands to one test per slot, and sent lets only the first match run. Only the payload goes in,
// so the message type comes from the slot and not from the row.
#define QUARN_SEND_THROUGH_SLOT(Payload, slot, parameter, type)                                                        \
    if (!sent && message.HasExtension(Payload::payload)) {                                                             \
        queue.slot(message.GetExtension(Payload::payload));                                                            \
        sent = true;                                                                                                   \
    }
    QUARN_CLIENT_REQUEST_SLOTS(QUARN_SEND_THROUGH_SLOT)
#undef QUARN_SEND_THROUGH_SLOT
    if (!sent)
        return golden.message;
    // A queue without configuration hands the message on during the slot call, so the list is
    // already filled here. The null returned for an empty list stops expectRowWritten at its
    // ASSERT.
    EXPECT_EQ(handedOn.size(), 1u);
    return handedOn.empty() ? nullptr : handedOn.front();
}

void expectRowWritten(const TGoldenRow& golden)
{
    const std::shared_ptr<const GameclientMessage> message = sentThroughRequestSlot(golden);
    ASSERT_TRUE(message);
    TTranslatorUnderTest translator;
    const QByteArray written = translator.translate(message);
    if (!golden.hasEncryptedBlock) {
        EXPECT_EQ(written.toHex(' '), golden.expected.toHex(' '));
    } else {
        // The slices below rely on this size: with 10 bytes in front, 138 must have been written.
        // The encrypted part is compared only after decryption, and only as far as plainBlockStart
        // reaches.
        ASSERT_EQ(written.size(), golden.expected.size() + 128);
        EXPECT_EQ(written.left(golden.expected.size()).toHex(' '), golden.expected.toHex(' '));
        const QByteArray plain = testsupport::decryptWithTestKey(written.right(128));
        EXPECT_EQ(plain.left(golden.plainBlockStart.size()).toHex(' '), golden.plainBlockStart.toHex(' '));
    }
    // A row with warns set needs exactly one warning; two fail just as none does.
    EXPECT_EQ(translator.warnings().size(), golden.warns ? 1 : 0) << translator.warnings().join('\n').toStdString();
}

} // namespace quarn::protocol::test
