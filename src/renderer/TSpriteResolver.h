#pragma once
// Turns any sprite identifier into a sprite the texture provider can upload, composing the
// picture where the identifier asks for it (outfit colour masks, layers, creature marks,
// highlight base plates, image resources, whole spritesheets, minimap tiles, tints). It answers
// at once: while a spritesheet it needs is not decoded yet the answer is null.

#include "sprites/TSprite.h"
#include "sprites/TSpritesheetID.h"

#include <QImage>
#include <QObject>
#include <QSet>

#include <memory>

namespace quarn::appearances {
class IAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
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
    virtual std::shared_ptr<TSprite> resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier);
    virtual std::shared_ptr<TSprite> resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier);

private:
    enum class ESheetAnswer { Missing, Empty, Found };
    // The decoded sheet of a sprite. A sprite of no sheet (the fallbacks) and one whose
    // rectangle the sheet does not hold are drawn as an empty picture (Empty); such a sheet is
    // reported broken once.
    ESheetAnswer findSheet(const TSpriteFromSpritesheetInfo& sprite, std::shared_ptr<QImage>& sheet);
    std::shared_ptr<TSprite> emptySprite(const QSize& size) const;

    QImage m_minimapPlaceholder;
    std::shared_ptr<TSpritesheetManager> m_spritesheetManager;
    QSet<TSpritesheetID> m_reportedBrokenSpritesheets;
};

} // namespace quarn::sprites
