/*
 * Runs each decode on the global pool and watches it with a QFutureWatcher of its own. The
 * watcher's finished signal brings the result, or the wrapped exception, back to this object's
 * thread, where the decompressor's signal is emitted.
 */
#include "sprites/TSpritesheetDecompressorThreadpool.h"

#include "sprites/TSpritesheetDecompressorConcurrentException.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

namespace quarn::sprites {

TSpritesheetDecompressorThreadpool::~TSpritesheetDecompressorThreadpool() = default;

void TSpritesheetDecompressorThreadpool::decompressSpritesheet(
    const TSpritesheetID& spritesheetId, const TCompressedSpritesheetPointer& blob, const TAcceptedImage& accepted)
{
    auto* watcher = new QFutureWatcher<TSpritesheetPointer>(this);
    // Connected before setFuture(), so that even a decode that ends at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, spritesheetId] {
        TSpritesheetPointer image;
        try {
            // result() rethrows what the pool thread threw; `image` then stays null, which tells
            // receivers of the failure.
            image = watcher->result();
        } catch (const std::exception& error) {
            qCritical().noquote() << error.what()
                                  << "Try to delete this file and restart the client to get an uncorrupted version."
                                  << spritesheetId;
        }
        emit decompressingSpritesheetFinished(spritesheetId, image);
        // The watcher is still emitting its signal here, so it cannot be deleted directly.
        watcher->deleteLater();
    });
    // The blob pointer and the accepted format are captured by value, since the job may outlive
    // the caller's references.
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [blob, accepted]() -> TSpritesheetPointer {
        try {
            return decodeSpritesheet(blob, accepted);
        } catch (const std::exception& error) {
            // Only a QException crosses into the future intact.
            throw TSpritesheetDecompressorConcurrentException(error);
        }
    }));
}

} // namespace quarn::sprites
