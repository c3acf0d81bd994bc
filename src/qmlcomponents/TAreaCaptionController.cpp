/*
 * Joins an asynchronously created caption item with the area data and placement that the map
 * sends. Either side may come first: values from update() wait in members until the incubator is
 * ready, and the item takes the latest ones when it arrives. QML reads the data back through the
 * controller's properties and reports clicks to it.
 */
#include "qmlcomponents/TAreaCaptionController.h"

#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QQuickItem>

namespace quarn::qmlcomponents {

namespace {
constexpr float opaqueFromScale = 0.0625f;
constexpr float invisibleUpToScale = 0.03125f;
} // namespace

TAreaCaptionController::TAreaCaptionController(
    std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem)
    : QObject(pParentItem)
    , m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
{
    cyclopedia::registerAreaDataMetaType();
    // An incubator that is already ready may have no status change left to report, so the item is
    // taken at once instead of through the callback.
    if (m_pIncubator->isReady())
        updateItem();
    else
        m_pIncubator->onReadyCallback = [this] { updateItem(); };
}

TAreaCaptionController::~TAreaCaptionController()
{
    // Still creating: cancel, so that no item appears for a caption that is gone.
    if (!m_pCaptionItem) {
        // The callback holds a bare pointer to this controller, and the incubator is shared and
        // may live longer, so the callback is replaced before anything else happens to it.
        m_pIncubator->onReadyCallback = [] {};
        m_pIncubator->clear();
    }
    if (m_pCaptionItem) {
        m_pCaptionItem->setVisible(false);
        m_pCaptionItem->deleteLater();
        m_pCaptionItem = nullptr;
    }
}

float TAreaCaptionController::calculateOpacity(float scale, const cyclopedia::TAreaData& areaData)
{
    // For example, scale 0.0390625 gives (0.0390625 - 0.03125) / 0.03125 = 0.25, and 0.75 for an
    // area of kind 1.
    float opacity = 1;
    if (scale <= invisibleUpToScale)
        opacity = 0;
    else if (scale < opaqueFromScale)
        opacity = (scale - invisibleUpToScale) / (opaqueFromScale - invisibleUpToScale);
    return areaData.kind == 1 ? 1 - opacity : opacity;
}

void TAreaCaptionController::update(const QRect& geometry, float opacity, const cyclopedia::TAreaData& areaData)
{
    m_geometry = geometry;
    m_opacity = opacity;
    m_areaData = areaData;
    // Emitted after the members are set, because bindings read the getters again while the signal
    // runs.
    emit propertyChanged();
    updateItem();
}

QString TAreaCaptionController::getCaption() const
{
    return m_areaData.caption;
}

int TAreaCaptionController::getNumberOfImminentRaids() const
{
    return m_areaData.imminentRaids;
}

QString TAreaCaptionController::getCaptionColor() const
{
    return m_areaData.captionColor.name();
}

bool TAreaCaptionController::isImprovedRespawnActive() const
{
    return m_areaData.improvedRespawnActive;
}

void TAreaCaptionController::onHovered() { }

void TAreaCaptionController::onClicked()
{
    emit clicked(m_areaData);
}

void TAreaCaptionController::updateItem()
{
    // The incubator stays held until this controller goes: this may run inside its own status change.
    if (!m_pCaptionItem && m_pIncubator->isReady()) {
        // A root object that is not a QQuickItem gives null here; the caption then stays without
        // an item.
        m_pCaptionItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
        if (!m_pCaptionItem)
            return;
        m_pCaptionItem->setParent(this);
        m_pCaptionItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
        m_pCaptionItem->setParentItem(m_pParentItem);
    }
    if (!m_pCaptionItem)
        return;
    m_pCaptionItem->setPosition(m_geometry.topLeft());
    m_pCaptionItem->setSize(m_geometry.size());
    m_pCaptionItem->setOpacity(m_opacity);
}

} // namespace quarn::qmlcomponents
