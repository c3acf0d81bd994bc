#pragma once
// Lays the creatures' head-up displays over the world map: one controller per listed creature,
// kept across frames, fed and placed every frame, dropped when the creature is no longer listed.

#include <QObject>

#include "chat/text/TSpeechBubbleBox.h"
#include "renderer/TCreatureHUDInfo.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QQmlComponent;
class QQuickItem;

namespace quarn::chat {
class TMapTextLayout;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::renderer {
class TCreatureHUDRenderProvider;
}
namespace quarn::worldmap {
class TWorldMapCamera;
class TWorldMapViewport;
} // namespace quarn::worldmap

namespace quarn::worldmap {

class TCreatureHUDController;

class TCreatureHUDOverlayController : public QObject {
    Q_OBJECT

public:
    explicit TCreatureHUDOverlayController(QQuickItem* overlayItem);
    ~TCreatureHUDOverlayController() override;

    // Takes the provider, viewport and camera; loads the template once (a broken one leaves the overlay empty).
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    // The layout of what is drawn over the map, shared with the texts' overlay; the overlay has one of its own until
    // it is given that.
    void setTextLayout(std::shared_ptr<chat::TMapTextLayout> layout) { m_textLayout = std::move(layout); }
    const std::unordered_map<uint32_t, std::shared_ptr<TCreatureHUDController>>& getControllers() const
    {
        return m_controllers;
    }

    // The frame's displays fed and placed, and their bars handed to the layout, which keeps the texts off them. The
    // map window lays out the texts after this and then the names: the names keep off the texts.
    void refreshDisplays();
    // Names of creatures side by side run into each other and read as one, and a text over the map hides a name:
    // the layout moves each name off the texts and off the names placed before it. The names go to it from the
    // north-west, so that of two creatures side by side the western one keeps its name over its head.
    void placeNames();

public slots:
    // The displays, then their names.
    void refreshCreatureHUDs();
    void update() { refreshCreatureHUDs(); }

private:
    // A frame with a session: a display for each listed creature, fed and placed; the others dropped.
    void feedDisplays();

    std::shared_ptr<renderer::TCreatureHUDRenderProvider> m_renderProvider;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    QQuickItem* m_overlayItem;
    std::unordered_map<uint32_t, std::shared_ptr<TCreatureHUDController>> m_controllers;
    std::unique_ptr<QQmlComponent> m_component;
    // Kept between frames for their room: a frame's record with the camera's scale, and the ids it lists.
    renderer::TCreatureHUDInfo m_scaledInfo;
    std::vector<uint32_t> m_listedIds;
    std::shared_ptr<chat::TMapTextLayout> m_textLayout;
    // Kept for their room: the displays whose names show, from the north-west, and their names' boxes, each
    // identified by its display's place in that list.
    std::vector<TCreatureHUDController*> m_namedDisplays;
    std::vector<chat::TSpeechBubbleBox> m_nameBoxes;
    // Kept for its room: the bars' boxes, each identified by its creature's id.
    std::vector<chat::TSpeechBubbleBox> m_barBoxes;
};

} // namespace quarn::worldmap
