/*
 * Builds the synthetic world's appearances manager and its sprite sheets in memory. One function
 * registers each sheet's name and sprite id range as metadata and loads the appearances against
 * it; another stores the pixels under the same names. The two are tied together only by the sheet
 * index, from which both derive name and range, so a change to either must be made in both.
 */
#include "syntheticworld/SyntheticAppearances.h"

#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <algorithm>

namespace quarn::syntheticworld {

namespace {
constexpr uint32_t syntheticSpritesPerSheet = 144;

QString syntheticSpritesheetName(uint32_t sheet)
{
    return QStringLiteral("world-%1.bmp").arg(sheet);
}

// The effect that outfit 0 is drawn with, which the manager requires.
constexpr uint32_t outfitZeroEffectId = 13;

// Leaves an existing effect with this id untouched, so the id is not added twice.
void addOutfitZeroEffect(protobuf::appearances::Appearances& appearances)
{
    const auto& effects = appearances.effect();
    if (std::any_of(effects.begin(), effects.end(), [](const auto& effect) { return effect.id() == outfitZeroEffectId; }))
        return;
    auto* effect = appearances.add_effect();
    effect->set_id(outfitZeroEffectId);
    auto* group = effect->add_frame_group();
    group->set_fixed_frame_group(protobuf::appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL);
    auto* info = group->mutable_sprite_info();
    info->set_pattern_width(1);
    info->set_pattern_height(1);
    info->set_pattern_depth(1);
    info->set_layers(1);
    info->add_sprite_id(1);
}
} // namespace

std::shared_ptr<appearances::TAppearancesManager> loadSyntheticAppearances()
{
    // Sheets of 144 sprites of 32 by 32 pixels cover every sprite id the set uses.
    auto metadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    for (uint32_t sheet = 0; sheet < syntheticSpritesheetCount; ++sheet) {
        // Ids start at 1 and the ranges adjoin without overlap: sheet 0 covers 1 to 144, sheet 1
        // covers 145 to 288.
        metadata->addSpritesheet(syntheticSpritesheetName(sheet), sheet * syntheticSpritesPerSheet + 1,
            (sheet + 1) * syntheticSpritesPerSheet, 0);
    }
    auto appearances = syntheticassets::TSyntheticAssetSet::appearances();
    // Must come before serialising, because the manager reads the bytes and not this object.
    addOutfitZeroEffect(appearances);
    const std::string bytes = appearances.SerializeAsString();
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    // The size is passed explicitly because serialised protobuf data can contain zero bytes, where
    // a QByteArray made from the pointer alone would end.
    manager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), metadata);
    manager->postprocessAppearances(*metadata);
    return manager;
}

void storeSyntheticSpritesheets(sprites::TSpritesheetManager& manager)
{
    using syntheticassets::TSyntheticInstallation;
    for (uint32_t sheet = 0; sheet < syntheticSpritesheetCount; ++sheet) {
        TSyntheticInstallation::TSpritesheet description;
        description.firstSpriteId = sheet * syntheticSpritesPerSheet + 1;
        description.lastSpriteId = (sheet + 1) * syntheticSpritesPerSheet;
        description.bmp = true;
        manager.storeDecompressedSpritesheet(syntheticSpritesheetName(sheet),
            std::make_shared<QImage>(TSyntheticInstallation::spritesheetImage(description)));
    }
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> makeSyntheticInstanceFactory()
{
    // Each call loads a new manager, so factories from separate calls do not share one.
    return std::make_shared<appearances::TAppearanceInstanceFactory>(loadSyntheticAppearances());
}

} // namespace quarn::syntheticworld
