#pragma once
// A small, self-consistent set of asset files made through the generated schema classes,
// so that the readers of the asset files can be tested on real files.

#include "protobuf/appearances.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/minimapmarkers.pb.h"
#include "protobuf/sounds.pb.h"
#include "protobuf/staticdata.pb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarn::syntheticassets {

class TSyntheticAssetSet {
public:
    // The names under which writeTo() stores the files.
    static constexpr const char* AppearancesFileName = "appearances.dat";
    static constexpr const char* StaticDataFileName = "staticdata.dat";
    static constexpr const char* StaticMapDataFileName = "staticmapdata.dat";
    static constexpr const char* MapDataFileName = "mapdata.dat";
    static constexpr const char* SoundsFileName = "sounds.dat";
    static constexpr const char* MinimapMarkersFileName = "minimapmarkers.bin";
    // The mask of one sub-area, which a test takes away to see an installation that lacks a file.
    static constexpr const char* RemovableMapPictureFileName = "subarea-12.png";

    // Object ids with a fixed role; every one names an object of the set.
    static constexpr uint32_t GoldCoinId = 3031;
    static constexpr uint32_t PlatinumCoinId = 3035;
    static constexpr uint32_t CrystalCoinId = 3043;
    static constexpr uint32_t QuarnCoinId = 22118;
    static constexpr uint32_t StampedLetterId = 3506;
    // A book the player may write in again and again.
    static constexpr uint32_t WritableBookId = 3508;
    static constexpr uint32_t SupplyStashId = 28750;
    static constexpr uint32_t StandardRewardChestId = 19250;
    // Upgradeable like the sword (3300), in the same classification.
    static constexpr uint32_t AxeId = 3320;
    // The forge's currencies, which its pages and buttons draw.
    static constexpr uint32_t ExaltedDustId = 37160;
    static constexpr uint32_t ExaltedSliverId = 37109;
    static constexpr uint32_t ExaltedCoreId = 37110;
    // The figure a boss of the bosstiary wears that is an object, not a creature.
    static constexpr uint32_t OssuaryIdolId = 3702;

    static quarn::protobuf::appearances::Appearances appearances();
    static quarn::protobuf::staticdata::StaticData staticData();
    static quarn::protobuf::staticdata::StaticMapData staticMapData();
    static quarn::protobuf::map::Map mapData();
    // A map asset of the size of a whole world, for the benchmarks: 3,000 areas of four sub-areas each, a mask
    // picture per sub-area, 6,000 NPCs, 8,000 satellite and minimap pictures, over 2,400 × 2,000 fields.
    static quarn::protobuf::map::Map largeMapData();
    // One sound file of the catalogue; the installation writes it as a sine clip of the id's tone
    // (clipFrequencyForSoundId), `seconds` long, in the format of its name's suffix.
    struct TSoundClip {
        uint32_t id;
        const char* fileName;
        const char* originalFileName;
        bool isStream;
        double seconds;
    };
    static std::vector<TSoundClip> soundClips();
    static quarn::protobuf::sound::Sounds sounds();
    static quarn::protobuf::minimap::MinimapMarkerFileContent minimapMarkers();

    // Serialises every file of the set into `directory`, which is created when missing, and
    // returns the paths written. Throws std::runtime_error naming a file that cannot be written.
    static std::vector<std::string> writeTo(const std::string& directory);
};

} // namespace quarn::syntheticassets
