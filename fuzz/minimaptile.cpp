// One minimap tile file as the client reads it from its installation (or from an imported backup): the
// picture is read only when its header promises a tile's size, and a tile is made of what was read.

#include "FuzzSupport.h"

#include "minimap/TMinimapTile.h"
#include "shared/TFileSystemHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = quarn::fuzz::writeScratchFile(QStringLiteral("tile.png"),
        QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const ::shared::TFileSystemHelper files;
    for (const QSize& required : { QSize(256, 256), QSize() }) {
        const auto image = files.readImage(path, "PNG", required);
        if (image && quarn::minimap::TMinimapTile::isTileImage(*image))
            quarn::minimap::TMinimapTile({ 256, 512, 7 }, *image, *image);
    }
    return 0;
}
