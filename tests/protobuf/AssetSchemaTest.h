#pragma once
// Base of the asset schema tests: the files of the synthetic asset set, text fixtures
// encoded by protoc (a writer independent of the generated classes) and hand-made wire bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quarn::protobuf::tests {

class AssetSchemaTest : public ::testing::Test {
protected:
    // The bytes of one file of the synthetic asset set, written once per test run into a
    // temporary directory.
    static std::string generatedFile(const char* fileName);
    // What `protoc --encode=<typeName>` makes of tests/protobuf/fixtures/<fixtureName>, with
    // `protoFile` given relative to src (for example "protobuf/map.proto").
    static std::string protocEncoded(const char* protoFile, const char* typeName, const char* fixtureName);

    static std::string varint(uint64_t value);
    static std::string varintField(uint32_t number, uint64_t value);
    static std::string lengthDelimitedField(uint32_t number, const std::string& payload);
};

} // namespace quarn::protobuf::tests
