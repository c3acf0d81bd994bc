#pragma once
// Common base of the QML items that draw objects and outfits inside interface panels: makes one
// appearance instance per info object in a storage of its own that the client animates, reports
// the pictures' facts back to the info objects, and rebuilds the draw commands at polish.

#include "renderer/TScenegraphDrawCommandsRendererQuickItem.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TWorldMapCoordinate.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceGenericStorage;
class IAppearanceInstanceSpriteInfo;
struct TAppearanceInstanceRenderInfo;
}

namespace quarn::renderer {
class TAppearanceInstanceSpriteScenegraphDrawCommand;
}

namespace quarn::worldmap {
class TWorldMapCamera;
}

namespace quarn::qmlcomponents {

class TAppearanceInstanceInfoQmlType;

class TAppearanceInstanceRendererBase : public renderer::TScenegraphDrawCommandsRendererQuickItem {
    Q_OBJECT
    Q_PROPERTY(QRect completeBoundingRect READ getCompleteBoundingRect NOTIFY completeBoundingRectChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
            rendererChanged)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated NOTIFY rendererChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY rendererChanged)
    Q_PROPERTY(bool rendererSupportsGraphicEffects READ getRendererSupportsGraphicEffects CONSTANT)
public:
    explicit TAppearanceInstanceRendererBase(QQuickItem* parent = nullptr);
    ~TAppearanceInstanceRendererBase() override;

    std::unique_ptr<renderer::IScenegraphDrawCommand>& drawCommands() override { return m_drawCommands; }

    QRect getCompleteBoundingRect() const { return m_completeBoundingRect; }
    bool getSmoothTextureFiltering() const { return m_smoothTextureFiltering; }
    void setSmoothTextureFiltering(bool smooth);
    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated);
    float getScaleFactor() const { return m_scaleFactor; }
    // A NaN always counts as a change.
    void setScaleFactor(float scaleFactor);
    // False while the software scene graph draws, which runs no shader effects.
    bool getRendererSupportsGraphicEffects() const;

    // Null before component completion, and for good without a storages manager.
    const std::shared_ptr<appearances::TAppearanceInstanceGenericStorage>& getStorage() const { return m_storage; }

    // The infos to draw, in order.
    virtual std::vector<TAppearanceInstanceInfoQmlType*> appearanceInstanceInfos() const = 0;
    // Makes a fresh instance for every info and reports its picture back to the info.
    virtual void refreshAppearanceInstanceList();

    // Refreshes at once rather than at the next polish.
    Q_INVOKABLE void refreshAppearanceInstances();

public slots:
    void requestDrawCommandsRebuild();
    void requestInstancesRefresh();

signals:
    void rendererChanged();
    void completeBoundingRectChanged();

protected:
    virtual void buildDrawCommands() = 0;

    void componentComplete() override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

    // The picture an info shows of its instance: its current one, except for an outfit info's
    // outfit, which shows while animated the current picture of its walking or standing
    // sequence by the info's `moving`, else its first picture.
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> chosenSpriteInfo(
        const appearances::TAppearanceInstance& outfit, const TAppearanceInstanceInfoQmlType& info) const;
    // The field a picture position lies in, on floor 0.
    static worldmap::TWorldMapCoordinate fieldOfPosition(const QPoint& position);
    // The sprite command of a render info, placed on the map as the world map places it.
    static renderer::TAppearanceInstanceSpriteScenegraphDrawCommand placeRenderInfo(
        const appearances::TAppearanceInstanceRenderInfo& renderInfo);
    // The pixels a placed sprite covers: its sprite info's rectangle, which lies within the
    // sprite, taken from the sprite's top-left.
    static QRect pictureRectangle(const renderer::TAppearanceInstanceSpriteScenegraphDrawCommand& sprite);
    // The map pixel to show at the item's top-left so that `rectangle`, drawn at `scale`,
    // sits in the middle of the item.
    QPoint centeredOrigin(const QRect& rectangle, float scale) const;
    // Moves the camera to `origin` and `scale` and makes the tree one camera command over copies
    // of `sprites`, filtered as `smoothTextureFiltering` says. A scale that is not a positive
    // number (NaN, or an item without size) shows nothing.
    void showThroughCamera(worldmap::TWorldMapCamera& camera, const QPoint& origin, float scale,
        const std::vector<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>& sprites);
    void setCompleteBoundingRect(const QRect& rectangle);
    // A property that only changes how the pictures are drawn: a new value (NaN is never equal)
    // is stored, rebuilds the draw commands and is announced.
    template<typename T>
    void assignAndRebuild(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        requestDrawCommandsRebuild();
        emit rendererChanged();
    }
    void dropDrawCommands() { m_drawCommands.reset(); }

private:
    // The instance an info stands for, or null when its type is unknown to the factory.
    std::shared_ptr<appearances::TAppearanceInstance> createInstance(
        const TAppearanceInstanceInfoQmlType& info, int64_t now) const;

    std::shared_ptr<appearances::TAppearanceInstanceGenericStorage> m_storage;
    ::shared::TQtConnectionManager m_connections;
    QRect m_completeBoundingRect;
    bool m_smoothTextureFiltering = false;
    bool m_animated = false;
    float m_scaleFactor = 1.0f;
    bool m_refreshRequested = false;
    bool m_rebuildRequested = false;
    bool m_passAnimatedOnRequested = false;
    std::unique_ptr<renderer::IScenegraphDrawCommand> m_drawCommands;
};

} // namespace quarn::qmlcomponents
