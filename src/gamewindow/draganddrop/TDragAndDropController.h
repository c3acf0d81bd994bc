#pragma once
// Carries an object the player drags: keeps the move it stands for until a drop target takes it,
// shows the object beside the pointer with the crosshair cursor, and lets its event filter turn
// the application's mouse input into drag events for the game window's drop areas.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QQmlContext;
class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}
namespace quarn::input {
class IGameAction;
class TGameActionMoveObject;
}

namespace quarn::gamewindow {

class TDragAndDropControllerEventFilter;

class TDragAndDropController : public QObject {
    Q_OBJECT
public:
    TDragAndDropController(QQuickItem* gameWindowItem, QQuickItem* dragIconItem,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QObject* parent);
    ~TDragAndDropController() override;

    // The controller QML and its engine know as "quarnDragAndDropController"; null when there is none.
    static TDragAndDropController* getDragAndDropController(QQmlContext* context);
    // The controller of the engine that made `qmlObject`; null when there is none.
    static TDragAndDropController* ofQmlObject(const QObject* qmlObject);

    // Begins dragging `payload` (a move) from `source`, which keeps the mouse grab.
    void startDrag(QObject* source, std::shared_ptr<input::IGameAction> payload);
    // Begins dragging the move among the actions offered where the pointer was pressed; nothing without one.
    void startDragOfMoveIn(QObject* source, const std::vector<std::shared_ptr<input::IGameAction>>& offered);
    // Hands the dragged move to the drop target that received it; later calls get nothing.
    std::shared_ptr<input::IGameAction> takeDragPayload();
    // Takes the dragged move and gives it the drop target's destination (`redirect` answers null where the
    // target has none); what the drop then does follows the drop's modifiers and the move-all option.
    std::shared_ptr<input::IGameAction> takeDroppedMove(
        const std::function<std::shared_ptr<input::TGameActionMoveObject>(const input::TGameActionMoveObject&)>&
            redirect,
        const config::TClientOptions& options);
    // The keyboard modifiers held at the last drop.
    Qt::KeyboardModifiers dropModifiers() const { return m_dropModifiers; }

private slots:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    void updateDragIcon();
    void setDragIconProperties();
    void releaseSourceItem();

    std::shared_ptr<input::IGameAction> m_dragPayload;
    QPointer<QQuickItem> m_sourceItem;
    TDragAndDropControllerEventFilter* m_eventFilter;
    QPointer<QQuickItem> m_gameWindowItem;
    QPointer<QQuickItem> m_dragIconItem;
    Qt::KeyboardModifiers m_dropModifiers;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    std::shared_ptr<appearances::TAppearanceInstance> m_dragIconInstance;
};

} // namespace quarn::gamewindow
