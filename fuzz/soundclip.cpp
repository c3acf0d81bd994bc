// A sound clip, an asset file on disk that no hash checks: decoded into samples on the thread pool, or checked and
// then streamed by the sound library as a player does it (in chunks, to the end of the file).

#include "FuzzSupport.h"

#include "sound/SoundFileCheck.h"
#include "sound/TSoundDecompressorThreadpool.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/Err.hpp>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The library reports every file it cannot open; printing that would slow the fuzzer down.
    static const bool quiet = [] {
        sf::err().rdbuf(nullptr);
        return true;
    }();
    (void)quiet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (const auto raw = quarn::sound::TSoundDecompressorThreadpool::decodeSamples(bytes)) {
        if (raw->samples.empty() || raw->channelCount == 0 || raw->sampleRate == 0)
            std::abort();
    }
    if (!quarn::sound::soundDataDefect(bytes).isEmpty())
        return 0;
    sf::InputSoundFile stream;
    if (!stream.openFromMemory(bytes.constData(), bytes.size()))
        return 0;
    // What a streamed player holds: one second of samples, read over and over until the file ends.
    std::vector<sf::Int16> buffer(stream.getSampleRate() * stream.getChannelCount());
    for (int chunk = 0; chunk < 64; ++chunk) {
        if (stream.read(buffer.data(), buffer.size()) < buffer.size())
            break;
    }
    return 0;
}
