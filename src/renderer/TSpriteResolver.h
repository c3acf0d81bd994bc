#pragma once
// Turns any sprite identifier into a sprite the texture provider can upload, composing the
// picture where the identifier asks for it (outfit colour masks, layers, creature marks,
// highlight base plates, image resources, whole spritesheets, minimap tiles, tints). It answers
// at once: while a spritesheet it needs is not decoded yet the answer is null. Requests made
// through game actions are kept until their picture exists and answered with a game action.

#include "sprites/TSprite.h"
#include "sprites/TSpritesheetID.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

namespace quarn::input {
class IGameAction;
}

namespace quarn::appearances {
class IAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
}

namespace quarn::renderer {
class IMinimapTileImageSource;
}

namespace quarn::sprites {

class ISpriteIdentifier;
class TAssetSpritesheetIdentifier;
class TEffectWrapperSpritesheetIdentifier;
class TImageResourceSpriteIdentifier;
class TMinimapTileSpritesheetIdentifier;
class TSpritesheetManager;
struct TSpriteFromSpritesheetInfo;

class TSpriteResolver : public QObject {
    Q_OBJECT
public:
    explicit TSpriteResolver(std::shared_ptr<TSpritesheetManager> spritesheetManager);
    ~TSpriteResolver() override;

    // Null while the picture is not available yet.
    virtual std::shared_ptr<TSprite> resolveSprite(const ISpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveAppearanceInstanceSpriteInfo(
        const appearances::IAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveSpritesheetSprite(
        const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveMaskedSprite(const appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveLayeredSprite(
        const appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveCreatureMarkSprite(
        const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveHighlightBaseplateSprite(
        const appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo);
    virtual std::shared_ptr<TSprite> resolveImageResource(const TImageResourceSpriteIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier);
    // The tile's picture once its source has a copy of the tile, a black placeholder until then.
    virtual std::shared_ptr<TSprite> resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier);

    // While a request waits for a sheet that does not come, the retries slow down to this.
    static constexpr int firstRetryMilliseconds = 50;
    static constexpr int longestRetryMilliseconds = 5000;
    std::size_t getPendingRequestCount() const { return m_pendingRequests.size(); }
    void setMinimapTileImageSource(std::shared_ptr<renderer::IMinimapTileImageSource> source);

signals:
    void publishGameAction(const std::shared_ptr<quarn::input::IGameAction>& action);
    // A spritesheet was stored or decoded: a picture that was not available may be now.
    void spritesheetStored();

public slots:
    // Takes sprite-resolve requests; every other game action is ignored.
    void handleGameAction(const std::shared_ptr<quarn::input::IGameAction>& action);

private:
    // Answers every request whose picture exists now; the others are tried again when a sheet
    // is stored, and after a delay that doubles up to a cap, so a sheet that never arrives
    // does not keep the event loop busy.
    void runPendingPass();
    void onSpritesheetStored();

    enum class ESheetAnswer { Missing, Empty, Found };
    // The decoded sheet of a sprite. A sprite of no sheet (the fallbacks) and one whose
    // rectangle the sheet does not hold are drawn as an empty picture (Empty); such a sheet is
    // reported broken once.
    ESheetAnswer findSheet(const TSpriteFromSpritesheetInfo& sprite, std::shared_ptr<QImage>& sheet);
    std::shared_ptr<TSprite> emptySprite(const QSize& size) const;

    QImage m_minimapPlaceholder;
    std::shared_ptr<renderer::IMinimapTileImageSource> m_minimapTileImageSource;
    std::shared_ptr<TSpritesheetManager> m_spritesheetManager;
    QSet<TSpritesheetID> m_reportedBrokenSpritesheets;
    QTimer m_retryTimer;
    int m_retryMilliseconds = firstRetryMilliseconds;
    // In the order they were asked for; equal requests are kept apart.
    std::vector<std::unique_ptr<ISpriteIdentifier>> m_pendingRequests;
};

} // namespace quarn::sprites
