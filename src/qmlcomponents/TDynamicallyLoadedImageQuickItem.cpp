/*
 * Turns changes of name, manager, source size, visibility and geometry into requests, and answers
 * into repaints. They meet in requestIfNeeded, which restarts the delay timer and, if the item can
 * ask, notes the request in m_pendingRequest before passing it to the manager. The manager's
 * signals reach all connected items, so an answer counts only if it equals that noted request.
 * m_scaledImage caches m_image fitted to the item; it is emptied when a new image or scaling mode
 * is set, and paint fills it again.
 */
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"

#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "renderer/QmlContextProperties.h"

#include <QPainter>

namespace quarn::qmlcomponents {

namespace {

// Each icon is read once, on first use.
const QImage& icon(bool error, bool large)
{
    static const QImage loading(dynamicImageLoadingPath);
    static const QImage loadingSmall(dynamicImageLoadingSmallPath);
    static const QImage failed(dynamicImageErrorPath);
    static const QImage failedSmall(dynamicImageErrorSmallPath);
    if (error)
        return large ? failed : failedSmall;
    return large ? loading : loadingSmall;
}

} // namespace

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
    m_loadingDelayTimer.setSingleShot(true);
    m_loadingDelayTimer.setInterval(loadingDelayMs);
    connect(&m_loadingDelayTimer, &QTimer::timeout, this,
        &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

TDynamicallyLoadedImageQuickItem::~TDynamicallyLoadedImageQuickItem() = default;

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString& imageKey)
{
    if (imageKey == m_imageKey)
        return;
    m_imageKey = imageKey;
    emit propertyChanged();
    requestIfNeeded();
}

QObject* TDynamicallyLoadedImageQuickItem::dynamicallyLoadedImageManager() const
{
    return m_pManager;
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject* manager)
{
    // Breaks just these two links, so a former manager can no longer answer; for a connection
    // never made, disconnect simply returns false.
    disconnect(m_readyConnection);
    disconnect(m_errorConnection);
    // Null for an object of another type, which then counts as having no manager.
    m_pManager = qobject_cast<store::TDynamicallyLoadedImageManager*>(manager);
    if (m_pManager) {
        m_readyConnection = connect(m_pManager, &store::TDynamicallyLoadedImageManager::imageReady, this,
            &TDynamicallyLoadedImageQuickItem::onImageReady);
        m_errorConnection = connect(m_pManager, &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError,
            this, &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        // Comes after the connects, since the manager may report an error from within the request.
        requestIfNeeded();
    }
    emit propertyChanged();
}

int TDynamicallyLoadedImageQuickItem::sourceImageSize() const
{
    return m_sourceImageSize < 0 ? static_cast<int>(width()) : m_sourceImageSize;
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int size)
{
    if (size == m_sourceImageSize)
        return;
    m_sourceImageSize = size;
    emit propertyChanged();
    requestIfNeeded();
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool scaleUp)
{
    if (scaleUp == m_scaleUp)
        return;
    m_scaleUp = scaleUp;
    emit propertyChanged();
    // Only the fitted copy depends on the mode; m_image stays, so nothing is requested again.
    m_scaledImage = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter* painter)
{
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    if (w < 1 || h < 1 || m_image.isNull())
        return;
    if (m_scaledImage.isNull()) {
        // A 64 by 64 picture in a 40 by 20 item becomes 20 by 20 and is drawn at x 10, y 0. A
        // smaller picture keeps its size unless scaleUp is set.
        m_scaledImage = m_image.width() > w || m_image.height() > h || m_scaleUp
            ? m_image.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation)
            : m_image;
    }
    painter->drawImage((w - m_scaledImage.width()) / 2, (h - m_scaledImage.height()) / 2, m_scaledImage);
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // A hidden item sends no request, so it catches up here once it becomes visible.
    if (change == QQuickItem::ItemVisibleHasChanged)
        requestIfNeeded();
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    const bool changed = !qFuzzyCompare(newGeometry.x(), oldGeometry.x())
        || !qFuzzyCompare(newGeometry.y(), oldGeometry.y()) || !qFuzzyCompare(newGeometry.width(), oldGeometry.width())
        || !qFuzzyCompare(newGeometry.height(), oldGeometry.height());
    // An item without an area has nothing to show yet; the request waits until layout gives it a
    // size.
    if (changed && newGeometry.width() > 0 && newGeometry.height() > 0)
        requestIfNeeded();
}

void TDynamicallyLoadedImageQuickItem::onImageReady(store::TImageRequest ImageRequest, QImage Image)
{
    // Drops a late answer to an earlier name or size, and answers meant for other items.
    if (ImageRequest != m_pendingRequest)
        return;
    show(Image);
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(store::TImageRequest ImageRequest)
{
    if (ImageRequest != m_pendingRequest)
        return;
    // Size 13 takes the small icon, 32 and 64 the large one.
    show(icon(true, sourceImageSize() >= 32));
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    // An empty name is never requested, so no answer can come and the error icon shows instead of
    // the loading one.
    m_image = icon(m_imageKey.isEmpty(), sourceImageSize() >= 32);
    m_scaledImage = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::requestIfNeeded()
{
    // Started before the checks, so an item that cannot ask still gets an icon. Each call starts
    // the delay afresh, counting from the latest change.
    m_loadingDelayTimer.start();
    if (m_imageKey.isEmpty() || !m_pManager || !isVisible())
        return;
    const int size = sourceImageSize();
    // The manager would answer other sizes with an error; a width of 50 during layout therefore
    // sends nothing.
    if (size != 13 && size != 32 && size != 64)
        return;
    const store::TImageRequest request { m_imageKey, size, size };
    if (!isUnset(m_pendingRequest) && m_pendingRequest == request)
        return;
    // Must precede requestImage, which can emit an error before it returns; the slot would not
    // recognise it otherwise.
    m_pendingRequest = request;
    m_pManager->requestImage(request);
}

void TDynamicallyLoadedImageQuickItem::show(const QImage& image)
{
    // Once cleared, the same picture can be requested again.
    m_pendingRequest = store::TImageRequest();
    m_image = image;
    m_scaledImage = QImage();
    update();
    // A timer left running would replace the picture with the loading icon.
    m_loadingDelayTimer.stop();
}

bool TDynamicallyLoadedImageQuickItem::isUnset(const store::TImageRequest& request)
{
    return request.imageIdentifier.isEmpty() || request.width <= 0 || request.height <= 0;
}

} // namespace quarn::qmlcomponents
