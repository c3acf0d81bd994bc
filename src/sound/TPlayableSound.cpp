/*
 * Decides whether a sound has anything to play by testing the forms its data can take, one after
 * another.
 */
#include "sound/TPlayableSound.h"

#include "sound/TSoundDataEntry.h"

#include <stdexcept>

namespace quarn::sound {

TPlayableSound::TPlayableSound(TSoundDataHandle handle, TSoundMetadata metadata)
    : m_handle(std::move(handle))
    , m_metadata(std::move(metadata))
{
}

bool TPlayableSound::isValid() const
{
    // Tested before the handle, so a sound with id 0 gives false even when its handle is empty,
    // instead of throwing.
    if (m_metadata.id == 0)
        return false;
    if (!m_handle.isEngaged())
        throw std::logic_error("a moved-from playable sound has no data");
    const TSoundPlayableData& data = m_handle.entry()->playableData;
    if (const auto* file = std::get_if<QFileInfo>(&data))
        return file->exists();
    if (const auto* bytes = std::get_if<QByteArray>(&data))
        return !bytes->isEmpty();
    // The stored pointer may be null, so it is tested before the samples are counted.
    if (const auto* buffer = std::get_if<TSoundBufferPointer>(&data))
        return *buffer && (*buffer)->getSampleCount() > 0;
    return std::get<ESoundDataState>(data) == ESoundDataState::Loading;
}

} // namespace quarn::sound
