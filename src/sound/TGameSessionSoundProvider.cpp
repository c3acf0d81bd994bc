/*
 * Passes the storage's change signal on as its own, so a listener needs no connection to the
 * storage itself.
 */
#include "sound/TGameSessionSoundProvider.h"

#include "sound/TSoundStorage.h"

namespace quarn::sound {

TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> storage)
    : m_storage(std::move(storage))
{
    // Signal is chained to signal: the storage's emission is repeated without a slot in between.
    m_connections.addConnection(connect(
        m_storage.get(), &TSoundStorage::soundsToPlayChanged, this, &TGameSessionSoundProvider::soundsToPlayChanged));
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

void TGameSessionSoundProvider::onSoundsToPlayChanged()
{
    emit soundsToPlayChanged();
}

} // namespace quarn::sound
