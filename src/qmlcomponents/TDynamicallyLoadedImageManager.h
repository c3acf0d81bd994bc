#pragma once
// Downloads the pictures the game server names (store categories, offers, banners) from the store's image server
// on demand, through a disk cache that outlives the run, decodes them and announces each to every waiting item. One
// request per address is under way at a time; the pool bounds the downloads in flight.

#include "qmlcomponents/TImageRequest.h"
#include "sprites/SpritesheetMetaTypes.h"
#include "sprites/TSpritesheetID.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

#include <memory>

namespace shared {
class TDownloadPool;
}
namespace quarn::sprites {
class TSpritesheetDecompressor;
}

namespace quarn::store {

class TDynamicallyLoadedImageManager : public QObject {
    Q_OBJECT

public:
    static constexpr int maximumDownloadsInFlight = 6;
    static constexpr qint64 diskCacheBytes = 10485760;
    // A served picture up to this many times the asked side is shrunk to fit; a larger one is refused.
    static constexpr int maximumShrinkFactor = 4;

    // The decoder must answer synchronously.
    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* parent,
        std::shared_ptr<sprites::TSpritesheetDecompressor> pDecoder);
    ~TDynamicallyLoadedImageManager() override;

    // A pool of its own over a network access manager of its own, as the client window makes it.
    static std::shared_ptr<TDynamicallyLoadedImageManager> create();

    void setCacheDirectory(const QDir& directory);
    void setImageBaseUrl(const QUrl& baseUrl);
    void requestImage(const TImageRequest& request);

    const QUrl& imageBaseUrl() const { return m_baseUrl; }
    // The base address, a "/" unless it ends in one, then the identifier as one path segment: the identifier is the
    // server's, so escaped it can neither leave its segment nor add a query.
    static QUrl joinUrl(const QUrl& baseUrl, const QString& identifier, const QString& directory = {});
    // The picture of the request's size: "<base>/<width>/<identifier>".
    static QUrl imageUrl(const QUrl& baseUrl, const TImageRequest& request);

signals:
    void imageReady(quarn::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(quarn::store::TImageRequest ImageRequest);

private slots:
    void onDownloadSuccess(QUrl Url, QByteArray ImageData);
    void onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode, QString ErrorString);
    void onImageDecompressionFinished(quarn::sprites::TSpritesheetID FullImageUrl,
        quarn::sprites::TSpritesheetPointer pImagePointer);

private:
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<sprites::TSpritesheetDecompressor> m_pDecoder;
    QUrl m_baseUrl;
    QMap<QUrl, TImageRequest> m_pendingDownloads;
    QMap<QString, TImageRequest> m_pendingDecodes;
};

} // namespace quarn::store
