// The sound catalogue asset: every sound, effect, stream and music template it names is looked up as the sound
// engine does.

#include "FuzzSupport.h"

#include "sound/TSoundMetadataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quarn::sound::TSoundMetadataManager catalogue(2.0f);
    catalogue.loadSoundsAsset(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    for (const uint16_t id : catalogue.soundIds()) {
        if (const auto sound = catalogue.sound(id)) {
            catalogue.describeSound(id);
            catalogue.findSoundByFilename(sound->filename);
        }
        catalogue.numericSoundEffect(id);
        catalogue.describeNumericSoundEffect(id);
        catalogue.ambienceStream(id);
        catalogue.musicTemplate(id);
        catalogue.ambienceObjectStream(id);
    }
    catalogue.titleMusicTemplate();
    catalogue.ambienceObjectStreams();
    catalogue.assignDataTypes();
    return 0;
}
