/*
 * Loads the built-in pictures into a map of entries in the constructor and computes centred
 * rectangles from their icon sizes. Other code reaches the manager through a QML context property,
 * whose value is converted back to the class. Draw commands for named images are made without the
 * map, from the source rectangle alone.
 */
#include "renderer/TResourceSpritesManager.h"

#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "sprites/MapIconPaths.h"
#include "sprites/TImageResourceSpriteIdentifier.h"

#include <QQmlContext>

#include <stdexcept>

namespace quarn::sprites {

namespace {

int resourceSpritesManagerPointerType()
{
    // The static makes the registration run once, however often the type id is asked for.
    static const int type = qRegisterMetaType<TResourceSpritesManager*>("TResourceSpritesManager*");
    return type;
}

} // namespace

TResourceSpritesManager::TResourceSpritesManager()
{
    resourceSpritesManagerPointerType();
    const std::pair<int32_t, const QString*> pictures[] = {
        { 2, &minimapMarkerStripPath },
        { 3, &npcMapIconPath },
        { 4, &passageMapIconPath },
        { 5, &selectedPassageMapIconPath },
        { 6, &pointOfInterestMapIconPath },
        { 7, &raidMapIconPath },
        { 8, &playerMapIconPath },
        { 9, &houseStatusMapIconPath },
    };
    for (const auto& [id, path] : pictures) {
        TResourceSpriteEntry& entry = getOrCreateResourceSpriteEntry(id);
        // A picture that cannot be loaded stays null, with icons of 0 by 0.
        entry.image = QImage(*path);
        // The height serves for both sides because a strip holds square icons in a row: an image
        // of 44 by 11 has icons of 11 by 11.
        entry.iconWidth = entry.image.height();
        entry.iconHeight = entry.image.height();
        entry.name = *path;
    }
}

TResourceSpritesManager::~TResourceSpritesManager() = default;

TResourceSpritesManager::TResourceSpriteEntry& TResourceSpritesManager::getOrCreateResourceSpriteEntry(int32_t id)
{
    // An unknown id gets a new entry with sizes of -1. The reference stays valid when more ids are
    // added, as std::map does not move its elements.
    return m_resourceSprites[id];
}

// Integer halves, and the left and top truncated toward zero.
QRect TResourceSpritesManager::resourceRectCenteredAt(int32_t width, int32_t height, const QPointF& center)
{
    // For a width of 11 the half is 5, so a centre at 20.75 gives 15.75 and a left of 15. A centre
    // at 2.5 gives -2.5 and a left of -2.
    const int left = static_cast<int>(center.x() - width / 2);
    const int top = static_cast<int>(center.y() - height / 2);
    return QRect(left, top, width, height);
}

const TResourceSpritesManager::TResourceSpriteEntry* TResourceSpritesManager::findResourceSpriteEntry(int32_t id) const
{
    const auto entry = m_resourceSprites.find(id);
    return entry != m_resourceSprites.end() ? &entry->second : nullptr;
}

QRect TResourceSpritesManager::getResourceSpriteRectCenteredAt(int32_t id, const QPointF& center) const
{
    const auto entry = m_resourceSprites.find(id);
    if (entry == m_resourceSprites.end())
        throw std::out_of_range("invalid map<K, T> key");
    return resourceRectCenteredAt(entry->second.iconWidth, entry->second.iconHeight, center);
}

TResourceSpritesManager* TResourceSpritesManager::getResourceSpritesManagerFromContext(const QQmlContext* context)
{
    if (!context)
        return nullptr;
    // Registers the type if no manager has been constructed yet, so that the comparison and
    // conversion below have a valid id.
    const int pointerType = resourceSpritesManagerPointerType();
    QVariant value = context->contextProperty(qmlcomponents::resourceSpritesManagerProperty);
    QObject* object = nullptr;
    // The property may hold a plain QObject pointer or one of the manager's own type. convert
    // changes the value in place, so the read after it sees the converted pointer.
    if (value.userType() == QMetaType::QObjectStar)
        object = value.value<QObject*>();
    else if (value.userType() == pointerType || value.convert(pointerType))
        object = value.value<TResourceSpritesManager*>();
    // Gives null for an object of another class and for the null left when neither branch matched.
    return qobject_cast<TResourceSpritesManager*>(object);
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> TResourceSpritesManager::makeImageResourceSpriteDrawCommand(
    const QString& resourceName, const QRect& source, const QPointF& center)
{
    // The size of the source is also the size on screen, so the picture is not scaled.
    return std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
        std::make_unique<TImageResourceSpriteIdentifier>(resourceName, source),
        resourceRectCenteredAt(source.width(), source.height(), center));
}

} // namespace quarn::sprites
