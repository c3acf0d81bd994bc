// Loading the appearances asset at start-up: the synthetic set itself, and the set with its
// objects repeated under fresh ids to the size of a full installation's object list.

#include "appearances/TAppearancesManager.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

namespace {

using quarn::protobuf::appearances::Appearances;

std::shared_ptr<quarn::sprites::TSpritesheetsMetadataManager> spritesheets()
{
    auto metadata = std::make_shared<quarn::sprites::TSpritesheetsMetadataManager>();
    for (uint32_t sheet = 0; sheet < 100; ++sheet)
        metadata->addSpritesheet(QStringLiteral("sprites-%1.bmp").arg(sheet), sheet * 144 + 1, sheet * 144 + 144, 0);
    return metadata;
}

// `copies` times the synthetic objects, the copies under ids from 30000 up.
QByteArray appearancesAsset(int copies)
{
    Appearances appearances = quarn::syntheticassets::TSyntheticAssetSet::appearances();
    const auto originals = appearances.object();
    uint32_t nextId = 30000;
    for (int copy = 1; copy < copies; ++copy)
        for (const auto& original : originals) {
            auto* object = appearances.add_object();
            *object = original;
            object->set_id(nextId++);
        }
    const std::string bytes = appearances.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

void loadAppearances(benchmark::State& state)
{
    const QByteArray asset = appearancesAsset(static_cast<int>(state.range(0)));
    const auto metadata = spritesheets();
    for (auto _ : state) {
        quarn::appearances::TAppearancesManager manager;
        manager.loadAppearances(asset, metadata);
        benchmark::DoNotOptimize(manager.hasAppearanceType(quarn::appearances::EAppearanceKind::OBJECT, 100));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * asset.size());
}

} // namespace

BENCHMARK(loadAppearances)->Arg(1)->Arg(250)->Unit(benchmark::kMillisecond);
