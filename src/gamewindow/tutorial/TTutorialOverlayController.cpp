/*
 * Keeps a set of Quick items in step with the tutorial markers found below the root item. Game
 * actions only change stored state, namely the hints, the trail and the active flag; updateOverlay
 * then derives everything visible from that state and the markers present at that moment. Each
 * marker gets an overlay and is cut out of the free area, and what remains of that area is covered
 * with mouse filters. The overlay items have to be placed before the trail is updated, because the
 * trail reads its end points from them.
 */
#include "gamewindow/tutorial/TTutorialOverlayController.h"

#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/keyboard/TEventFilterManager.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"

#include <QQuickItem>
#include <QUrl>

#include <cmath>
#include <set>

namespace quarn::gamewindow {

namespace {

// These numbers select the cast in handleGameAction, so each has to belong to the action class
// that its case casts to.
constexpr int removeAllTutorialMarkersAction = 216;
constexpr int addHintAtTutorialMarkerAction = 217;
constexpr int addMouseTrailHintAction = 218;
constexpr int changeTutorialModeAction = 222;
// The pointer over the areas that do not take clicks.
constexpr int blockedCursor = 4;

const char* const overlayItemUrl = "qrc:/qmlcomponents/TutorialOverlayTemplate.qml";
const char* const mouseFilterUrl = "qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml";
const char* const mouseTrailUrl = "qrc:/qmlcomponents/TutorialOverlayMouseTrailAnimation.qml";

} // namespace

// Cuts each rectangle that overlaps into pieces that do not overlap each other: left and right
// take the full height, top and bottom only the width of the cut. Taking (20, 30) sized 10x10 out
// of a 100x100 square at the origin leaves 20x100 on the left, 70x100 on the right, 10x30 above
// and 10x60 below, together 9900 of the 10000 units.
std::vector<QRectF> subtractRectangle(const std::vector<QRectF>& free, const QRectF& taken)
{
    std::vector<QRectF> result;
    const auto add = [&result](qreal x, qreal y, qreal width, qreal height) {
        // Drops the empty pieces that arise when the cut reaches an edge of the rectangle.
        if (width > 0 && height > 0)
            result.emplace_back(x, y, width, height);
    };
    for (const QRectF& r : free) {
        const QRectF i = r.intersected(taken);
        // Rectangles that merely touch have no common area and stay whole.
        if (i.width() <= 0 || i.height() <= 0) {
            result.push_back(r);
            continue;
        }
        add(r.x(), r.y(), i.x() - r.x(), r.height());
        add(i.x() + i.width(), r.y(), r.x() + r.width() - (i.x() + i.width()), r.height());
        add(i.x(), r.y(), i.width(), i.y() - r.y());
        add(i.x(), i.y() + i.height(), i.width(), r.y() + r.height() - (i.y() + i.height()));
    }
    return result;
}

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine* engine, QQuickItem* parentItem,
    QQuickItem* rootItem, std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_engine(engine)
    , m_parentItem(parentItem)
    , m_rootItem(rootItem)
    , m_eventFilterManager(std::move(eventFilterManager))
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setRegionCursor(TutorialOverlayRegion, blockedCursor);
}

TTutorialOverlayController::~TTutorialOverlayController() = default;

QQuickItem* TTutorialOverlayController::createOverlayItem(const char* url)
{
    return qmlcomponents::createQmlComponentItem(QUrl(QLatin1String(url)), m_engine, m_parentItem, nullptr);
}

void TTutorialOverlayController::createQmlItem()
{
    if (m_parentItem)
        m_mouseTrail
            = std::make_shared<TTutorialOverlayMouseTrailAnimationController>(createOverlayItem(mouseTrailUrl));
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case removeAllTutorialMarkersAction:
        // Only the hints go; a marker that is still visible keeps its overlay, which updateOverlay
        // then fills with an empty hint.
        m_hints.clear();
        m_trailSourceMarkerId = m_trailDestinationMarkerId = m_trailAnimationType = 0;
        updateOverlay();
        break;
    case addHintAtTutorialMarkerAction: {
        const auto& hint = static_cast<const input::TGameActionAddHintAtTutorialMarker&>(*pGameAction);
        // A second hint for the same marker replaces the first. Hints that arrive while the
        // tutorial mode is off are kept and appear once it is on.
        m_hints[hint.getMarkerId()]
            = TTutorialMarkerHint { hint.getMarkerId(), hint.getText(), hint.getTextAnchor(), hint.getShowBorder() };
        updateOverlay();
        break;
    }
    case addMouseTrailHintAction: {
        const auto& trail = static_cast<const input::TGameActionAddMouseTrailHintAtTutorialMarker&>(*pGameAction);
        m_trailSourceMarkerId = trail.getSourceMarkerId();
        m_trailDestinationMarkerId = trail.getDestinationMarkerId();
        m_trailAnimationType = trail.getAnimationType();
        updateOverlay();
        break;
    }
    case changeTutorialModeAction:
        setActive(static_cast<const input::TGameActionChangeTutorialModeEnabled&>(*pGameAction).getEnabled());
        break;
    default:
        break;
    }
}

void TTutorialOverlayController::setActive(bool active)
{
    // Repeating the current state must not create a second pointer or update the event filters
    // again.
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        createQmlItem();
    } else {
        // Dropping the controllers removes their items from the interface; the hints and the
        // trail's marker ids survive for the next activation.
        m_mouseTrail.reset();
        m_mouseFilters.clear();
        m_overlayItems.clear();
    }
    if (m_eventFilterManager) {
        m_eventFilterManager->tutorialOverlayActive = active;
        m_eventFilterManager->updateEventFilters();
    }
    // The filter areas have just been removed, so the cursor region is left here instead of
    // waiting for them to report an exit.
    if (!active)
        onMouseFilterAreaExited();
}

void TTutorialOverlayController::updateOverlay()
{
    if (!m_active || !m_rootItem || !m_parentItem)
        return;
    // Starts with every marker id that has an overlay; the ids left after the search belong to
    // markers that are gone.
    std::set<int> unseen;
    for (const auto& entry : m_overlayItems)
        unseen.insert(entry.first);
    // The root's position is relative to its own parent, while the markers are mapped to
    // m_parentItem, so both have to use the same coordinates for the cuts to fit.
    std::vector<QRectF> free { QRectF(m_rootItem->position(), m_rootItem->boundingRect().size()) };
    for (qmlcomponents::TTutorialMarkerQuickItem* marker : qmlcomponents::findTutorialMarkerItems(m_rootItem)) {
        const int key = marker->getMarkerID();
        // Overlays are reused by marker id. Two markers with the same id share one overlay, which
        // ends up on the later one, though both areas are cut out.
        auto& overlay = m_overlayItems[key];
        if (!overlay)
            overlay = std::make_shared<TTutorialOverlayItemController>(createOverlayItem(overlayItemUrl));
        else
            unseen.erase(key);
        const QPointF corner = marker->mapToItem(m_parentItem, QPointF(0, 0));
        const QRectF rect(
            QPointF(std::floor(corner.x()), std::floor(corner.y())), marker->boundingRect().size());
        overlay->setRect(rect);
        // Each cut works on the result of the one before, so in the end no free piece overlaps any
        // marker.
        free = subtractRectangle(free, rect);
    }
    for (const int key : unseen)
        m_overlayItems.erase(key);
    updateMouseFilters(free);

    std::shared_ptr<TTutorialOverlayItemController> source;
    std::shared_ptr<TTutorialOverlayItemController> destination;
    for (const auto& [key, overlay] : m_overlayItems) {
        const auto hint = m_hints.find(key);
        // A marker without a hint gets an empty one, which also wipes the text of a hint that was
        // removed.
        overlay->setHintData(hint != m_hints.end() ? hint->second : TTutorialMarkerHint { key, {}, {}, false });
        if (key == m_trailSourceMarkerId)
            source = overlay;
        if (key == m_trailDestinationMarkerId)
            destination = overlay;
    }
    if (m_mouseTrail) {
        // An end whose marker has no overlay is passed as null.
        m_mouseTrail->setTrail(source, destination, m_trailAnimationType);
        m_mouseTrail->update();
    }
}

// Matches filters to rectangles by index and reuses existing items, so a call with an unchanged
// number of rectangles only moves and resizes. Going from 5 rectangles to 3 drops the last two
// filters; an empty list drops them all.
void TTutorialOverlayController::updateMouseFilters(const std::vector<QRectF>& rectangles)
{
    if (m_mouseFilters.size() > rectangles.size())
        m_mouseFilters.resize(rectangles.size());
    for (std::size_t i = 0; i < rectangles.size(); ++i) {
        if (i == m_mouseFilters.size()) {
            QQuickItem* item = createOverlayItem(mouseFilterUrl);
            // The signals are named as text because QQuickItem itself has no entered or exited
            // signal; they are looked up on the actual item at run time.
            connect(item, SIGNAL(entered()), this, SLOT(onMouseFilterAreaEntered()));
            connect(item, SIGNAL(exited()), this, SLOT(onMouseFilterAreaExited()));
            m_mouseFilters.push_back(std::make_shared<TTutorialOverlayMouseFilterController>(item));
        }
        QQuickItem* item = m_mouseFilters[i]->getItem();
        item->setSize(rectangles[i].size());
        item->setPosition(rectangles[i].topLeft());
    }
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(TutorialOverlayRegion);
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(TutorialOverlayRegion);
}

} // namespace quarn::gamewindow
