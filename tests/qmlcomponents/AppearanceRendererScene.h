#pragma once
// The appearance renderers in a real window: the synthetic appearances (objects of 32 by 32,
// outfits of 64 by 64, and one test object of 64 by 64) over their synthetic spritesheets, the
// storages manager and the texture provider published on the window's QML engine, the renderer
// types registered for this test, and the renderers' clock a fake one.

#include "RendererTestScene.h"
#include "support/TFakeClockService.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceGenericStoragesManager.h"
#include "qmlcomponents/TAppearanceInstanceRenderer.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"

#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

namespace quarn::qmlcomponents::tests {

// The list renderer, counting its builds of the draw commands.
class TCountingAppearanceInstanceRenderer : public TAppearanceInstanceRenderer {
    Q_OBJECT
public:
    int builds = 0;

protected:
    void buildDrawCommands() override;
};

class TAppearanceRendererScene {
public:
    static constexpr uint32_t ratOutfitId = 21;
    static constexpr uint32_t swordId = 3300;
    static constexpr uint32_t goldCoinId = 3031;
    static constexpr uint32_t largeBannerId = 400;
    // The QML module the test registers the renderers in.
    static constexpr const char* moduleImport = "import QtQuick 2.15\nimport QuarnRendererTest 1.0\n";

    // Without the storages manager, the renderers find none on the engine.
    explicit TAppearanceRendererScene(bool publishStoragesManager = true);
    ~TAppearanceRendererScene();

    // Makes the QML text (after `moduleImport`) an item of the window's content; null with a
    // QML error, which the test then reports.
    QQuickItem* load(const QString& qml);
    // Waits until `condition` holds after the window rendered frames.
    bool renderUntil(const std::function<bool()>& condition);
    // The window's picture once every pending polish and frame has run.
    QImage grab();

    // Expects the picture's pixel within 2 of `expected` on each channel.
    static void expectPixel(const QImage& picture, QPoint pixel, const QColor& expected);
    // The sprite id a picture shows; 0 for a picture of no spritesheet.
    static uint32_t spriteIdOf(const sprites::ISpriteIdentifier& picture);
    // A sprite's colour in its synthetic sheet, as drawn over the window's white.
    QColor spriteColorOverWhite(uint32_t spriteId) const;
    // The first sprite of a type's first frame group.
    uint32_t firstSpriteOf(appearances::EAppearanceKind kind, uint16_t typeId) const;

    rendertest::TRendererTestScene scene;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory;
    std::unique_ptr<appearances::TAppearanceInstanceGenericStoragesManager> storagesManager;
    QString lastError;

private:
    struct TSheet {
        uint32_t first;
        uint32_t last;
        bool bmp;
    };
    std::vector<TSheet> m_sheets;
    std::vector<std::unique_ptr<QQuickItem>> m_loaded;
};

} // namespace quarn::qmlcomponents::tests
