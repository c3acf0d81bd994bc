#pragma once
// The pictures of the minimap and the cyclopedia map that are compiled into the program (marker
// and map icons): loaded once, kept under small ids as strips of square icons, and placed on
// screen as sprite draw commands.

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

class QQmlContext;

namespace quarn::renderer {
class TSpriteScenegraphDrawCommand;
}

namespace quarn::sprites {

class TResourceSpritesManager : public QObject, public std::enable_shared_from_this<TResourceSpritesManager> {
    Q_OBJECT
public:
    struct TResourceSpriteEntry {
        QImage image;
        // The side of one icon: the image's height.
        int32_t iconWidth = -1;
        int32_t iconHeight = -1;
        QString name;
    };

    TResourceSpritesManager();
    ~TResourceSpritesManager() override;

    TResourceSpriteEntry& getOrCreateResourceSpriteEntry(int32_t id);
    // Null for an unknown id.
    const TResourceSpriteEntry* findResourceSpriteEntry(int32_t id) const;
    // One icon of the id centred on the point; throws std::out_of_range for an unknown id.
    QRect getResourceSpriteRectCenteredAt(int32_t id, const QPointF& center) const;
    // Where an icon of the size lies when it is centred on the point.
    static QRect resourceRectCenteredAt(int32_t width, int32_t height, const QPointF& center);

    // The manager published as "ResourceSpritesManager"; null when there is none.
    static TResourceSpritesManager* getResourceSpritesManagerFromContext(const QQmlContext* context);
    // Draws `source` of the named image centred on the point.
    static std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> makeImageResourceSpriteDrawCommand(
        const QString& resourceName, const QRect& source, const QPointF& center);

private:
    std::map<int32_t, TResourceSpriteEntry> m_resourceSprites;
};

} // namespace quarn::sprites
