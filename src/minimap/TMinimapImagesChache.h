#pragma once
// Keeps the last minimap images read from files by their path, at most 200 of them before a new one arrives: the
// oldest goes when more are held.

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::minimap {

class TMinimapImagesChache : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t evictionThreshold = 200;

    // Time stamps come from a clock of the cache's own unless one is given.
    explicit TMinimapImagesChache(std::shared_ptr<::shared::IClockService> clock = nullptr);
    ~TMinimapImagesChache() override;

    // A null image when the path is not held.
    QImage getImage(const QString& filePath) const;
    std::size_t size() const { return m_images.size(); }

public slots:
    void onImageLoaded(QString Filepath, QImage Image);

private:
    struct TEntry {
        int64_t timeStamp = 0;
        QImage image;
    };

    std::shared_ptr<::shared::IClockService> m_clock;
    std::map<QString, TEntry> m_images;
};

} // namespace quarn::minimap
