/*
 * Takes a sound from file to compressed bytes to samples to playable buffer, as far along that
 * chain as the caller asks. Cheap conversions are answered directly; the others run on the global
 * thread pool, the caller gets Loading, and a signal with the sound id brings the result later.
 * Both public conversions share convertChain and differ in the forms they can return. A failed
 * chain hands back its source, which still counts as a result if the caller's type can hold it.
 */
#include "sound/TSoundDecompressorThreadpool.h"

#include "sound/SoundFileCheck.h"
#include "sound/TSoundConcurrentException.h"

#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundFileFactory.hpp>
#include <SFML/Audio/SoundFileReader.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/System/MemoryInputStream.hpp>

#include <algorithm>
#include <optional>
#include <variant>

namespace quarn::sound {

namespace {
// Every form in the order of ESoundDataType, so that a value's index is its type.
using TAnyForm = std::variant<QFileInfo, QByteArray, TRawSoundSamples, TSoundBufferPointer>;

std::optional<QByteArray> readFile(const QFileInfo& file)
{
    QFile input(file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = input.readAll();
    // An empty file counts as a failure, like one that cannot be opened.
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<TRawSoundSamples> TSoundDecompressorThreadpool::decodeSamples(const QByteArray& bytes)
{
    if (const QString defect = soundDataDefect(bytes); !defect.isEmpty()) {
        // The client plays on without this clip.
        qCritical().noquote() << "A sound clip cannot be decoded:" << defect;
        return std::nullopt;
    }
    // The stream reads straight from the bytes without copying them, and the file reads from the
    // stream. The bytes must stay unchanged until decoding ends, and the stream is declared before
    // the file so that it outlives it.
    sf::MemoryInputStream stream;
    stream.open(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    sf::InputSoundFile file;
    if (!file.openFromStream(stream))
        return std::nullopt;
    const uint64_t claimed = file.getSampleCount();
    // The count comes from the file's header, so it is limited before resize allocates memory for
    // it. The limit grows with the input, up to a fixed maximum; the size is widened first so that
    // the product is computed in 64 bits.
    const uint64_t bound = std::min(static_cast<uint64_t>(bytes.size()) * TSoundDecompressorThreadpool::maximumSamplesPerByte,
        TSoundDecompressorThreadpool::maximumSampleCount);
    // The count covers all channels together: one second of stereo at 44100 Hz is 88200 samples.
    // Zero samples, channels or rate cannot make a buffer.
    if (claimed == 0 || claimed > bound || file.getChannelCount() == 0 || file.getSampleRate() == 0)
        return std::nullopt;
    TRawSoundSamples raw;
    raw.channelCount = file.getChannelCount();
    raw.sampleRate = file.getSampleRate();
    raw.samples.resize(claimed);
    // A file shorter than its header claims is damaged.
    if (file.read(raw.samples.data(), claimed) != claimed)
        return std::nullopt;
    return raw;
}

namespace {

std::optional<TSoundBufferPointer> makeBuffer(const TRawSoundSamples& raw)
{
    auto buffer = std::make_shared<sf::SoundBuffer>();
    if (!buffer->loadFromSamples(raw.samples.data(), raw.samples.size(), raw.channelCount, raw.sampleRate))
        return std::nullopt;
    return TSoundBufferPointer(std::move(buffer));
}

// One step forward; nothing when it fails.
std::optional<TAnyForm> step(const TAnyForm& data)
{
    if (const auto* file = std::get_if<QFileInfo>(&data)) {
        if (auto bytes = readFile(*file))
            return TAnyForm(std::move(*bytes));
    } else if (const auto* bytes = std::get_if<QByteArray>(&data)) {
        if (auto raw = TSoundDecompressorThreadpool::decodeSamples(*bytes))
            return TAnyForm(std::move(*raw));
    } else if (const auto* raw = std::get_if<TRawSoundSamples>(&data)) {
        if (auto buffer = makeBuffer(*raw))
            return TAnyForm(std::move(*buffer));
    }
    // Reached after a failed step, and also for a buffer, which is the last form.
    return std::nullopt;
}

// Returns either the target form or the untouched source, never a form in between. Bytes (index 1)
// bound for a buffer (index 3) take two steps; if the second fails, the bytes come back and not
// the samples. A source already past the target is returned as it is, since there is no step
// backwards.
TAnyForm convertChain(const TAnyForm& source, ESoundDataType target)
{
    const auto targetIndex = static_cast<std::size_t>(target);
    TAnyForm data = source;
    while (data.index() < targetIndex) {
        auto next = step(data);
        if (!next)
            return source;
        data = std::move(*next);
    }
    return data.index() == targetIndex ? data : source;
}

std::optional<TAnyForm> toAnyForm(const TSoundPreprocessingData& data)
{
    if (const auto* file = std::get_if<QFileInfo>(&data))
        return TAnyForm(*file);
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        return TAnyForm(*bytes);
    if (const auto* raw = std::get_if<TRawSoundSamples>(&data))
        return TAnyForm(*raw);
    // A state carries no data to convert, whichever state it is; the callers answer it with
    // Unavailable.
    return std::nullopt;
}

// Samples are the one form a player cannot take. A failed buffer from samples thus ends as
// Unavailable, while bytes that failed to decode are still returned as bytes.
TSoundPlayableData toPlayable(TAnyForm data)
{
    if (auto* file = std::get_if<QFileInfo>(&data))
        return *file;
    if (auto* bytes = std::get_if<QByteArray>(&data))
        return *bytes;
    if (auto* buffer = std::get_if<TSoundBufferPointer>(&data))
        return *buffer;
    return ESoundDataState::Unavailable;
}

// The counterpart for stored data, where the playable buffer is the form that has no place.
TSoundPreprocessingData toPreprocessing(TAnyForm data)
{
    if (auto* file = std::get_if<QFileInfo>(&data))
        return *file;
    if (auto* bytes = std::get_if<QByteArray>(&data))
        return *bytes;
    if (auto* raw = std::get_if<TRawSoundSamples>(&data))
        return std::move(*raw);
    return ESoundDataState::Unavailable;
}

// True when there is nothing to do or when only the buffer has to be made from finished samples.
// Reading a file and decoding would hold up the calling thread.
bool runsAtOnce(const TAnyForm& source, ESoundDataType target)
{
    return source.index() == static_cast<std::size_t>(target)
        || (std::holds_alternative<TRawSoundSamples>(source) && target == ESoundDataType::PlayableBuffer);
}

// Runs the chain on the global pool and hands its mapped outcome to `finished` on the caller's thread.
template <typename TResult, typename TMap, typename TFinished>
void runInBackground(QObject* owner, TAnyForm source, ESoundDataType target, TMap map, TFinished finished)
{
    auto* watcher = new QFutureWatcher<TResult>(owner);
    // Connected before the future is set, so that a job that finishes quickly is not missed. With
    // owner as parent and context, nothing is called once the owner is gone.
    QObject::connect(watcher, &QFutureWatcher<TResult>::finished, owner, [watcher, finished] {
        TResult result = ESoundDataState::Unavailable;
        try {
            // Rethrows what the job threw; the result then stays Unavailable, so the caller hears
            // of every finished job, failed or not.
            result = watcher->result();
        } catch (const QException&) {
        }
        finished(std::move(result));
        // The watcher is still sending its signal here and must not be deleted directly.
        watcher->deleteLater();
    });
    // The job captures values only and not the owner, so it may still be running when the owner is
    // destroyed.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [source = std::move(source), target, map] {
        try {
            return map(convertChain(source, target));
        } catch (const std::exception& error) {
            // QtConcurrent carries only exceptions derived from QException to the waiting side
            // with their type, so others are wrapped.
            throw TSoundConcurrentException(error);
        }
    }));
}
} // namespace

TSoundDecompressorThreadpool::TSoundDecompressorThreadpool(QObject* parent)
    : QObject(parent)
{
    // Qt needs these types registered by name to pass them through queued signal connections.
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<TSoundPreprocessingData>();
    qRegisterMetaType<TSoundPlayableData>();
    // The sound library fills its table of file formats on its first file open, without a lock: two decodes (or a
    // decode and a stream) opening their first files at once could corrupt it. Asking it once here, on the thread
    // that makes the pool and before any job, fills the table; it is only read from then on. The empty input is
    // refused, and that refusal is no news worth printing.
    std::streambuf* const errors = sf::err().rdbuf(nullptr);
    // A refused input yields a null pointer, which delete accepts.
    delete sf::SoundFileFactory::createReaderFromMemory(nullptr, 0);
    sf::err().rdbuf(errors);
}

TSoundDecompressorThreadpool::~TSoundDecompressorThreadpool() = default;

TSoundPlayableData TSoundDecompressorThreadpool::convertToPlayable(
    uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target)
{
    const auto data = toAnyForm(source);
    if (!data)
        return ESoundDataState::Unavailable;
    if (runsAtOnce(*data, target))
        return toPlayable(convertChain(*data, target));
    // The result reaches the watcher through the event loop, so the caller has its Loading before
    // the signal comes.
    convertToPlayableAsync(soundId, source, target);
    return ESoundDataState::Loading;
}

TSoundPreprocessingData TSoundDecompressorThreadpool::convertPreprocessingData(
    uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target)
{
    const auto data = toAnyForm(source);
    if (!data)
        return ESoundDataState::Unavailable;
    if (runsAtOnce(*data, target))
        return toPreprocessing(convertChain(*data, target));
    convertPreprocessingDataAsync(soundId, source, target);
    return ESoundDataState::Loading;
}

// The source must hold data and not a state, because the form is used without a check;
// convertToPlayable makes sure of that first.
void TSoundDecompressorThreadpool::convertToPlayableAsync(
    uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target)
{
    runInBackground<TSoundPlayableData>(this, *toAnyForm(source), target, toPlayable,
        [this, soundId](TSoundPlayableData result) { emit convertingToPlayableSoundDataFinished(soundId, result); });
}

void TSoundDecompressorThreadpool::convertPreprocessingDataAsync(
    uint16_t soundId, const TSoundPreprocessingData& source, ESoundDataType target)
{
    // Only the mapping and the signal differ from the playable case, so samples survive here as a
    // result. The same precondition on the source holds.
    runInBackground<TSoundPreprocessingData>(this, *toAnyForm(source), target, toPreprocessing,
        [this, soundId](TSoundPreprocessingData result) { emit convertingSoundDataFinished(soundId, result); });
}

} // namespace quarn::sound
