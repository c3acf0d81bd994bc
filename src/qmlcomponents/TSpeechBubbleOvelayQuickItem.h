#pragma once
// The QML element "SpeechBubbleOvelay" laid over the world map: the four fixed text areas,
// the NPC bubbles and the texts over fields, each placed where it asks to be and then pushed
// apart from the others so that no two overlap.

#include "chat/text/TSpeechBubbleBox.h"

#include <QQuickItem>

#include <array>
#include <memory>
#include <vector>

class QQmlComponent;

namespace quarn::chat {
class TMapTextLayout;
class TTextOverlayRenderProvider;
class TTextStorage;
} // namespace quarn::chat
namespace quarn::game {
class IGameSession;
}
namespace quarn::worldmap {
class TWorldMapCamera;
}

namespace quarn::worldmap {

class TSpeechBubbleController;

class TSpeechBubbleOvelayQuickItem : public QQuickItem {
    Q_OBJECT

public:
    static constexpr int fixedAreaCount = 4;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem* parent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // The debug outline of every text, from the client's configuration as read at start.
    void setShowBoundingRect(bool show) { m_showBoundingRect = show; }
    // Loads the template and makes the four area controllers; a broken template leaves the
    // overlay uninitialised, so it never shows anything.
    void initialize();
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    void updateBubbles();

    int32_t getBottomMargin() const { return m_bottomMargin; }
    int32_t getMaximumBubbleWidth() const { return m_maximumBubbleWidth; }
    TSpeechBubbleController* getAreaController(int kind) const;
    const std::vector<std::unique_ptr<TSpeechBubbleController>>& getNpcBubbleControllers() const
    {
        return m_npcBubbleControllers;
    }
    const std::vector<std::unique_ptr<TSpeechBubbleController>>& getFieldTextControllers() const
    {
        return m_fieldTextControllers;
    }
    const std::vector<TSpeechBubbleController*>& getAllControllers() const { return m_allControllers; }
    // The layout of everything drawn over the map: the texts go into it first, the creatures' names keep off them.
    const std::shared_ptr<chat::TMapTextLayout>& getTextLayout() const { return m_textLayout; }

public slots:
    void updateTextOverlays() { updateBubbles(); }
    void triggerUpdate() { updateBubbles(); }

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::unique_ptr<TSpeechBubbleController> createController(const QColor& textColor, const QColor& styleColor);
    void updateNpcBubbles();
    void updateFieldTexts();
    void layoutBubbles();

    int32_t m_bottomMargin = 3;
    int32_t m_maximumBubbleWidth = 288;
    bool m_ready = false;
    bool m_initialised = false;
    bool m_showBoundingRect = false;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_textTracker;
    std::shared_ptr<chat::TTextStorage> m_textStorage;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::array<std::unique_ptr<TSpeechBubbleController>, fixedAreaCount> m_areaControllers;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_npcBubbleControllers;
    std::unique_ptr<QQmlComponent> m_component;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_fieldTextControllers;
    std::vector<TSpeechBubbleController*> m_allControllers;
    std::shared_ptr<chat::TMapTextLayout> m_textLayout;
    // The layout's boxes, kept for their room.
    std::vector<chat::TSpeechBubbleBox> m_boxes;
};

} // namespace quarn::worldmap
