/*
 * Moves each sheet between three places under one mutex: its blob waits in
 * m_compressedSpritesheets, passes to m_spritesheetsBeingDecoded when getSpritesheet() starts a
 * decode, and returns once the picture is in the cache. The decompressor's signal drives the
 * second half through onSpritesheetDecompressed(), which replaces an unusable picture with a
 * magenta one.
 */
#include "sprites/TSpritesheetManager.h"

#include "sprites/SpritesheetLayout.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

#include <QMutexLocker>

namespace quarn::sprites {

TSpritesheetManager::TSpritesheetManager(
    std::shared_ptr<TSpritesheetDecompressor> decompressor, std::shared_ptr<TSpritesheetCache> cache)
    : m_decompressor(std::move(decompressor))
    , m_cache(std::move(cache))
{
    registerSpritesheetMetaTypes();
    connect(m_decompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
        &TSpritesheetManager::onSpritesheetDecompressed);
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::storeCompressedSpritesheet(
    const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob)
{
    {
        QMutexLocker locker(&m_mutex);
        m_compressedSpritesheets.insert(spritesheetId, blob);
    }
    // Emitted after the lock is released, so that a receiver may call getSpritesheet() at once.
    emit spritesheetStored(spritesheetId);
}

void TSpritesheetManager::storeDecompressedSpritesheet(
    const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet)
{
    {
        QMutexLocker locker(&m_mutex);
        m_cache->insertSpritesheet(spritesheetId, spritesheet);
        // The blob goes back, so that the sheet can be decoded again once it has left the cache.
        m_compressedSpritesheets.insert(spritesheetId, m_spritesheetsBeingDecoded.take(spritesheetId));
    }
    emit spritesheetStored(spritesheetId);
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(const TSpritesheetID& spritesheetId)
{
    TCompressedSpritesheetPointer blob;
    {
        QMutexLocker locker(&m_mutex);
        if (TSpritesheetPointer cached = m_cache->findSpritesheet(spritesheetId))
            return cached;
        // Taking the blob out keeps a second request from starting another decode of the same
        // sheet while the first one runs.
        blob = m_compressedSpritesheets.take(spritesheetId);
        if (blob)
            m_spritesheetsBeingDecoded.insert(spritesheetId, blob);
        else
            emit spritesheetMissing(spritesheetId);
    }
    if (!blob)
        return nullptr;

    // The lock must be free here: a synchronous decompressor reaches
    // storeDecompressedSpritesheet() inside this call, and that locks the same non-recursive
    // mutex.
    m_decompressor->decompressSpritesheet(
        spritesheetId, blob, TSpritesheetDecompressor::acceptedSheetImage(spritesheetId));
    // Only the synchronous decompressor has filled the cache by now; with another one the caller
    // gets null and asks again after spritesheetStored.
    if (!dynamic_cast<TSpritesheetDecompressorSynchronous*>(m_decompressor.get()))
        return nullptr;
    QMutexLocker locker(&m_mutex);
    return m_cache->findSpritesheet(spritesheetId);
}

void TSpritesheetManager::onSpritesheetDecompressed(
    const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet)
{
    if (spritesheet && !spritesheet->isNull()) {
        storeDecompressedSpritesheet(spritesheetId, spritesheet);
        return;
    }
    // The substitute is cached like a real sheet, so a broken file is not decoded again on every
    // request, only after its entry has left the cache.
    auto magenta
        = std::make_shared<QImage>(spritesheetImageSize, spritesheetImageSize, QImage::Format_ARGB32_Premultiplied);
    magenta->fill(Qt::magenta);
    storeDecompressedSpritesheet(spritesheetId, magenta);
    emit spritesheetUncompressFailed(spritesheetId);
}

} // namespace quarn::sprites
