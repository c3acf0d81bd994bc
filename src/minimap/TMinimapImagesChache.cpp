/*
 * Files each loaded image under its path with the clock's time; a lookup leaves that stamp alone,
 * so age counts from loading, not from last use.
 */
#include "minimap/TMinimapImagesChache.h"

#include "shared/TClockService.h"

#include <algorithm>

namespace quarn::minimap {

TMinimapImagesChache::TMinimapImagesChache(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<::shared::TClockService>(0))
{
}

TMinimapImagesChache::~TMinimapImagesChache() = default;

QImage TMinimapImagesChache::getImage(const QString& filePath) const
{
    const auto it = m_images.find(filePath);
    return it == m_images.end() ? QImage() : it->second.image;
}

void TMinimapImagesChache::onImageLoaded(QString Filepath, QImage Image)
{
    // Tested before the insertion: with 200 held the new image makes 201, and the next call erases
    // one first.
    if (m_images.size() > evictionThreshold) {
        const auto oldest = std::min_element(m_images.begin(), m_images.end(),
            [](const auto& a, const auto& b) { return a.second.timeStamp < b.second.timeStamp; });
        m_images.erase(oldest);
    }
    m_images[Filepath] = TEntry { m_clock->milliseconds(), std::move(Image) };
}

} // namespace quarn::minimap
