/*
 * Dispatches a sprite identifier by its kind, and appearance sprites further by their variant, to
 * a method that cuts, paints or recolours the picture. Layered sprites and effect wrappers call
 * back into the dispatch for their parts. A null result means "ask again later" and travels up
 * through those nested calls, while a picture that cannot be drawn becomes an empty one, so that
 * nobody waits for it. Queued requests use the same path: a pass answers what resolves and keeps
 * the rest, and a single-shot timer or a stored spritesheet starts the next pass.
 */
#include "renderer/TSpriteResolver.h"

#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionSpriteResolved.h"
#include "renderer/IMinimapTileImageSource.h"
#include "sprites/IResourceSpriteIdentifier.h"
#include "sprites/TAssetSpritesheetIdentifier.h"
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpriteInSpritesheet.h"
#include "sprites/TSpritesheetManager.h"

#include <QHash>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quarn::sprites {

namespace {

constexpr int resolverMinimapPlaceholderSize = 256;

// Mask colours and the outfit colour each one takes (head, torso, legs, detail).
constexpr QRgb resolverMaskColours[] = { 0xffffff00u, 0xffff0000u, 0xff00ff00u, 0xff0000ffu };

// Pictures that are painted or handed on go through this format, which QPainter blends without
// converting each pixel first.
QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::shared_ptr<TSprite> singleSprite(const QImage& image)
{
    return std::make_shared<TSingleSprite>(image);
}

} // namespace

TSpriteResolver::TSpriteResolver(std::shared_ptr<TSpritesheetManager> spritesheetManager)
    : m_minimapPlaceholder(resolverMinimapPlaceholderSize, resolverMinimapPlaceholderSize,
          QImage::Format_ARGB32_Premultiplied)
    , m_spritesheetManager(std::move(spritesheetManager))
{
    // A QImage made from a size has undefined pixels until it is filled.
    m_minimapPlaceholder.fill(Qt::black);
    // Each pass that leaves requests waiting starts the timer again itself, with the next delay.
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &TSpriteResolver::runPendingPass);
    connect(m_spritesheetManager.get(), &TSpritesheetManager::spritesheetStored, this,
        &TSpriteResolver::onSpritesheetStored);
    // Passes the manager's signal on, so users of the resolver need not know the manager.
    connect(m_spritesheetManager.get(), &TSpritesheetManager::spritesheetStored, this,
        &TSpriteResolver::spritesheetStored);
}

TSpriteResolver::~TSpriteResolver() = default;

// The static casts rely on getKind() telling the true class of the identifier. An unknown kind, or
// a resource that is not an image, gives null just as a sheet still being decoded does.
std::shared_ptr<TSprite> TSpriteResolver::resolveSprite(const ISpriteIdentifier& identifier)
{
    std::shared_ptr<TSprite> sprite;
    switch (identifier.getKind()) {
    case ISpriteIdentifier::KindImageResource:
        if (static_cast<const IResourceSpriteIdentifier&>(identifier).getResourceKind()
            == IResourceSpriteIdentifier::ResourceKindImage)
            sprite = resolveImageResource(static_cast<const TImageResourceSpriteIdentifier&>(identifier));
        break;
    case ISpriteIdentifier::KindAppearanceInstanceSpriteInfo:
        sprite = resolveAppearanceInstanceSpriteInfo(
            static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(identifier));
        break;
    // The kinds that return directly skip the crop flag set at the end: whole sheets and minimap
    // tiles are not marked for cropping here, and an effect wrapper takes over the flag of the
    // sprite it wraps.
    case ISpriteIdentifier::KindAssetSpritesheet:
        return resolveAssetSpritesheet(static_cast<const TAssetSpritesheetIdentifier&>(identifier));
    case ISpriteIdentifier::KindMinimapTile:
        return resolveMinimapTile(static_cast<const TMinimapTileSpritesheetIdentifier&>(identifier));
    case ISpriteIdentifier::KindEffectWrapper:
        return resolveEffectWrapper(static_cast<const TEffectWrapperSpritesheetIdentifier&>(identifier));
    default:
        break;
    }
    if (sprite)
        sprite->cropToVisiblePixels = true;
    return sprite;
}

void TSpriteResolver::handleGameAction(const std::shared_ptr<input::IGameAction>& action)
{
    const auto* request = dynamic_cast<const input::TGameActionResolveSprite*>(action.get());
    if (!request)
        return;
    // The action owns its identifier and may be gone before the sheet arrives, so the queue keeps
    // a clone of its own.
    m_pendingRequests.push_back(request->getSpriteIdentifier().clone());
    runPendingPass();
}

void TSpriteResolver::runPendingPass()
{
    // An answer may reach code that asks again at once: such requests join after the waiting ones.
    std::vector<std::unique_ptr<ISpriteIdentifier>> requests;
    // Works on a list of its own: a slot that reacts to an answer may push into m_pendingRequests,
    // which would invalidate the loop's iterators.
    requests.swap(m_pendingRequests);
    std::vector<std::unique_ptr<ISpriteIdentifier>> waiting;
    for (auto& request : requests) {
        if (std::shared_ptr<TSprite> sprite = resolveSprite(*request))
            emit publishGameAction(std::make_shared<input::TGameActionSpriteResolved>(std::move(request), sprite));
        else
            waiting.push_back(std::move(request));
    }
    // Only requests that came in while answers were being published are in the member now; they go
    // behind the older ones still waiting.
    for (auto& request : m_pendingRequests)
        waiting.push_back(std::move(request));
    m_pendingRequests = std::move(waiting);
    if (m_pendingRequests.empty()) {
        m_retryTimer.stop();
        m_retryMilliseconds = firstRetryMilliseconds;
        return;
    }
    // With no sheet arriving the delays run 50, 100, 200, 400, 800, 1600, 3200 and then 5000 ms,
    // as 6400 is capped. A new request runs a pass too, so it also restarts the timer with the
    // next delay.
    m_retryTimer.start(m_retryMilliseconds);
    m_retryMilliseconds = std::min(2 * m_retryMilliseconds, longestRetryMilliseconds);
}

void TSpriteResolver::onSpritesheetStored()
{
    if (m_pendingRequests.empty())
        return;
    // Several sheets often arrive together: one pass on the next turn serves them all.
    m_retryMilliseconds = firstRetryMilliseconds;
    // Starting a running timer restarts it, so several signals in one turn still lead to one pass.
    // If that pass leaves requests waiting, the delays begin again at the first one.
    m_retryTimer.start(0);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveAppearanceInstanceSpriteInfo(
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo)
{
    using appearances::IAppearanceInstanceSpriteInfo;
    switch (spriteInfo.getVariant()) {
    case IAppearanceInstanceSpriteInfo::VariantSpritesheet:
        return resolveSpritesheetSprite(static_cast<const appearances::TSpritesheetAppearanceInstanceSpriteInfo&>(spriteInfo));
    case IAppearanceInstanceSpriteInfo::VariantMasked:
        return resolveMaskedSprite(static_cast<const appearances::TMaskedAppearanceInstanceSpriteInfo&>(spriteInfo));
    case IAppearanceInstanceSpriteInfo::VariantLayered:
        return resolveLayeredSprite(static_cast<const appearances::TLayeredAppearanceInstanceSpriteInfo&>(spriteInfo));
    case IAppearanceInstanceSpriteInfo::VariantCreatureMark:
        return resolveCreatureMarkSprite(
            static_cast<const appearances::TCreatureMarkAppearanceInstanceSpriteInfo&>(spriteInfo));
    case IAppearanceInstanceSpriteInfo::VariantHighlightBaseplate:
        return resolveHighlightBaseplateSprite(
            static_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo&>(spriteInfo));
    default:
        return {};
    }
}

// Missing is the one answer worth waiting for; Empty is final for this sprite. The sheet pointer
// may be set with Empty too, so callers must go by the answer and not by the pointer.
TSpriteResolver::ESheetAnswer TSpriteResolver::findSheet(const TSpriteFromSpritesheetInfo& sprite, TSpritesheetPointer& sheet)
{
    if (sprite.spritesheet.isEmpty() || sprite.spritesheet == invalidSpritesheetID)
        return ESheetAnswer::Empty;
    sheet = m_spritesheetManager->getSpritesheet(sprite.spritesheet);
    if (!sheet)
        return ESheetAnswer::Missing;
    // The whole rectangle has to lie inside: on a sheet 384 pixels wide, a sprite 32 wide at x 360
    // would end at column 391, past the last column 383.
    if (sprite.rectangle.isEmpty() || !sheet->rect().contains(sprite.rectangle)) {
        // A hostile or broken sheet: never read outside its image.
        if (!m_reportedBrokenSpritesheets.contains(sprite.spritesheet)) {
            // Recorded before the signal goes out, so a slot that resolves the same sheet again
            // does not cause a second report.
            m_reportedBrokenSpritesheets.insert(sprite.spritesheet);
            emit m_spritesheetManager->spritesheetUncompressFailed(sprite.spritesheet);
        }
        return ESheetAnswer::Empty;
    }
    return ESheetAnswer::Found;
}

std::shared_ptr<TSprite> TSpriteResolver::emptySprite(const QSize& size) const
{
    // QSize::isEmpty() is true when either side is zero or less; one transparent pixel then stands
    // in, as an image of no size would be null.
    QImage transparent(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32_Premultiplied);
    transparent.fill(Qt::transparent);
    return singleSprite(transparent);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveSpritesheetSprite(
    const appearances::TSpritesheetAppearanceInstanceSpriteInfo& spriteInfo)
{
    const TSpriteFromSpritesheetInfo& sprite = spriteInfo.getSprite();
    TSpritesheetPointer sheet;
    switch (findSheet(sprite, sheet)) {
    case ESheetAnswer::Missing:
        return {};
    case ESheetAnswer::Empty:
        return emptySprite(spriteInfo.getSize());
    case ESheetAnswer::Found:
        break;
    }
    return std::make_shared<TSpriteInSpritesheet>(
        sheet, sprite.rectangle, QRect(QPoint(0, 0), sprite.rectangle.size()), sprite.opaque, 1.0);
}

// Recolours a base sprite through a mask of the same layout: the mask pixel at the same position
// selects which outfit colour, if any, is multiplied into the base pixel. Where the two differ in
// size, only the area they share is recoloured.
std::shared_ptr<TSprite> TSpriteResolver::resolveMaskedSprite(const appearances::TMaskedAppearanceInstanceSpriteInfo& spriteInfo)
{
    const TSpriteFromSpritesheetInfo& base = spriteInfo.getBaseSprite();
    const TSpriteFromSpritesheetInfo& mask = spriteInfo.getMaskSprite();
    TSpritesheetPointer baseSheet;
    TSpritesheetPointer maskSheet;
    // Both sheets are asked for before either answer counts, so both decodes start at once.
    const ESheetAnswer baseAnswer = findSheet(base, baseSheet);
    const ESheetAnswer maskAnswer = findSheet(mask, maskSheet);
    // Missing is tested before Empty, so a sprite with one sheet still to come is asked for again
    // and is not settled as an empty picture too early.
    if (baseAnswer == ESheetAnswer::Missing || maskAnswer == ESheetAnswer::Missing)
        return {};
    if (baseAnswer == ESheetAnswer::Empty || maskAnswer == ESheetAnswer::Empty)
        return emptySprite(spriteInfo.getSize());
    // Straight alpha, as the colours are multiplied into the unpremultiplied values.
    const QImage maskImage = maskSheet->copy(mask.rectangle).convertToFormat(QImage::Format_ARGB32);
    // copy() gives this method pixels of its own; the sheet is shared with other sprites and must
    // not be written to.
    QImage result = baseSheet->copy(base.rectangle).convertToFormat(QImage::Format_ARGB32);
    const auto& colours = spriteInfo.getColours();
    // The colours are read at indexes 0 to 3, in the order of resolverMaskColours, so the sprite
    // info must supply one for each mask colour.
    QRgb multipliers[std::size(resolverMaskColours)];
    for (size_t c = 0; c < std::size(multipliers); ++c)
        multipliers[c] = colours[c].rgb();
    const int maskWidth = std::min(result.width(), maskImage.width());
    // A pixel without a mask colour keeps its colour (a white multiplier), so only mask pixels are touched.
    for (int y = 0; y < std::min(result.height(), maskImage.height()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(maskImage.constScanLine(y));
        for (int x = 0; x < maskWidth; ++x) {
            // The match is exact and includes alpha: 0xffff0000 selects the second colour, while
            // 0xfffe0000 or a half-transparent red selects none.
            const QRgb* match = std::find(std::begin(resolverMaskColours), std::end(resolverMaskColours), maskLine[x]);
            if (match == std::end(resolverMaskColours))
                continue;
            const QRgb multiplier = multipliers[match - std::begin(resolverMaskColours)];
            const QRgb pixel = line[x];
            // Each channel is scaled by multiplier / 255, rounded down: red 200 with multiplier
            // 128 gives 25600 / 255 = 100. The base pixel's alpha is kept, so the outline does not
            // change.
            line[x] = qRgba(qRed(pixel) * qRed(multiplier) / 255, qGreen(pixel) * qGreen(multiplier) / 255,
                qBlue(pixel) * qBlue(multiplier) / 255, qAlpha(pixel));
        }
    }
    return singleSprite(premultiplied(result));
}

// Paints the parts in order, later ones on top. One part that is not available yet makes the whole
// result null, so a half-built picture is never handed out.
std::shared_ptr<TSprite> TSpriteResolver::resolveLayeredSprite(const appearances::TLayeredAppearanceInstanceSpriteInfo& spriteInfo)
{
    const auto& parts = spriteInfo.getParts();
    if (parts.empty())
        return {};
    QImage picture;
    for (const auto& part : parts) {
        const std::shared_ptr<TSprite> layer = resolveAppearanceInstanceSpriteInfo(*part);
        if (!layer)
            return {};
        // The first layer with an image sets the size of the result, and it also ensures that a
        // painter is not opened on a null image.
        if (picture.isNull()) {
            picture = premultiplied(layer->getImage());
            continue;
        }
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Drawing into the picture's full rectangle scales a layer of another size to fit.
        painter.drawImage(picture.rect(), premultiplied(layer->getImage()));
    }
    return singleSprite(picture);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveCreatureMarkSprite(
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo& spriteInfo)
{
    // An image, not a pixmap: the provider may resolve on the render thread.
    QImage mark(32, 32, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on; an image should not be
        // shared while it is still being painted.
        QPainter painter(&mark);
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        int i = 0;
        for (const QColor& colour : spriteInfo.getColours()) {
            QPen pen(colour, 2);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            // The 2 pixel pen is centred on the outline. The first frame, at 1 with size 30,
            // covers pixels 0 to 1 and 30 to 31; the second, at 3 with size 26, covers 2 to 3 and
            // 28 to 29. So the frames nest without overlapping, and the eighth is down to size 2.
            painter.drawRect(1 + 2 * i, 1 + 2 * i, 30 - 4 * i, 30 - 4 * i);
            ++i;
        }
    }
    return singleSprite(mark);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveHighlightBaseplateSprite(
    const appearances::TWorldmapHighlightBaseplateSpriteInfo& spriteInfo)
{
    // The cache is static, so all resolvers share it, on whichever thread they run. The lock is
    // held to the end because the reference into the hash would not survive an insertion by
    // another thread.
    static QMutex cacheMutex;
    static QHash<int, std::shared_ptr<TSprite>> cache;
    static const QImage plates(QStringLiteral(":/cursors/highlight-baseplate.png"));
    // A picture that failed to load has no width to wrap the offset by.
    const int offset = plates.width() > 0 ? (spriteInfo.getFrameIndex() * 32) % plates.width() : 0;
    const QMutexLocker lock(&cacheMutex);
    std::shared_ptr<TSprite>& sprite = cache[offset];
    // Frames wrap around the strip: in one 128 pixels wide, frame 5 starts at 160 % 128 = 32 and
    // shares its entry with frame 1.
    if (!sprite)
        sprite = singleSprite(plates.isNull() ? QImage() : plates.copy(offset, 0, 32, 32));
    return sprite;
}

std::shared_ptr<TSprite> TSpriteResolver::resolveImageResource(const TImageResourceSpriteIdentifier& identifier)
{
    const QImage image(identifier.getImageName());
    // A picture that fails to load gives a sprite with a null image, not a null sprite, so a
    // queued request is answered and does not wait for a file that will not appear.
    return singleSprite(image.isNull() ? QImage() : premultiplied(image.copy(identifier.getSourceRectangle())));
}

std::shared_ptr<TSprite> TSpriteResolver::resolveAssetSpritesheet(const TAssetSpritesheetIdentifier& identifier)
{
    const TSpritesheetPointer sheet = m_spritesheetManager->getSpritesheet(identifier.getSpritesheet());
    if (!sheet)
        return {};
    auto sprite = std::make_shared<TSingleSprite>(*sheet, identifier.getScaleFactor());
    sprite->atlasAllowed = false;
    return sprite;
}

// Never returns null, so a queued request for a tile is answered at once, if need be with the
// placeholder, and is not answered again when the real picture exists.
std::shared_ptr<TSprite> TSpriteResolver::resolveMinimapTile(const TMinimapTileSpritesheetIdentifier& identifier)
{
    if (m_minimapTileImageSource) {
        const QImage image
            = m_minimapTileImageSource->getMinimapTileImage(identifier.getTileOrigin(), identifier.getImageMode());
        if (!image.isNull())
            return std::make_shared<TSingleSprite>(image, identifier.getScaleFactor());
    }
    return std::make_shared<TSingleSprite>(m_minimapPlaceholder, identifier.getScaleFactor());
}

void TSpriteResolver::setMinimapTileImageSource(std::shared_ptr<renderer::IMinimapTileImageSource> source)
{
    // A null source is allowed: tiles then resolve to the placeholder.
    m_minimapTileImageSource = std::move(source);
}

std::shared_ptr<TSprite> TSpriteResolver::resolveEffectWrapper(const TEffectWrapperSpritesheetIdentifier& identifier)
{
    // The wrapped identifier may be a wrapper itself; the effects are then applied from the inside
    // out.
    const std::shared_ptr<TSprite> wrapped = resolveSprite(identifier.getWrapped());
    if (!wrapped)
        return {};
    QImage image = wrapped->getImage();
    const QColor& colour = identifier.getColour();
    // In any other mode the picture passes through unchanged.
    if (identifier.getMode() == TEffectWrapperSpritesheetIdentifier::ModeTint
        || identifier.getMode() == TEffectWrapperSpritesheetIdentifier::ModeColourise) {
        // Worked on straight alpha; the result is premultiplied again.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const bool tint = identifier.getMode() == TEffectWrapperSpritesheetIdentifier::ModeTint;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                if (tint) {
                    // The opacities multiply: a colour alpha of 128 on a pixel alpha of 200 gives
                    // 100. A pixel that ends at 0 is written as plain zero, with no colour left in
                    // it.
                    const int alpha = static_cast<int>(std::trunc(colour.alphaF() * qAlpha(pixel)));
                    // Roughly the average of both colours: red 255 over a pixel red of 100 gives
                    // 355 * 127 / 255 = 176. The largest sum, 510, gives 254, so no channel
                    // overflows.
                    line[x] = alpha <= 0 ? 0u
                                         : qRgba((colour.red() + qRed(pixel)) * 127 / 255,
                                             (colour.green() + qGreen(pixel)) * 127 / 255,
                                             (colour.blue() + qBlue(pixel)) * 127 / 255, alpha);
                } else {
                    // The pixel's own colour is dropped and only its alpha shapes the result,
                    // which makes a flat silhouette in the given colour.
                    const int alpha = static_cast<int>(qAlpha(pixel) / 255.0 * colour.alphaF() * 255.0);
                    line[x] = qRgba(colour.red(), colour.green(), colour.blue(), alpha);
                }
            }
        }
        image = premultiplied(image);
    }
    // The new sprite knows nothing of the wrapped one, so scale and texture settings are carried
    // over by hand; a new setting that should survive an effect has to be added here.
    auto sprite = std::make_shared<TSingleSprite>(image, wrapped->getScaleFactor());
    sprite->atlasAllowed = wrapped->atlasAllowed;
    sprite->cropToVisiblePixels = wrapped->cropToVisiblePixels;
    sprite->textureFlag = wrapped->textureFlag;
    return sprite;
}

} // namespace quarn::sprites
