#pragma once
// "DynamicallyLoadedImage": one picture of the store's image server, asked of the image manager by name in one of
// the three sizes it serves. A loading icon shows when the answer takes longer than 250 ms, an error icon when it
// fails; the picture is drawn centred, shrunk to fit (or also enlarged, on request).

#include "qmlcomponents/TImageRequest.h"

#include <QImage>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickPaintedItem>
#include <QTimer>

namespace quarn::store {
class TDynamicallyLoadedImageManager;
}

namespace quarn::qmlcomponents {

// Its item base is already a QML parser status.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
            setDynamicallyLoadedImageManager NOTIFY propertyChanged)
    Q_PROPERTY(int sourceImageSize READ sourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged)
    Q_PROPERTY(bool scaleUp READ scaleUp WRITE setScaleUp NOTIFY propertyChanged)
    Q_PROPERTY(int tinySize13 READ tinySize13 CONSTANT)
    Q_PROPERTY(int smallSize32 READ smallSize32 CONSTANT)
    Q_PROPERTY(int bigSize64 READ bigSize64 CONSTANT)

public:
    static constexpr int loadingDelayMs = 250;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem* parent = nullptr);
    ~TDynamicallyLoadedImageQuickItem() override;

    QString imageKey() const { return m_imageKey; }
    void setImageKey(const QString& imageKey);
    QObject* dynamicallyLoadedImageManager() const;
    void setDynamicallyLoadedImageManager(QObject* manager);
    // The written size, or the item's width while that is negative.
    int sourceImageSize() const;
    void setSourceImageSize(int size);
    bool scaleUp() const { return m_scaleUp; }
    void setScaleUp(bool scaleUp);
    int tinySize13() const { return 13; }
    int smallSize32() const { return 32; }
    int bigSize64() const { return 64; }

    // What is shown: the picture, an icon or nothing.
    const QImage& image() const { return m_image; }
    const store::TImageRequest& pendingRequest() const { return m_pendingRequest; }

    void paint(QPainter* painter) override;

signals:
    void propertyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void onImageReady(quarn::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(quarn::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

private:
    void requestIfNeeded();
    void show(const QImage& image);
    static bool isUnset(const store::TImageRequest& request);

    // The store's pictures are deleted later than the session that owns the manager: a picture must notice that the
    // manager is gone.
    QPointer<store::TDynamicallyLoadedImageManager> m_pManager;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_errorConnection;
    int m_sourceImageSize = -1;
    QString m_imageKey;
    store::TImageRequest m_pendingRequest;
    QTimer m_loadingDelayTimer;
    bool m_scaleUp = false;
    QImage m_image;
    QImage m_scaledImage;
};

} // namespace quarn::qmlcomponents

Q_DECLARE_METATYPE(QQmlListProperty<quarn::qmlcomponents::TDynamicallyLoadedImageQuickItem>)
