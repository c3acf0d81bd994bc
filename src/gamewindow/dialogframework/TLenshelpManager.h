#pragma once
// Turns the lens-help mode on and off: the lens-help cursor, the help spots of the interface,
// the panel that explains what lies under the pointer, and the filter that ends the mode at the
// first click, wheel turn, key press or window close. Also shows the panel for objects on the
// world map, whose texts come from a fixed table.

#include "gamewindow/dialogframework/TLenshelpController.h"
#include "input/IGameAction.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::qmlcomponents {
class TNotMouseMoveEventFilter;
}

namespace quarn::gamewindow {

class TLenshelpManager : public QObject {
    Q_OBJECT
public:
    static const QUrl panelUrl;

    // The panel is shown inside `panelParent` (the main window's "mainFrame").
    TLenshelpManager(QQmlEngine* engine, QQuickItem* panelParent);
    ~TLenshelpManager() override;

    const TLenshelpController& getController() const;

public slots:
    // Throws std::runtime_error when the panel cannot be created.
    void enableLenshelp();
    void disableLenshelp();
    // 194 turns the mode on, 195 shows a world-map entry, 196 hides the panel; others are ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void showWorldMapEntry(const std::shared_ptr<input::IGameAction>& pGameAction);

    qmlcomponents::TNotMouseMoveEventFilter* m_pEventFilter;
    TLenshelpController m_controller;
};

} // namespace quarn::gamewindow
