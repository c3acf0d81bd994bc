#pragma once
// Lays the tutorial over the interface: a frame with its hint over every visible tutorial marker,
// an animated pointer between two markers, and mouse-catching areas over everything else, so
// that only the marked places take clicks while the tutorial runs.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/tutorial/TTutorialMarkerHint.h"

#include <QRectF>

#include <map>
#include <memory>
#include <vector>

namespace quarn::input {
class IGameAction;
class TEventFilterManager;
}

namespace quarn::gamewindow {

class TTutorialOverlayItemController;
class TTutorialOverlayMouseFilterController;
class TTutorialOverlayMouseTrailAnimationController;

// The parts of the free rectangles that lie outside `taken`, each cut into up to four pieces
// (left, right, top, bottom) in list order.
std::vector<QRectF> subtractRectangle(const std::vector<QRectF>& free, const QRectF& taken);

class TTutorialOverlayController : public TDialogControllerBase {
    Q_OBJECT
public:
    // The overlay's items become children of `parentItem`; markers are looked for below `rootItem`.
    TTutorialOverlayController(QQmlEngine* engine, QQuickItem* parentItem, QQuickItem* rootItem,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager);
    ~TTutorialOverlayController() override;

    // Makes the animated pointer.
    void createQmlItem() override;
    // Every frame while the tutorial mode is on: follows the markers that move, come and go.
    void updateOverlay();
    void updateMouseFilters(const std::vector<QRectF>& rectangles);

    bool isActive() const { return m_active; }
    const std::map<int, std::shared_ptr<TTutorialOverlayItemController>>& getOverlayItems() const
    {
        return m_overlayItems;
    }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>>& getMouseFilters() const
    {
        return m_mouseFilters;
    }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    void setActive(bool active);
    QQuickItem* createOverlayItem(const char* url);

    QQmlEngine* m_engine;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QQuickItem> m_rootItem;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_overlayItems;
    std::map<int, TTutorialMarkerHint> m_hints;
    int m_trailSourceMarkerId = 0;
    int m_trailDestinationMarkerId = 0;
    int m_trailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_mouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_mouseFilters;
    bool m_active = false;
};

} // namespace quarn::gamewindow
