#pragma once
// Keeps every loaded spritesheet compressed, decodes a sheet the first time it is asked for and
// keeps decoded sheets in a bounded cache; reports sheets asked for before their file arrived
// and sheets that cannot be decoded (which are drawn magenta).

#include "sprites/SpritesheetMetaTypes.h"

#include <QMap>
#include <QMutex>
#include <QObject>

namespace quarn::sprites {

class TSpritesheetCache;
class TSpritesheetDecompressor;

class TSpritesheetManager : public QObject {
    Q_OBJECT
public:
    TSpritesheetManager(
        std::shared_ptr<TSpritesheetDecompressor> decompressor, std::shared_ptr<TSpritesheetCache> cache);
    ~TSpritesheetManager() override;

    virtual void storeCompressedSpritesheet(const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob);
    virtual void storeDecompressedSpritesheet(const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet);
    // Null while the sheet is not decoded yet (a decode is then started, or the sheet reported missing).
    virtual TSpritesheetPointer getSpritesheet(const TSpritesheetID& spritesheetId);
    virtual void onSpritesheetDecompressed(const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet);

signals:
    void spritesheetUncompressFailed(const TSpritesheetID& SpritesheetID);
    // Emitted while the manager's lock is held: receivers must not call back into the manager directly.
    void spritesheetMissing(const TSpritesheetID& SpritesheetID);
    // A sheet's file or decoded picture was stored: what waited for it can be asked again.
    void spritesheetStored(const TSpritesheetID& SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_decompressor;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_compressedSpritesheets;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_spritesheetsBeingDecoded;
    std::shared_ptr<TSpritesheetCache> m_cache;
    QMutex m_mutex;
};

} // namespace quarn::sprites
