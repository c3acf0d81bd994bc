#include "TranslatorTestSupport.h"

#include "protocol/ServerMessageReaders.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <random>

namespace quarn::protocol::tests {
namespace {

// A broken or hostile server sends anything: every packet of random bytes must end in
// messages or in a clean std::runtime_error, never in a crash, a hang or a huge allocation.
TEST(ServerMessageFuzz, RandomPacketsEndInMessagesOrACleanFailure)
{
    std::vector<uint8_t> opcodes;
    for (const auto& reader : serverMessageReaders())
        opcodes.push_back(reader.opcode);

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> length(1, 48);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> opcode(0, opcodes.size() - 1);
    TTranslatorOnBytes input({});
    int messages = 0;
    int failures = 0;
    QElapsedTimer clock;
    clock.start();
    for (int packet = 0; packet < 100000; ++packet) {
        QByteArray bytes(length(random), '\0');
        for (char& value : bytes)
            value = static_cast<char>(byte(random));
        // Most packets start with a message the translator reads, so that its readers get the noise.
        if (packet % 8 != 0)
            bytes[0] = static_cast<char>(opcodes[opcode(random)]);
        input.buffer->close();
        input.buffer->setData(bytes);
        input.buffer->open(QIODevice::ReadOnly);
        try {
            while (!input.atEnd()) {
                input.translator->readServerMessage();
                ++messages;
            }
        } catch (const std::runtime_error&) {
            ++failures;
        }
    }
    EXPECT_GT(messages, 10000);
    EXPECT_GT(failures, 10000);
    EXPECT_LT(clock.elapsed(), 120000) << "the translator is far too slow on random input";
}

// The valid rows of every table, damaged: a byte flipped, a byte made 0xFF (counts and lengths
// grow beyond the bytes), the message cut and followed by noise, a byte inserted. The damage
// reaches the deep branches that random packets rarely get to; each must still end in messages
// or one clean failure.
TEST(ServerMessageFuzz, MutatedRowsEndInMessagesOrACleanFailure)
{
    std::mt19937 random(20261213);
    int messages = 0;
    int failures = 0;
    QElapsedTimer clock;
    clock.start();
    for (const TTranslationTable* table : translationTables())
        for (const TTranslationCase& row : table->cases) {
            const QByteArray message = bytesFromHex(row.hex);
            std::uniform_int_distribution<int> position(1, std::max(1, message.size() - 1));
            std::uniform_int_distribution<int> byte(1, 255);
            for (int round = 0; round < 64; ++round) {
                QByteArray mutated = message;
                const int at = std::min(position(random), mutated.size());
                switch (round % 4) {
                case 0:
                    if (at < mutated.size())
                        mutated[at] = static_cast<char>(mutated[at] ^ byte(random));
                    break;
                case 1:
                    if (at < mutated.size())
                        mutated[at] = '\xFF';
                    break;
                case 2:
                    mutated.truncate(at);
                    for (int extra = byte(random) % 8; extra > 0; --extra)
                        mutated.append(static_cast<char>(byte(random)));
                    break;
                default:
                    mutated.insert(at, static_cast<char>(byte(random)));
                    break;
                }
                TTranslatorOnBytes input(setUpBytes(row) + mutated);
                try {
                    if (row.mapPosition)
                        input.translator->readServerMessage();
                    while (!input.atEnd()) {
                        input.translator->readServerMessage();
                        ++messages;
                    }
                } catch (const std::runtime_error&) {
                    ++failures;
                }
            }
        }
    EXPECT_GT(messages, 1000);
    EXPECT_GT(failures, 1000);
    EXPECT_LT(clock.elapsed(), 120000) << "the translator is far too slow on damaged rows";
}

} // namespace
} // namespace quarn::protocol::tests
