/*
 * Moves each request through two maps: m_pendingDownloads, keyed by address while the pool fetches
 * it, then m_pendingDecodes, keyed by the address as text while the decoder works. An entry is
 * removed before its outcome is announced, so a receiver may ask for the same picture again from
 * its slot. Results without an entry are ignored. The base address has to be set before the first
 * request, since a request without a valid one fails at once.
 */
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"

#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TDownloadPool.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>

namespace quarn::store {

namespace {

// Lets 32 by 32 pass, but not 32 by 64 or the default -1 by -1. Because only squares pass, the
// width alone can stand for the size in imageUrl.
bool isServedSize(const TImageRequest& request)
{
    return request.width == request.height && (request.width == 13 || request.width == 32 || request.width == 64);
}

} // namespace

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool,
    QObject* parent, std::shared_ptr<sprites::TSpritesheetDecompressor> pDecoder)
    : QObject(parent)
    , m_pDownloadPool(std::move(pDownloadPool))
    , m_pDecoder(std::move(pDecoder))
{
    // Lets the request travel as a signal argument through queued connections too.
    qRegisterMetaType<TImageRequest>();
    // Uses the members because the parameters are empty after std::move. Neither pool nor decoder
    // may be null.
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
        &TDynamicallyLoadedImageManager::onDownloadSuccess);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
        &TDynamicallyLoadedImageManager::onDownloadError);
    connect(m_pDecoder.get(), &sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
        &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

std::shared_ptr<TDynamicallyLoadedImageManager> TDynamicallyLoadedImageManager::create()
{
    auto network = std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    // The parent stays null because the shared_ptr owns the manager; a QObject parent would delete
    // it a second time.
    return std::make_shared<TDynamicallyLoadedImageManager>(
        std::make_shared<::shared::TDownloadPool>(maximumDownloadsInFlight, network), nullptr,
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>());
}

void TDynamicallyLoadedImageManager::setCacheDirectory(const QDir& directory)
{
    // The pool's network access manager takes the cache over.
    auto* cache = new QNetworkDiskCache();
    cache->setCacheDirectory(directory.absolutePath());
    // The limit is 10 MiB; the disk cache drops old entries to keep to it.
    cache->setMaximumCacheSize(diskCacheBytes);
    m_pDownloadPool->setCache(cache);
}

void TDynamicallyLoadedImageManager::setImageBaseUrl(const QUrl& baseUrl)
{
    m_baseUrl = baseUrl;
}

QUrl TDynamicallyLoadedImageManager::joinUrl(const QUrl& baseUrl, const QString& identifier, const QString& directory)
{
    QString address = baseUrl.toString();
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    if (!directory.isEmpty())
        address += directory + QLatin1Char('/');
    // Identifier "a/b" with directory "32" adds "32/a%2Fb" to the base. The directory goes in
    // unescaped, so it must already be fit for a path.
    return QUrl(address + QString::fromLatin1(QUrl::toPercentEncoding(identifier)));
}

QUrl TDynamicallyLoadedImageManager::imageUrl(const QUrl& baseUrl, const TImageRequest& request)
{
    return joinUrl(baseUrl, request.imageIdentifier, QString::number(request.width));
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest& request)
{
    if (!m_baseUrl.isValid() || !isServedSize(request)) {
        // Emitted inside the caller's own call, so the caller must have noted its request
        // beforehand.
        emit imageDownloadOrDecodingError(request);
        return;
    }
    const QUrl url = imageUrl(m_baseUrl, request);
    // A repeated request gets no signal of its own: the answer to the first one goes to every
    // connected item.
    if (m_pendingDownloads.contains(url) || m_pendingDecodes.contains(url.toString()))
        return;
    m_pendingDownloads.insert(url, request);
    m_pDownloadPool->download(url);
}

void TDynamicallyLoadedImageManager::onDownloadSuccess(QUrl Url, QByteArray ImageData)
{
    const auto pending = m_pendingDownloads.find(Url);
    if (pending == m_pendingDownloads.end())
        return;
    // A copy, since a reference into the map would dangle after the erase.
    const TImageRequest request = pending.value();
    m_pendingDownloads.erase(pending);
    if (ImageData.isEmpty()) {
        emit imageDownloadOrDecodingError(request);
        return;
    }
    const QString key = imageUrl(m_baseUrl, request).toString();
    // Entered before decoding starts, because a synchronous decoder reports back from within
    // decompressSpritesheet and the handler looks the key up here. A request for side 32 accepts
    // at most 128 by 128.
    m_pendingDecodes.insert(key, request);
    // The image server serves PNG pictures of about the size asked for. The item shrinks a larger one to fit, but
    // a picture more than four times the asked side would only cost memory and time on the GUI thread.
    const sprites::TSpritesheetDecompressor::TAcceptedImage accepted { "PNG",
        QSize(request.width * maximumShrinkFactor, request.height * maximumShrinkFactor) };
    try {
        m_pDecoder->decompressSpritesheet(key, std::make_shared<::shared::TReadOnlyMemoryBlob>(ImageData), accepted);
    } catch (const std::exception& error) {
        // Bytes too many to be a picture at all.
        qWarning().noquote() << "Store picture" << key << "not decoded:" << error.what();
        // Without this the entry would stay behind and requestImage would drop each later request
        // for the picture as still under way.
        m_pendingDecodes.remove(key);
        emit imageDownloadOrDecodingError(request);
    }
}

void TDynamicallyLoadedImageManager::onDownloadError(QUrl Url, QNetworkReply::NetworkError, QString)
{
    const auto pending = m_pendingDownloads.find(Url);
    if (pending == m_pendingDownloads.end())
        return;
    const TImageRequest request = pending.value();
    m_pendingDownloads.erase(pending);
    emit imageDownloadOrDecodingError(request);
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(
    sprites::TSpritesheetID FullImageUrl, sprites::TSpritesheetPointer pImagePointer)
{
    const auto pending = m_pendingDecodes.find(FullImageUrl);
    if (pending == m_pendingDecodes.end())
        return;
    const TImageRequest request = pending.value();
    m_pendingDecodes.erase(pending);
    // The decoder can report failure as a null pointer or as a null image; both end as an error.
    if (!pImagePointer || pImagePointer->isNull())
        emit imageDownloadOrDecodingError(request);
    else
        emit imageReady(request, *pImagePointer);
}

} // namespace quarn::store
