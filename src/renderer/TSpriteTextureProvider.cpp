/*
 * Answers a request for a sprite's texture from the cache, or else resolves, crops and uploads the
 * picture and stores the result. Strong entries keep their texture alive and count towards the
 * cost budget, while weak entries last only as long as somebody else holds the texture. The
 * window's beforeRendering signal advances the frame counter by which textures age and permits one
 * eviction per frame. Eviction and the removal action mark the textures they drop as provisional,
 * which tells a holder that it has to ask again.
 */
#include "renderer/TSpriteTextureProvider.h"

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "config/PlatformCapabilities.h"
#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "renderer/TQtTextureAtlasTextureCreator.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTexture.h"
#include "renderer/TSpriteTextureCache.h"
#include "sprites/SpritesheetMetaTypes.h"
#include "sprites/TSprite.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>
#include <vector>

namespace quarn::renderer {

namespace {

constexpr int32_t removeSpriteIdentifierFromCacheAction = 276;
constexpr float providerEvictionFraction = 0.2f;
constexpr float providerWeakRenewFillRatio = 0.9f;
constexpr uint32_t providerWeakRenewAgeFrames = 50;

// The bounding rectangle of the pixels with alpha; a null rectangle when there are none.
QRect visiblePixels(const QImage& image)
{
    // The conversion gives 32 bits per pixel, so that a scan line can be read as QRgb values
    // whatever format the image had.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The bounds start inside out, so the first visible pixel sets all four, and right stays -1 if
    // there is none. Visible pixels at (3, 4) and (7, 5) give a rectangle 5 wide and 2 high.
    int left = argb.width();
    int right = -1;
    int top = argb.height();
    int bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TSpriteTextureProvider::TSpriteTextureProvider(QQuickWindow* window, std::shared_ptr<sprites::TSpriteResolver> spriteResolver)
    : m_textureCreator(std::make_shared<TQtTextureAtlasTextureCreator>(window))
    , m_cache(std::make_shared<TSpriteTextureCache>())
    , m_window(window)
    , m_spriteResolver(std::move(spriteResolver))
{
    qRegisterMetaType<TSpriteTextureProvider*>("TSpriteTextureProvider*");
    sprites::registerSpritesheetMetaTypes();
    connect(m_window, &QQuickWindow::beforeRendering, this, &TSpriteTextureProvider::onBeforeRenderNewFrame);
}

TSpriteTextureProvider::~TSpriteTextureProvider() = default;

bool TSpriteTextureProvider::isSoftwareRenderer()
{
    if (m_softwareRenderer < 0)
        m_softwareRenderer = config::activeRenderer() == 3 ? 1 : 0;
    return m_softwareRenderer == 1;
}

void TSpriteTextureProvider::onBeforeRenderNewFrame()
{
    ++m_cache->frameCounter;
    m_cache->evictedThisFrame = false;
}

std::shared_ptr<TSpriteTexture> TSpriteTextureProvider::getTexture(const sprites::ISpriteIdentifier& identifier)
{
    TSpriteTextureCache& cache = *m_cache;
    const auto key = TSpriteTextureCache::TKey::borrowing(identifier);
    if (const auto found = cache.strong.find(key); found != cache.strong.end()) {
        found->second.texture->setLastUsedFrame(cache.frameCounter);
        return found->second.texture;
    }
    // A provisional texture is passed over even while it is alive, so the picture is made again
    // below. A hit here sets no last used frame, because weak entries age by the frame of their
    // insertion.
    if (const auto found = cache.weak.find(key); found != cache.weak.end()) {
        if (auto texture = found->second.texture.lock(); texture && !texture->isProvisional())
            return texture;
    }

    const std::shared_ptr<sprites::TSprite> sprite = m_spriteResolver->resolveSprite(identifier);
    if (!sprite)
        return {};
    const QSize size = sprite->getSize();
    QRect source(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1));
    // The kind is what makes the static_cast valid. Such an identifier names its own part of the
    // sprite's image instead of the whole.
    if (identifier.getKind() == sprites::ISpriteIdentifier::KindAppearanceInstanceSpriteInfo)
        source = static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(identifier).getRectangle();
    QImage image = sprite->getImage();
    // Cropping replaces the rectangle chosen above and searches the whole image.
    if (sprite->cropToVisiblePixels)
        source = visiblePixels(image);
    if (source.isEmpty() || image.isNull()) {
        // Nothing visible: one transparent pixel, so the picture counts as drawn.
        source = QRect(0, 0, 1, 1);
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    } else {
        image = image.copy(source);
    }
    const std::shared_ptr<QSGTexture> sgTexture = sprite->atlasAllowed
        ? m_textureCreator->createTextureFromImage(image)
        : m_textureCreator->createNonAtlasTextureFromImage(image);
    if (!sgTexture)
        return {};
    // The cropped image no longer tells where it lay in the sprite, so its corner is passed along.
    // Visible pixels from (8, 4) to (23, 31) become a 16 by 28 texture at x 8, y 4.
    auto texture = std::make_shared<TSpriteTexture>(sgTexture, source.left(), source.top(), sprite->getScaleFactor());
    texture->setLastUsedFrame(cache.frameCounter);
    if (sprite->textureFlag) {
        // A placeholder picture: handed out, never kept, made again at the next request.
        texture->setProvisional(true);
        return texture;
    }

    const uint32_t cost = TSpriteTextureCache::costOf(*texture);
    const bool software = isSoftwareRenderer();
    // Room is made before the new texture is stored, so it cannot be evicted by its own request.
    // After an eviction the budget stays as it is until the next frame.
    if (!cache.evictedThisFrame) {
        if (software) {
            cache.costBudget = softwareCostBudget;
            // The fixed budget of 16777216 pixels equals 256 textures of 256 by 256. Reaching it
            // evicts about a fifth of the cost in use.
            if (cache.usedCost >= softwareCostBudget)
                evict(providerEvictionFraction);
        } else if (!sgTexture->isAtlasTexture()) {
            // The atlas is full or refused the picture: what it holds now is what fits.
            cache.costBudget = cache.usedCost;
            // The budget has to be set first, because evict measures what remains against it to
            // decide whether weak textures are worth renewing.
            evict(providerEvictionFraction);
        } else {
            // A picture that got into the atlas proves that this much fits, so the learned budget
            // can only grow here: 5000 in use plus a cost of 1024 raises a budget of 5500 to 6024.
            cache.costBudget = std::max(cache.costBudget, cache.usedCost + cost);
        }
    }
    // Software textures are kept although they are in no atlas; as weak entries they would be lost
    // once no node held them.
    if (sgTexture->isAtlasTexture() || software) {
        if (cache.strong.emplace(TSpriteTextureCache::TKey::owning(identifier),
                             TSpriteTextureCache::TStrongEntry { texture })
                .second)
            cache.usedCost += cost;
    } else {
        // An entry whose texture expired is replaced: kept, it would hide every new texture of the picture.
        cache.weak.insert_or_assign(
            TSpriteTextureCache::TKey::owning(identifier), TSpriteTextureCache::TWeakEntry { cache.frameCounter, texture });
    }
    return texture;
}

void TSpriteTextureProvider::markDrawnAgain(TSpriteTexture& texture) const
{
    // A node that keeps its texture skips getTexture, so without this the texture would seem
    // unused since its last look-up.
    texture.setLastUsedFrame(m_cache->frameCounter);
}

// Finds the last used frame up to which the unheld textures cover the wanted share of the cost,
// then drops entries no younger than that. With 10000 in use and a fraction of 0.2 the target is
// 2000; candidates of cost 1024 from frames 3 and 5 reach 2048, so the threshold is 5 and one from
// frame 9 stays.
void TSpriteTextureProvider::evict(float fraction)
{
    TSpriteTextureCache& cache = *m_cache;
    if (cache.evictedThisFrame)
        return;
    const auto target = static_cast<uint32_t>(static_cast<float>(cache.usedCost) * fraction);
    std::vector<std::pair<uint32_t, uint32_t>> candidates;
    for (auto& [key, entry] : cache.strong) {
        // A count above 1 means that somebody besides the cache holds the texture. It is no
        // candidate and counts as used now.
        if (entry.texture.use_count() > 1) {
            entry.texture->setLastUsedFrame(cache.frameCounter);
            continue;
        }
        candidates.emplace_back(entry.texture->getLastUsedFrame(), TSpriteTextureCache::costOf(*entry.texture));
    }
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    uint32_t threshold = 0;
    uint64_t sum = 0;
    for (const auto& [frame, cost] : candidates) {
        if (sum >= target)
            break;
        sum += cost;
        threshold = frame;
    }
    // Set even if nothing gets dropped, so the search runs at most once per frame.
    cache.evictedThisFrame = true;
    // The threshold stays 0 when the target is 0 or there are no candidates; the strong entries
    // are then left alone.
    if (threshold != 0) {
        uint64_t freed = 0;
        // The map is in no order of age, so among the entries old enough it is chance which go
        // first. The loop ends once more than the target is freed.
        for (auto it = cache.strong.begin(); it != cache.strong.end() && freed <= target;) {
            if (it->second.texture->getLastUsedFrame() > threshold) {
                ++it;
                continue;
            }
            const uint32_t cost = TSpriteTextureCache::costOf(*it->second.texture);
            // The cost is unsigned; the minimum stops it from wrapping below 0.
            cache.usedCost -= std::min(cache.usedCost, cost);
            freed += cost;
            it->second.texture->setProvisional(true);
            it = cache.strong.erase(it);
        }
    }
    // A budget of 0 counts as empty, which also avoids dividing by it.
    const float fill = cache.costBudget == 0 ? 0.0f
                                             : static_cast<float>(cache.usedCost) / static_cast<float>(cache.costBudget);
    for (auto it = cache.weak.begin(); it != cache.weak.end();) {
        const auto texture = it->second.texture.lock();
        if (!texture) {
            it = cache.weak.erase(it);
            continue;
        }
        // With less than nine tenths of the budget in use, older textures outside the atlas are
        // marked so that their next request tries the atlas again. At frame 200 this concerns
        // those inserted before frame 150. The counter is tested first because the unsigned
        // subtraction would wrap during the first 50 frames.
        if (fill < providerWeakRenewFillRatio && cache.frameCounter > providerWeakRenewAgeFrames
            && it->second.insertedFrame < cache.frameCounter - providerWeakRenewAgeFrames)
            texture->setProvisional(true);
        ++it;
    }
}

void TSpriteTextureProvider::handleGameAction(const std::shared_ptr<quarn::input::IGameAction>& action)
{
    if (!action || action->getType() != removeSpriteIdentifierFromCacheAction)
        return;
    const auto* removal = dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(action.get());
    if (!removal)
        return;
    TSpriteTextureCache& cache = *m_cache;
    const auto key = TSpriteTextureCache::TKey::borrowing(removal->getSpriteIdentifier());
    if (const auto found = cache.strong.find(key); found != cache.strong.end()) {
        // Erasing alone would not reach a node that still holds the texture; the mark does.
        found->second.texture->setProvisional(true);
        cache.strong.erase(found);
        return;
    }
    if (const auto found = cache.weak.find(key); found != cache.weak.end()) {
        if (const auto texture = found->second.texture.lock()) {
            texture->setProvisional(true);
            cache.weak.erase(found);
        }
    }
}

} // namespace quarn::renderer
