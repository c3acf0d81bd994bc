/*
 * Feeds map texts from the game session into bubble controllers and lays them out together. Each
 * updateBubbles first refreshes the fixed areas, the NPC bubbles and the field texts, then
 * layoutBubbles gathers the controllers that are not stale, lets the text layout place them and
 * writes the positions back. It does nothing until both initialize has succeeded and
 * setGameSession has supplied a camera and a text tracker. Controllers are pooled: they are reused
 * from frame to frame and destroyed only with the overlay.
 */
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"

#include "chat/text/TMapTextLayout.h"
#include "chat/text/TTextOverlayRenderProvider.h"
#include "chat/text/TTextStorage.h"
#include "game/IGameSession.h"
#include "qmlcomponents/OverlayIncubation.h"
#include "qmlcomponents/TSpeechBubbleController.h"
#include "worldmap/TWorldMapCamera.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <cmath>

namespace quarn::worldmap {

namespace {

// Rounds down for negative values as well: -0.5 becomes -1, where a plain cast would give 0.
int floorToInt(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
    , m_textLayout(std::make_shared<chat::TMapTextLayout>())
{
}

// The controllers go before the component their items were made from.
TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    // These are raw pointers into the other lists, so they go first. The lists are emptied by hand
    // because members are destroyed in reverse order of declaration, which would take m_component
    // before the NPC and area controllers.
    m_allControllers.clear();
    m_fieldTextControllers.clear();
    m_npcBubbleControllers.clear();
    for (auto& controller : m_areaControllers)
        controller.reset();
}

void TSpeechBubbleOvelayQuickItem::initialize()
{
    if (m_initialised)
        return;
    m_component = qmlcomponents::loadOverlayTemplate(
        qmlEngine(this), QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));
    if (!m_component)
        return;
    // Made before any other controller, so the areas hold the indices 0 to 3 of m_allControllers.
    for (auto& controller : m_areaControllers)
        controller = createController(Qt::white, Qt::black);
    // Set last, since layoutBubbles dereferences all four area controllers without a check.
    m_initialised = true;
}

// A null session clears all three sources and stops the updates. The text storage does not count
// towards m_ready, because only the NPC bubbles need it.
void TSpeechBubbleOvelayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    m_camera = session ? session->getWorldMapCamera() : nullptr;
    m_textTracker = session ? session->getTextOverlayRenderProvider() : nullptr;
    m_textStorage = session ? session->getTextStorage() : nullptr;
    m_ready = m_camera && m_textTracker;
}

// Gives null for a kind outside 0 to 3, which makes updateBubbles skip such entries.
TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::getAreaController(int kind) const
{
    return kind >= 0 && kind < fixedAreaCount ? m_areaControllers[static_cast<size_t>(kind)].get() : nullptr;
}

// Needs a loaded m_component. The caller owns the result, while m_allControllers keeps a raw
// pointer to it, so a controller must not be destroyed while it is still listed there.
std::unique_ptr<TSpeechBubbleController> TSpeechBubbleOvelayQuickItem::createController(
    const QColor& textColor, const QColor& styleColor)
{
    auto controller = std::make_unique<TSpeechBubbleController>(
        qmlcomponents::startOverlayIncubation(*m_component), this, m_showBoundingRect);
    // Marked as HTML even for plain texts, because setBubbleText escapes those and inserts break
    // tags.
    controller->setFormat(textColor, styleColor, true);
    controller->setMaximumWidth(m_maximumBubbleWidth);
    m_allControllers.push_back(controller.get());
    return controller;
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The fixed areas are placed relative to the item's size, so a resize calls for a new layout
    // at once.
    if (m_initialised)
        updateBubbles();
}

void TSpeechBubbleOvelayQuickItem::updateBubbles()
{
    if (!m_ready || !m_initialised)
        return;
    // Areas are not marked stale beforehand, so one without an entry in this round keeps its last
    // text and state.
    for (const auto& entry : m_textTracker->collectChangedFixedEntries())
        if (auto* area = getAreaController(entry.kind))
            area->setBubbleText(entry.visible, entry.text, entry.colour, entry.flag != 0);
    updateNpcBubbles();
    updateFieldTexts();
    layoutBubbles();
}

void TSpeechBubbleOvelayQuickItem::updateNpcBubbles()
{
    // Everything starts out stale and setBubbleText revives what is in use, so surplus controllers
    // are hidden by layoutBubbles. This has to precede the early return, or old bubbles would
    // stay.
    for (const auto& controller : m_npcBubbleControllers)
        controller->setStale();
    if (!m_textStorage || !m_textStorage->isAnyNpcSpeechBubbleVisible())
        return;
    const int count = m_textStorage->getNumberOfNpcSpeechBubbles();
    // Counts visible bubbles only, which packs them into the first controllers: if bubble 0 is
    // hidden, bubbles 1 and 2 use controllers 0 and 1.
    size_t shown = 0;
    for (int index = 0; index < count; ++index) {
        const auto& bubble = m_textStorage->getNpcSpeechBubble(index);
        if (!bubble.current().visible)
            continue;
        if (shown == m_npcBubbleControllers.size())
            m_npcBubbleControllers.push_back(createController(Qt::white, Qt::black));
        auto& controller = *m_npcBubbleControllers[shown++];
        const auto field = bubble.getPosition();
        controller.setBubbleText(true, bubble.getDisplayText(), bubble.getColour(), true);
        // The anchor is the middle of the field's top edge: field (10, 20) gives map pixel (336,
        // 640).
        controller.positionBubble(
            *m_camera, worldmap::TWorldMapSubfieldCoordinate(32 * field.x + 16, 32 * field.y, field.z));
    }
}

void TSpeechBubbleOvelayQuickItem::updateFieldTexts()
{
    for (const auto& controller : m_fieldTextControllers)
        controller->setStale();
    const auto& entries = m_textTracker->collectFieldTextEntries();
    // The pool grows to the largest number of entries seen and never shrinks; entry k uses
    // controller k.
    while (m_fieldTextControllers.size() < entries.size())
        m_fieldTextControllers.push_back(createController(Qt::white, Qt::black));
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto& entry = entries[k];
        m_fieldTextControllers[k]->setBubbleText(entry.visible, entry.text, entry.colour, entry.flag != 0);
        m_fieldTextControllers[k]->positionBubble(*m_camera, entry.position);
    }
}

void TSpeechBubbleOvelayQuickItem::layoutBubbles()
{
    const double areaWidth = width();
    const double areaHeight = height();
    // The areas are centred horizontally. In an 800x600 overlay a 200x40 text gets x 300, and y
    // 557 for kind 0, 260 for kind 1, 300 for kind 2 and 110 for kind 3.
    for (int kind = 0; kind < fixedAreaCount; ++kind) {
        auto& area = *m_areaControllers[static_cast<size_t>(kind)];
        const double w = area.getCalculatedSize().width();
        const double h = area.getCalculatedSize().height();
        const int x = floorToInt(areaWidth / 2 - w / 2);
        int y = 0;
        switch (kind) {
        case 0:
            y = floorToInt(areaHeight - h - m_bottomMargin);
            break;
        case 1:
            y = floorToInt(areaHeight / 2 - h);
            break;
        case 2:
            y = floorToInt(areaHeight / 2);
            break;
        default:
            y = floorToInt(areaHeight / 4 - h);
            break;
        }
        area.setDesiredPosition(QPoint(x, y));
    }
    auto& boxes = m_boxes;
    boxes.clear();
    for (size_t index = 0; index < m_allControllers.size(); ++index) {
        auto& controller = *m_allControllers[index];
        // Tried for stale controllers as well, so their items can be ready before they are needed.
        controller.tryCreateItem();
        if (controller.isStale()) {
            controller.setVisible(false);
            continue;
        }
        // The index into m_allControllers serves as identifier, so the placed boxes find their
        // controllers again whatever their order.
        boxes.push_back({ static_cast<uint32_t>(index), static_cast<double>(controller.getDesiredPosition().x()),
            static_cast<double>(controller.getDesiredPosition().y()),
            static_cast<double>(controller.getCalculatedSize().width()),
            static_cast<double>(controller.getCalculatedSize().height()) });
    }
    // Texts that are where they were need no new place.
    if (!m_textLayout->placeTexts(areaWidth, areaHeight, boxes))
        return;
    for (const auto& box : boxes) {
        auto& controller = *m_allControllers[box.identifier];
        // Moved before it is shown, so a text does not appear at its former place first.
        controller.setPosition(QPoint(floorToInt(box.x), floorToInt(box.y)));
        controller.setVisible(true);
    }
}

} // namespace quarn::worldmap
