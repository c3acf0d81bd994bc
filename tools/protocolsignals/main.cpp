// Writes the members of the protocol message queue that exist once per protocol
// message from checked-in tables, after checking each table against the payloads
// that the schema declares for its envelope: a payload without a row, a row
// without a payload, a message type that is not the payload's extension number or
// a test order that is not 1..n stops the build.
//
// Each table kind is one entry of kTables: the envelope whose payloads it covers,
// the payloads it leaves out, its columns, the placeholder of the queue's header
// template that receives its declarations, and the functions that render one row.
// The server messages' typed signals and the client requests' send slots are the
// two kinds.
//
// Usage: quarn_protocol_signals <descriptor set> <header template> <queue header to write>
//            <chain header to write> <server signal table> <client request slot table>

#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string kPackage = "quarn.protobuf.protocol";
const std::string kNamespace = "quarn::protobuf::protocol";

// One line of a table: the place in the chain, the message type enumerator, the payload
// class, the queue member named after it and, for a slot, the name of its parameter.
struct TRow {
    int line = 0;
    int test = 0;
    std::string messageType;
    std::string payloadClass;
    std::string member;
    std::string parameter;
};

struct TTableKind {
    std::string envelope;
    std::string messageTypeEnum;
    // Payloads of the envelope that no row stands for.
    std::set<std::string> payloadsWithoutRow;
    // The columns of a line, for the error message, and the reader of one line. A table
    // without a test column keeps its rows in table order.
    std::string columns;
    std::function<bool(std::istream&, TRow&)> readColumns;
    // The line of the header template that the declarations replace.
    std::string placeholder;
    std::function<std::string(const TRow&)> declaration;
    // The X-macro of the chain header that lists the rows in test order, its arguments
    // as the comment names them, and the arguments of one row.
    std::string chainMacro;
    std::string chainArguments;
    std::function<std::string(const TRow&)> chainEntry;
};

const std::vector<TTableKind> kTables = {
    { "GameserverMessage", "EGameserverMessageType", { "GameserverMessageUnknown" },
        "test, message type, payload, member",
        [](std::istream& fields, TRow& row) {
            return static_cast<bool>(fields >> row.test >> row.messageType >> row.payloadClass >> row.member);
        },
        "@SERVER_MESSAGE_SIGNALS@",
        [](const TRow& row) {
            return "    void " + row.member + "(const " + kNamespace + "::" + row.payloadClass + "& message);";
        },
        "QUARN_SERVER_MESSAGE_SIGNALS", "payload class, queue member",
        [](const TRow& row) { return row.payloadClass + ", " + row.member; } },
    { "GameclientMessage", "EGameclientMessageType", { "GameclientMessageUnknown", "GameclientMessageDisbandParty" },
        "slot, payload, parameter, message type",
        [](std::istream& fields, TRow& row) {
            return static_cast<bool>(fields >> row.member >> row.payloadClass >> row.parameter >> row.messageType);
        },
        "@CLIENT_REQUEST_SLOTS@",
        [](const TRow& row) {
            return "    void " + row.member + "(const " + kNamespace + "::" + row.payloadClass + "& " + row.parameter
                + ");";
        },
        "QUARN_CLIENT_REQUEST_SLOTS", "payload class, slot, parameter, message type",
        [](const TRow& row) {
            return row.payloadClass + ", " + row.member + ", " + row.parameter + ", " + row.messageType;
        } },
};

[[noreturn]] void fail(const std::string& text)
{
    throw std::runtime_error(text);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const std::string& path, const std::string& content)
{
    // Rewriting an unchanged file would rebuild everything that includes it.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream old;
        old << existing.rdbuf();
        if (old.str() == content)
            return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        fail("cannot write " + path);
}

std::vector<TRow> readTable(const TTableKind& kind, const std::string& path)
{
    std::vector<TRow> rows;
    std::istringstream lines(readFile(path));
    std::string text;
    for (int line = 1; std::getline(lines, text); ++line) {
        if (text.empty() || text[0] == '#')
            continue;
        std::istringstream fields(text);
        TRow row;
        row.line = line;
        row.test = static_cast<int>(rows.size()) + 1;
        std::string rest;
        if (!kind.readColumns(fields, row) || (fields >> rest))
            fail(path + ":" + std::to_string(line) + ": expected four columns: " + kind.columns);
        rows.push_back(row);
    }
    return rows;
}

struct TSchema {
    // Payload class -> extension number, per envelope.
    std::map<std::string, std::map<std::string, int>> payloads;
    // Enumerator -> value, per enumeration.
    std::map<std::string, std::map<std::string, int>> enums;
};

TSchema readSchema(const std::string& path)
{
    google::protobuf::FileDescriptorSet descriptors;
    std::ifstream in(path, std::ios::binary);
    if (!in || !descriptors.ParseFromIstream(&in))
        fail("cannot read the descriptor set " + path);
    const std::string prefix = "." + kPackage + ".";
    TSchema schema;
    for (const auto& file : descriptors.file()) {
        if (file.package() != kPackage)
            continue;
        for (const auto& enumeration : file.enum_type())
            for (const auto& value : enumeration.value())
                schema.enums[enumeration.name()][value.name()] = value.number();
        for (const auto& message : file.message_type())
            for (const auto& extension : message.extension())
                if (extension.extendee().compare(0, prefix.size(), prefix) == 0
                    && extension.type_name() == prefix + message.name())
                    schema.payloads[extension.extendee().substr(prefix.size())][message.name()] = extension.number();
    }
    return schema;
}

void checkTable(const TTableKind& kind, const std::vector<TRow>& rows, const TSchema& schema, const std::string& path)
{
    const auto& payloads = schema.payloads.at(kind.envelope);
    const auto& types = schema.enums.at(kind.messageTypeEnum);
    std::vector<std::string> errors;
    std::set<std::string> seenPayloads;
    std::set<std::string> seenMembers;
    std::set<int> tests;
    for (const auto& row : rows) {
        const std::string where = path + ":" + std::to_string(row.line) + ": ";
        const auto payload = payloads.find(row.payloadClass);
        if (payload == payloads.end())
            errors.push_back(where + row.payloadClass + " is not a payload of " + kind.envelope);
        else if (kind.payloadsWithoutRow.count(row.payloadClass))
            errors.push_back(where + row.payloadClass + " is a payload of " + kind.envelope + " that takes no row");
        const auto type = types.find(row.messageType);
        if (type == types.end())
            errors.push_back(where + row.messageType + " is not a value of " + kind.messageTypeEnum);
        else if (payload != payloads.end() && type->second != payload->second)
            errors.push_back(where + row.messageType + " is " + std::to_string(type->second) + " but "
                + row.payloadClass + " extends " + kind.envelope + " under " + std::to_string(payload->second));
        if (!seenPayloads.insert(row.payloadClass).second)
            errors.push_back(where + row.payloadClass + " has a second row");
        if (!seenMembers.insert(row.member).second)
            errors.push_back(where + row.member + " is named twice");
        if (!tests.insert(row.test).second)
            errors.push_back(where + "test order " + std::to_string(row.test) + " is used twice");
    }
    for (const auto& [payload, number] : payloads)
        if (!kind.payloadsWithoutRow.count(payload) && !seenPayloads.count(payload))
            errors.push_back(path + ": " + payload + " (extension " + std::to_string(number) + " of " + kind.envelope
                + ") has no row");
    if (!tests.empty() && (*tests.begin() != 1 || *tests.rbegin() != static_cast<int>(tests.size())))
        errors.push_back(path + ": the test orders are not 1 to " + std::to_string(rows.size()));
    if (!errors.empty()) {
        std::string all;
        for (const auto& error : errors)
            all += error + "\n";
        fail(all);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5 + static_cast<int>(kTables.size())) {
        std::cerr << "usage: " << argv[0] << " <descriptor set> <header template> <queue header> <chain header>";
        for (const auto& kind : kTables)
            std::cerr << " <" << kind.envelope << " table>";
        std::cerr << "\n";
        return 2;
    }
    try {
        const TSchema schema = readSchema(argv[1]);
        std::string header = readFile(argv[2]);
        std::ostringstream chain;
        chain << "// Generated by quarn_protocol_signals from the queue's tables; do not edit.\n"
                 "// The rows of each table, for the code that needs one line per row.\n"
                 "#pragma once\n";
        for (size_t index = 0; index < kTables.size(); ++index) {
            const TTableKind& kind = kTables[index];
            const std::string path = argv[5 + index];
            std::vector<TRow> rows = readTable(kind, path);
            checkTable(kind, rows, schema, path);

            std::string declarations;
            for (const auto& row : rows)
                declarations += kind.declaration(row) + "\n";
            const size_t at = header.find(kind.placeholder);
            if (at == std::string::npos)
                fail(std::string(argv[2]) + " has no " + kind.placeholder);
            // The placeholder stands on a line of its own.
            const size_t lineStart = header.rfind('\n', at) + 1;
            const size_t lineEnd = header.find('\n', at) + 1;
            header.replace(lineStart, lineEnd - lineStart, declarations);

            std::sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.test < b.test; });
            chain << "\n// X(" << kind.chainArguments << ") for every row of " << kind.envelope
                  << ", in the order of its test column or else of the table.\n"
                  << "#define " << kind.chainMacro << "(X)";
            for (const auto& row : rows)
                chain << " \\\n    X(" << kind.chainEntry(row) << ")";
            chain << "\n";
        }
        writeFile(argv[3], header);
        writeFile(argv[4], chain.str());
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
