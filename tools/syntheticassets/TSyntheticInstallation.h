#pragma once
// A whole synthetic installation for the asset loading stack: the content and sound catalogues,
// the asset files of the synthetic set and the spritesheets that its appearances draw from, some
// of them packed as ".lzma".
//
// Every sprite cell is one flat colour given by its sprite id s:
//   red = (53 s) mod 256, green = (97 s + 64) mod 256, blue = (151 s + 128) mod 256,
//   alpha = 255 in BMP sheets (BMP carries no alpha), 128 + (s mod 128) in PNG sheets.
// Cells after a sheet's last sprite are transparent (black in BMP sheets).
//
// A pictured installation (for playing, where a screenshot should be readable) draws each sprite as a simple picture of
// what it is instead (TSyntheticSpritePainter), opaque: an object, effect or missile in the same colour, which covers
// the middle of the cell (a stack's piles in the colour of its one object), a creature in its outfit's own colours; its
// sheets are all PNG, as only PNG keeps the transparency around the pictures.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::syntheticassets {

class TSyntheticInstallation {
public:
    struct TSpritesheet {
        // The name the catalogue lists; a packed sheet is stored under this name plus ".lzma".
        QString fileName;
        uint32_t firstSpriteId = 0;
        uint32_t lastSpriteId = 0;
        int32_t spriteType = 0;
        bool bmp = false;
        // 0 when stored plain, else the codec of its packed-buffer header (4 lzip, 5 LZMA-alone).
        int packedCodec = 0;
        // Drawn as pictures rather than flat cells.
        bool pictured = false;
    };

    static constexpr const char* ContentCatalogFileName = "catalog-content.json";
    static constexpr const char* SoundCatalogFileName = "catalog-sound.json";
    static constexpr int AppearancesVersion = 7;
    // The appearances asset is stored packed with this codec.
    static constexpr int AppearancesPackedCodec = 5;

    // `additionalSpritesheets` full sheets of 32x32 sprites follow the sprites the appearances use.
    static std::vector<TSpritesheet> spritesheets(int additionalSpritesheets = 0, bool pictured = false);
    // The colour of a sprite's cell as the formula above gives it (not premultiplied).
    static QRgb spriteColor(uint32_t spriteId, bool bmp);
    // The colour a sheet draws the sprite in: the formula's, opaque on pictured sheets (where creatures are drawn in
    // their outfit's colours instead).
    static QRgb spriteColor(uint32_t spriteId, const TSpritesheet& spritesheet);
    static QImage spritesheetImage(const TSpritesheet& spritesheet);
    // The bytes of the sheet's file as stored (packed when the sheet is).
    static QByteArray spritesheetFile(const TSpritesheet& spritesheet);
    // Compares a decoded sheet (any format) with the sheet's colours at the centre of every sprite cell, or a pictured
    // sheet with its pictures pixel by pixel; an empty text when all match, else a description of the first difference.
    static QString compareDecodedSpritesheet(const QImage& decoded, const TSpritesheet& spritesheet);
    // The bytes a packed file holds: the packed-buffer header around the payload of the codec (4 or 5).
    static QByteArray pack(const QByteArray& plain, int codec);

    // Writes "<base>/assets" and "<base>/sounds" (the catalogue and a clip for each of its sounds), creating them;
    // returns the paths written. Throws std::runtime_error naming a file that cannot be written.
    static std::vector<QString> writeTo(
        const QString& baseDirectory, int additionalSpritesheets = 0, bool pictured = false);
};

} // namespace quarn::syntheticassets
