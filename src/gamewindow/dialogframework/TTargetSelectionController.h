#pragma once
// Starts and ends the selection of a target for an action that needs a second click (use with,
// a rune on a creature, object pickers): a crosshair cursor while it runs, and the end announced
// as a game action whether or not a target was picked.

#include "input/IGameAction.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace quarn::gamewindow {

class TTargetSelectionEventFilter;

class TTargetSelectionController : public QObject {
    Q_OBJECT
public:
    // Both the QObject parent and the item searched for targets is the game window item.
    explicit TTargetSelectionController(QQuickItem* gameWindowItem);
    ~TTargetSelectionController() override;

    TTargetSelectionEventFilter* getEventFilter() const { return m_eventFilter; }
    bool isSelecting() const { return m_selecting; }
    void startTargetSelection();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // Action 77 starts a selection, or ends it at once while a dialog is open.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onTargetSelectionFinished();

private:
    void setCrosshair(bool enabled);

    TTargetSelectionEventFilter* m_eventFilter;
    bool m_selecting = false;
};

} // namespace quarn::gamewindow
