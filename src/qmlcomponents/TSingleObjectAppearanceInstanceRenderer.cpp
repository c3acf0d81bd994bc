/*
 * Rebuilds the picture of one object whenever its info object reports a change. The constructor
 * connects the info's signals to the base class's refresh, and componentComplete supplies the
 * camera without which buildDrawCommands draws nothing. buildDrawCommands looks the instance up by
 * serial, keeps its first sprite, works out a scale and an origin that fit it into the item, and
 * hands both to the camera.
 */
#include "qmlcomponents/TSingleObjectAppearanceInstanceRenderer.h"

#include "appearances/TAppearanceInstanceGenericStorage.h"
#include "appearances/TWorldMapAppearanceInstance.h"

#include <algorithm>

namespace quarn::qmlcomponents {

namespace {
// A sprite of exactly one field fills the whole field, whatever its visible pixels.
const QSize singleObjectFieldSize(32, 32);
const QRect singleObjectWholeField(0, 0, 32, 32);
} // namespace

TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem* parent)
    : TAppearanceInstanceRendererBase(parent)
    , m_info(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    // Qt calls slots in the order of connection, so the refresh is requested before QML hears of
    // the new type.
    m_infoConnections.addConnection(connect(m_info.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
        &TAppearanceInstanceRendererBase::requestInstancesRefresh));
    m_infoConnections.addConnection(connect(m_info.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
        &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    m_infoConnections.addConnection(
        connect(m_info.get(), &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this, [this] {
            requestInstancesRefresh();
            emit propertyChanged();
        }));
    requestInstancesRefresh();
    emit propertyChanged();
}

TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer()
{
    // Cut before the members go, so nothing m_info emits while it is torn down reaches this item.
    m_infoConnections.disconnectAll();
}

std::vector<TAppearanceInstanceInfoQmlType*> TSingleObjectAppearanceInstanceRenderer::appearanceInstanceInfos() const
{
    // The pointer stays owned by m_info and is valid only as long as this item lives.
    return { m_info.get() };
}

void TSingleObjectAppearanceInstanceRenderer::componentComplete()
{
    // buildDrawCommands returns early while there is no camera, so it is made before the base
    // class completes.
    m_camera = std::make_unique<worldmap::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

void TSingleObjectAppearanceInstanceRenderer::buildDrawCommands()
{
    // Cleared first, so each early return below leaves no old sprite behind.
    m_sprites.clear();
    dropDrawCommands();
    if (!getStorage() || !m_camera)
        return;
    const auto instance = getStorage()->findAppearanceInstance(uint32_t(m_info->getInstanceSerial()));
    // A cast of null gives null, so the check below covers both an unknown serial and an instance
    // of another kind.
    const auto* onMap = dynamic_cast<const appearances::TWorldMapAppearanceInstance*>(instance.get());
    if (!onMap)
        return;
    std::vector<appearances::TAppearanceInstanceRenderInfo> renderInfos;
    onMap->appendRenderInfos(fieldOfPosition(m_info->getPosition()), renderInfos);
    if (renderInfos.empty() || !renderInfos.front().spriteInfo)
        return;
    // Drawn without its type's shift: a slot shows the object itself, not where it lies on a field.
    appearances::TAppearanceInstanceRenderInfo first = renderInfos.front();
    first.displacement = worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    m_sprites.push_back(placeRenderInfo(first));
    QRect shown = pictureRectangle(m_sprites.back());

    // The fit is tested against the visible pixels, before the whole field may replace them. A
    // one-field sprite too large for the item keeps its pixel rectangle and is shrunk by that.
    const bool oneField = m_info->getSpriteSize() == singleObjectFieldSize;
    const bool itemHoldsSprite = width() >= shown.width() && height() >= shown.height();
    if (oneField && itemHoldsSprite)
        shown = singleObjectWholeField;

    const float requested = getScaleFactor();
    float scale = requested;
    if (width() < shown.width() * requested || height() < shown.height() * requested) {
        // The tighter side decides: a 64x64 picture in a 32x48 item at scale 1 gives min(0.75,
        // 0.5), so it is drawn at 0.5.
        const float fit = std::min(float(height()) / float(shown.height()), float(width()) / float(shown.width()));
        scale = std::min(requested, fit);
    }
    QPoint origin(0, 0);
    // A one-field sprite at the requested scale stays at the item's corner; shrunken pictures and
    // larger sprites that fit are centred.
    if (scale != requested || (!oneField && itemHoldsSprite))
        origin = centeredOrigin(shown, scale);
    showThroughCamera(*m_camera, origin, scale, m_sprites);
    setCompleteBoundingRect(shown);
}

} // namespace quarn::qmlcomponents
