// One entry into a chat view of a full channel: the channel drops its oldest entry, the view
// removes that line, formats the new one, inserts it at row 0 and measures it for the list.
// Beside it, laying out that line's text document alone, the part no view can avoid.

#include "gamewindow/chat/TChatChannelController.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"
#include "config/TClientOptions.h"
#include "support/InterleavedRatio.h"
#include "support/SmokeRun.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;

constexpr int backlog = 1000;
const QDateTime noon(QDate(2026, 3, 14), QTime(12, 0));

chat::TChatEntry lineFor(int number)
{
    return chat::makeSpeakerWithLevelChatEntry(noon, QColor(240, 240, 0), QStringLiteral("Dask Morrow"), 87, false,
        QStringLiteral("selling a lantern, three ropes and %1 arrows <cheap> near the old mill").arg(number), 0);
}

void BM_ChatViewEntryIntoFullChannel(benchmark::State& state)
{
    auto channel = std::make_shared<chat::TChatChannel>(backlog, chat::makeSharedLocalChatChannelIdentifier());
    for (int number = 0; number < backlog; ++number)
        channel->addEntry(lineFor(number));
    gamewindow::TChatChannelController view(std::make_shared<config::TClientOptions>(), nullptr, false);
    view.setChatWidth(600);
    view.setChatChannel(channel);
    int number = backlog;
    const auto oneEntry = [&] {
        channel->addEntry(lineFor(number++));
        benchmark::DoNotOptimize(view.index(0).data(Qt::SizeHintRole));
    };
    for (auto _ : state)
        oneEntry();

    const int runs = bench::smokeOr(200, 2);
    const QString html = view.index(0).data(gamewindow::TChatChannelController::ChatTextRole).toString();
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                oneEntry();
        },
        [&] {
            for (int run = 0; run < runs; ++run) {
                QTextDocument document;
                document.setDefaultFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
                document.setDocumentMargin(0);
                document.setTextWidth(600);
                document.setHtml(html);
                benchmark::DoNotOptimize(document.size());
            }
        });
    bench::reportRatios(state, { { "ratio_to_document_layout", ratio } });
    if (view.rowCount() != backlog)
        state.SkipWithError("the view does not hold the channel's backlog");
}

BENCHMARK(BM_ChatViewEntryIntoFullChannel)->Unit(benchmark::kMicrosecond);

} // namespace
