/*
 * Compares the protocol type tables with the payload classes of the generated lists, in both
 * directions. Each list is expanded into a map keyed by extension number, and each table entry
 * looks up its payload there, checks it and removes it. What remains in the map at the end has no
 * table entry and is reported. Along the way the test confirms that protobuf knows the extension
 * and that Qt can create the class by name.
 */
#include "ProtocolTypeTables.h"

#include "protobuf/ProtocolMetaTypes.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include <QMetaType>

#include <functional>
#include <map>
#include <string>

namespace quarn::protobuf::tests {
namespace {

using namespace quarn::protobuf::protocol;

// One payload class as the generated list names it: its extension number, its
// type name, and whether an envelope parsed from bytes holds it as that payload.
struct TGeneratedPayload {
    std::string typeName;
    std::string qualifiedClassName;
    // Stored as a function object so that payloads of different classes fit into one map.
    std::function<bool(const std::string& envelopeBytes)> envelopeHoldsPayload;
};

template <typename Envelope, typename Payload> TGeneratedPayload generatedPayload(const char* className)
{
    return { Payload::default_instance().GetTypeName(), std::string("quarn::protobuf::protocol::") + className,
        [](const std::string& bytes) {
            // A parse alone proves little, since an unregistered extension also parses.
            // HasExtension is what tells the two cases apart.
            Envelope envelope;
            return envelope.ParseFromString(bytes) && envelope.HasExtension(Payload::payload);
        } };
}

// Declared without a body: each envelope type needs its own specialization, because the payload
// lists are macros and cannot be chosen by a template argument.
template <typename Envelope> std::map<int, TGeneratedPayload> generatedPayloads();

template <> std::map<int, TGeneratedPayload> generatedPayloads<GameclientMessage>()
{
// Expands to one map entry per payload, and #Class turns the class name into the text used for the
// Qt lookup. The map holds one entry per number, so a second payload with the same number would
// not appear in it.
#define QUARN_TEST_PAYLOAD(Class, number) { number, generatedPayload<GameclientMessage, Class>(#Class) },
    return { QUARN_GAMECLIENT_PAYLOADS(QUARN_TEST_PAYLOAD) };
#undef QUARN_TEST_PAYLOAD
}

template <> std::map<int, TGeneratedPayload> generatedPayloads<GameserverMessage>()
{
#define QUARN_TEST_PAYLOAD(Class, number) { number, generatedPayload<GameserverMessage, Class>(#Class) },
    return { QUARN_GAMESERVER_PAYLOADS(QUARN_TEST_PAYLOAD) };
#undef QUARN_TEST_PAYLOAD
}

// The type in field 1 and an empty payload under the given extension number.
std::string envelopeBytes(int type, int extensionNumber)
{
    std::string bytes;
    {
        ::google::protobuf::io::StringOutputStream stream(&bytes);
        ::google::protobuf::io::CodedOutputStream out(&stream);
        out.WriteTag(1 << 3);
        out.WriteVarint32(static_cast<uint32_t>(type));
        // Wire type 2 with length 0 is a present but empty message. Type 0 with extension 300
        // gives the five bytes 08 00 E2 12 00.
        out.WriteTag((static_cast<uint32_t>(extensionNumber) << 3) | 2);
        out.WriteVarint32(0);
    }
    // The string is complete only after the block above has ended, because the coded stream trims
    // unused buffer space when it is destroyed.
    return bytes;
}

template <typename Envelope> void expectTableMatchesRegistrations(const std::vector<TProtocolTypeTableEntry>& table)
{
    // The names must be registered before QMetaType::type can find them below.
    registerProtocolMetaTypes();
    auto generated = generatedPayloads<Envelope>();
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.payloadClass);
        // Field number 0 is not valid in protobuf, so the type with value 0 has its payload at
        // extension 300. For the other types both numbers are equal.
        const int extensionNumber = entry.value == 0 ? 300 : entry.value;
        const auto found = generated.find(extensionNumber);
        // A failed ASSERT returns from this function, so later entries and the leftover check are
        // skipped for this table.
        ASSERT_NE(found, generated.end()) << "no payload at extension " << extensionNumber;
        const TGeneratedPayload& payload = found->second;
        EXPECT_EQ(payload.typeName, std::string("quarn.protobuf.protocol.") + entry.payloadClass);
        // A payload whose extension is not registered would land among the unknown fields.
        EXPECT_TRUE(payload.envelopeHoldsPayload(envelopeBytes(entry.value, extensionNumber)));

        const int metaType = QMetaType::type(payload.qualifiedClassName.c_str());
        ASSERT_NE(metaType, QMetaType::UnknownType);
        void* created = QMetaType::create(metaType);
        // The name comes from the created object itself, so this shows that the Qt name leads to
        // the right class and not merely to some registered type.
        EXPECT_EQ(static_cast<::google::protobuf::MessageLite*>(created)->GetTypeName(), payload.typeName);
        QMetaType::destroy(metaType, created);
        // Erasing invalidates the payload reference, so this has to stay the last step. It also
        // makes a second table entry with the same number fail at the lookup.
        generated.erase(found);
    }
    for (const auto& [number, payload] : generated)
        ADD_FAILURE() << payload.typeName << " at extension " << number << " is not in the type table";
}

TEST(PayloadRegistrationTest, everyClientTypeResolvesToItsRegisteredPayload)
{
    expectTableMatchesRegistrations<GameclientMessage>(gameclientTypeTable);
}

TEST(PayloadRegistrationTest, everyServerTypeResolvesToItsRegisteredPayload)
{
    expectTableMatchesRegistrations<GameserverMessage>(gameserverTypeTable);
}

} // namespace
} // namespace quarn::protobuf::tests
