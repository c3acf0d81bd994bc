// The chat's per-frame and per-message work: the on-map texts' frame update at full limits
// beside a bare loop over the same expiry times, and talk messages into a full local chat
// beside storing the same lines directly.

#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "effects/TEffectStorage.h"
#include "shared/IClockService.h"
#include "shared/TQuarnUrlTools.h"
#include "support/CountedHeapAllocations.h"
#include "support/InterleavedRatio.h"
#include "support/TPlaceholderTranslator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace quarn;

// A clock that stands still unless somebody sets `now`, which counts milliseconds. Neither
// benchmark here moves it, so it reads 0 throughout and the frame times are passed to the storage
// directly.
class TBenchClock : public ::shared::IClockService {
public:
    // Milliseconds to nanoseconds, so both readings agree: with now at 5 this gives 5000000 and
    // the date is 5 ms after the epoch.
    int64_t nanoseconds() override { return now * 1000000; }
    QDateTime currentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now, Qt::UTC); }
    int64_t now = 0;
};

// The bubble headings and channel names need a text with a place for the name; the wording does not matter.
// Translators need an application object, which the benchmark's own main does not make.
class TChatBenchTranslation {
    // The order of the members matters. QCoreApplication keeps a reference to argc and uses argv
    // for as long as it lives, so both come before it; the translator comes last and is therefore
    // destroyed while the application still exists.
    int m_argc = 1;
    char m_name[11] = "chat_bench";
    char* m_argv[1] = { m_name };
    QCoreApplication m_application { m_argc, m_argv };
    quarn::bench::TPlaceholderTranslator m_translator;
};

// These two are the limits given to the storage and also the bounds of the loops that fill it; the
// storage is only full if both use the same numbers.
constexpr int32_t speechBubbles = 10;
constexpr int32_t waitingMessages = 9;

// Every list of the storage at its limit, with texts that last far beyond the measured frames.
void fillToTheLimits(chat::TTextStorage& texts)
{
    const QString longText = QString(200, QLatin1Char('x'));
    texts.setStatusMessage(longText, Qt::white, false);
    texts.setCentreMessage(longText, Qt::white, false);
    // One round more than the waiting limit, so 10 messages of each kind: the queue is full even
    // when one of them is already on show.
    for (int i = 0; i <= waitingMessages; ++i) {
        texts.addGameMessage(longText, Qt::white);
        texts.addPrivateMessage(QStringLiteral("Teller"), longText, Qt::cyan);
    }
    // Each speaker has a name and a field of their own, so that the lines gather in ten separate
    // bubbles, each with as many lines as it can hold.
    for (int speaker = 0; speaker < speechBubbles; ++speaker)
        for (int line = 0; line < chat::TPersonalizedSpeechBubble::maximumNumberOfLines; ++line)
            texts.addSpeech(QStringLiteral("Speaker %1").arg(speaker), chat::ESpeechVolume::Say, longText, Qt::yellow,
                { 1000 + speaker, 1000, 7 });
    for (int npc = 0; npc < chat::TTextStorage::maximumNumberOfNpcSpeechBubbles; ++npc) {
        const QString name = QStringLiteral("Keeper %1").arg(npc);
        texts.addNpcSpeechBubble(name, Qt::cyan, { 1000, 1000 + npc, 7 });
        texts.addNpcText(name, longText);
    }
}

// The expiry of every text the frame update looks at.
std::vector<int64_t> expiryTimes(chat::TTextStorage& texts)
{
    // The four entries stand for the status, centre, game and private texts, whose expiry is not
    // read from the storage. The value only has to lie beyond the last measured frame, 999, so
    // that the bare loop finds none of them expired.
    std::vector<int64_t> expiries { 999999999, 999999999, 999999999, 999999999 };
    for (int i = 0; i < texts.getNumberOfSpeechBubbles(); ++i)
        for (const auto& line : texts.getSpeechBubble(i)->getLines())
            expiries.push_back(line.expiry);
    for (int i = 0; i < texts.getNumberOfNpcSpeechBubbles(); ++i)
        expiries.push_back(texts.getNpcSpeechBubble(i).current().expiry);
    return expiries;
}

// Measures twice: the benchmark loop gives the time and the allocations of a frame, then the
// interleaved runs set the same update against the bare loop over the expiry times.
void TextStorageSteadyFrame(benchmark::State& state)
{
    // Declared first, so that the application and its translator exist before the storage is made
    // and are destroyed after it.
    const TChatBenchTranslation translation;
    const auto clock = std::make_shared<TBenchClock>();
    chat::TTextStorage texts(clock, speechBubbles, waitingMessages);
    fillToTheLimits(texts);
    // A snapshot taken once. It matches the storage only while no text expires or is added, which
    // the check at the end confirms for the speech bubbles.
    const std::vector<int64_t> expiries = expiryTimes(texts);
    int64_t time = 1;
    int64_t allocations = 0;
    for (auto _ : state) {
        // The counter is read right before and after the update, so allocations of the benchmark
        // library itself are not counted.
        const int64_t before = bench::countedHeapAllocations();
        // The remainder keeps the time below 1000 however many iterations run: it goes 2, 3, up to
        // 999, then 0 again. A time that kept growing would in the end expire the texts and leave
        // less and less to update.
        texts.updateToTime(++time % 1000);
        allocations += bench::countedHeapAllocations() - before;
    }
    int64_t expired = 0;
    // Both sides go through the same 1000 frames. The first is the figure, the second the
    // reference it is divided by; the sum handed to DoNotOptimize keeps the compiler from dropping
    // the bare loop.
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int frame = 0; frame < 1000; ++frame)
                texts.updateToTime(frame);
        },
        [&] {
            for (int frame = 0; frame < 1000; ++frame)
                for (const int64_t expiry : expiries)
                    expired += expiry <= frame ? 1 : 0;
            benchmark::DoNotOptimize(expired);
        });
    state.counters["texts"] = static_cast<double>(expiries.size());
    state.counters["allocations_per_frame"]
        = static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    bench::reportRatios(state, { { "ratio_to_expiry_loop", ratio } });
    if (texts.getNumberOfSpeechBubbles() != speechBubbles)
        state.SkipWithError("a bubble expired during the steady frames");
}
BENCHMARK(TextStorageSteadyFrame);

quarn::protobuf::protocol::GameserverMessageTalk sayMessage()
{
    quarn::protobuf::protocol::GameserverMessageTalk message;
    message.set_mode(quarn::protobuf::protocol::CHATMESSAGE_MODE_SAY);
    message.set_speaker_name("Wendrel");
    message.set_speaker_level(42);
    message.set_statement_id(1);
    message.set_text("Fresh bread at the mill, two coins a loaf.");
    auto* position = message.mutable_position();
    position->set_x(1000);
    position->set_y(1000);
    position->set_z(7);
    return message;
}

void TalkIntoAFullLocalChat(benchmark::State& state)
{
    constexpr int messages = 10000;
    // Both the storage's limit and the number of messages sent ahead, so the chat is exactly full
    // when the measuring starts and every further message has to push out an old one.
    constexpr int backlog = 1000;
    const TChatBenchTranslation translation;
    const auto clock = std::make_shared<TBenchClock>();
    const auto options = std::make_shared<config::TClientOptions>();
    const auto storage
        = std::make_shared<chat::TChatChannelStorage>(backlog, std::make_shared<chat::TClientChatEntryFactory>(clock));
    chat::TChatProtocolMessageHandler handler(std::make_shared<effects::TEffectStorage>(100),
        std::make_shared<chat::TTextStorage>(clock, speechBubbles, waitingMessages), storage, nullptr, clock, options,
        std::make_shared<quarn::shared::TQuarnUrlTools>(), {});
    const auto message = sayMessage();
    // Fills the chat through the handler itself, so its entries are the kind the measured messages
    // make.
    for (int i = 0; i < backlog; ++i)
        handler.handleTalkMessage(message);
    for (auto _ : state)
        handler.handleTalkMessage(message);
    // Taken after the loop and by the channel's current first id, because that id moves on as old
    // entries drop out.
    const auto entry = storage->getLocalChatChannel()->getEntry(storage->getLocalChatChannel()->getFirstEntryID());
    // Both sides write into the same full channel, so both pay for dropping the oldest entry. The
    // reference adds one ready entry over and over; what the handler costs beyond that is reading
    // the message, building the entry and its other work.
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int i = 0; i < messages; ++i)
                handler.handleTalkMessage(message);
        },
        [&] {
            for (int i = 0; i < messages; ++i)
                storage->getLocalChatChannel()->addEntry(entry);
        },
        1);
    // The ratio's times are milliseconds for the whole batch: 50 ms for 10000 messages would be 5
    // us each.
    state.counters["handler_us_per_message"] = ratio.figure * 1000.0 / messages;
    state.counters["addEntry_us_per_message"] = ratio.reference * 1000.0 / messages;
    bench::reportRatios(state, { { "ratio_to_addEntry", ratio } });
    // Had the channel held fewer or more entries than its limit, the figures would not be those of
    // a full chat, so the result is rejected.
    if (storage->getLocalChatChannel()->getNumberOfEntries() != backlog)
        state.SkipWithError("the local chat is not at its limit");
}
BENCHMARK(TalkIntoAFullLocalChat);

} // namespace
