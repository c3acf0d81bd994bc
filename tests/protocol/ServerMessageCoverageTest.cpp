/*
 * Compares three sets of opcodes: those accepted, those with a registered reader and those that
 * open a row in the translation tables. The comparison returns its findings as text, so one test
 * can require an empty list for the real sets and another can damage copies of them and check that
 * the damage is reported.
 */
#include "TranslatorTestSupport.h"

#include "protocol/ServerMessageReaders.h"

#include <gtest/gtest.h>

#include <set>

namespace quarn::protocol::tests {
namespace {

// The opcodes the translator accepts as messages, the two payload-less key frames excepted.
std::set<int> messageOpcodes()
{
    std::set<int> opcodes;
    // Both ends of each pair are included, so { 15, 15 } adds a single opcode.
    for (const auto& [first, last] : std::initializer_list<std::pair<int, int>> {
             { 3, 4 }, { 10, 11 }, { 15, 15 }, { 20, 25 }, { 29, 31 }, { 40, 45 }, { 93, 98 }, { 100, 254 } })
        for (int opcode = first; opcode <= last; ++opcode)
            opcodes.insert(opcode);
    return opcodes;
}

// What is wrong with the opcodes read and tested: an accepted opcode without a reader or a
// row, a reader for an opcode that is not accepted.
std::vector<std::string> coverageFaults(const std::set<int>& readers, const std::set<int>& rows)
{
    const std::set<int> accepted = messageOpcodes();
    std::vector<std::string> faults;
    for (const int opcode : accepted) {
        if (!readers.count(opcode))
            faults.push_back("opcode " + std::to_string(opcode) + " has no reader");
        if (!rows.count(opcode))
            faults.push_back("opcode " + std::to_string(opcode) + " has no row");
    }
    for (const int opcode : readers)
        if (!accepted.count(opcode))
            faults.push_back("opcode " + std::to_string(opcode) + " is not accepted but has a reader");
    return faults;
}

// The set swallows duplicates, so a test that wants to notice two readers for one opcode has to
// compare its size with that of the reader list.
std::set<int> readerOpcodes()
{
    std::set<int> opcodes;
    for (const TServerMessageReader& reader : serverMessageReaders())
        opcodes.insert(reader.opcode);
    return opcodes;
}

std::set<int> rowOpcodes()
{
    std::set<int> opcodes;
    for (const TTranslationTable* table : translationTables())
        for (const TTranslationCase& row : table->cases)
            opcodes.insert(static_cast<uint8_t>(bytesFromHex(row.hex).at(0)));
    return opcodes;
}

TEST(ServerMessageCoverage, EveryAcceptedOpcodeHasAReaderAndARow)
{
    const std::set<int> readers = readerOpcodes();
    EXPECT_EQ(serverMessageReaders().size(), readers.size()) << "an opcode has two readers";
    for (const std::string& fault : coverageFaults(readers, rowOpcodes()))
        ADD_FAILURE() << fault;
}

TEST(ServerMessageCoverage, AnOpcodeWithoutReaderOrRowIsFound)
{
    std::set<int> readers = readerOpcodes();
    std::set<int> rows = rowOpcodes();
    readers.erase(110);
    rows.erase(250);
    readers.insert(5);
    // The order is fixed: accepted opcodes ascending, then surplus readers, which is why 5 comes
    // last. The exact match also needs the undamaged sets to have no faults.
    EXPECT_EQ(coverageFaults(readers, rows),
        (std::vector<std::string> { "opcode 110 has no reader", "opcode 250 has no row",
            "opcode 5 is not accepted but has a reader" }));
}

} // namespace
} // namespace quarn::protocol::tests
