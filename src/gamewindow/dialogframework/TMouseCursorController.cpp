/*
 * Picks the mouse cursor for the current state and sets it as the application's override cursor.
 * Setters and region handlers only record state; chooseCursorId ranks that state, cursorAnimation
 * supplies the frames, and updateCursor applies the frame due at the clock's time. A repeating
 * timer calls updateCursor as well, which moves animations on and picks up changes whose setter
 * does not redraw. Cursors are made on demand and cached until the options change.
 */
#include "gamewindow/dialogframework/TMouseCursorController.h"

#include "config/TClientOptions.h"
#include "input/TGameActionSmartClick.h"
#include "shared/IClockService.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <iterator>
#include <optional>

namespace quarn::gamewindow {

namespace {

// Made during static initialisation, so it is released after main returns.
std::shared_ptr<TMouseCursorController> mouseCursorController;

// These ids link the definition table, the action table, the ranking in chooseCursorId and the
// cache. Number 7 has no name here but does have a row in cursorDefinitions.
constexpr int attackCursor = 0;
constexpr int crosshairCursor = 1;
constexpr int crosshairRefusedCursor = 2;
constexpr int defaultCursor = 3;
constexpr int defaultRefusedCursor = 4;
constexpr int lookCursor = 5;
constexpr int openCursor = 6;
constexpr int resizeHorizontalCursor = 8;
constexpr int resizeVerticalCursor = 9;
constexpr int talkCursor = 10;
constexpr int useCursor = 11;
constexpr int walkCursor = 12;
constexpr int lensHelpCursor = 13;
constexpr int pointingHandCursor = 14;
constexpr int quickLootCursor = 15;

// An action of this type wraps another one, and its cursor is that of the wrapped action.
constexpr int smartClickActionType = 198;

// The hot spot is in pixels of the unscaled picture. A rate of 0 means the whole picture is one
// still cursor; otherwise it is a strip of square frames side by side.
struct TCursorDefinition {
    int id;
    const char* picture;
    int hotSpotX;
    int hotSpotY;
    int framesPerSecond;
    // With system cursors; none: a copy of the default cursor.
    std::optional<Qt::CursorShape> systemShape;
};

// The default cursor's row needs a system shape and a rate of 0: other cursors fall back to it
// through cursorAnimation, and a default row that fell back as well would call itself without end.
const TCursorDefinition cursorDefinitions[] = {
    { attackCursor, ":/cursors/cursor-attack.png", 0, 0, 10, std::nullopt },
    { crosshairCursor, ":/cursors/cursor-crosshair.png", 9, 9, 0, Qt::CrossCursor },
    { crosshairRefusedCursor, ":/cursors/cursor-crosshair-reject.png", 9, 9, 0, Qt::ForbiddenCursor },
    { defaultCursor, ":/cursors/cursor-default.png", 0, 0, 0, Qt::ArrowCursor },
    { 4, ":/cursors/cursor-default-reject.png", 0, 0, 0, Qt::ForbiddenCursor },
    { lookCursor, ":/cursors/cursor-look.png", 0, 0, 6, Qt::WhatsThisCursor },
    { openCursor, ":/cursors/cursor-open.png", 0, 0, 8, Qt::OpenHandCursor },
    { 7, ":/cursors/cursor-reject.png", 0, 0, 0, Qt::ForbiddenCursor },
    { resizeHorizontalCursor, ":/cursors/cursor-resize-horizontal.png", 9, 4, 0, Qt::SizeHorCursor },
    { resizeVerticalCursor, ":/cursors/cursor-resize-vertical.png", 4, 9, 0, Qt::SizeVerCursor },
    { talkCursor, ":/cursors/cursor-talk.png", 0, 0, 6, std::nullopt },
    { useCursor, ":/cursors/cursor-use.png", 0, 0, 8, Qt::OpenHandCursor },
    { walkCursor, ":/cursors/cursor-walk.png", 0, 0, 10, std::nullopt },
    { lensHelpCursor, ":/cursors/cursor-lenshelp.png", 6, 6, 0, Qt::WhatsThisCursor },
    { pointingHandCursor, ":/cursors/cursor-pointinghand.png", 0, 0, 0, Qt::PointingHandCursor },
    { quickLootCursor, ":/cursors/cursor-quick-loot.png", 0, 0, 10, Qt::OpenHandCursor },
};

struct TActionCursor {
    int actionType;
    int cursorId;
};

// The first row with a matching type wins; types without a row get the default cursor.
const TActionCursor actionCursors[] = {
    { 3, useCursor },
    { 4, useCursor },
    { 5, useCursor },
    { 6, useCursor },
    { 7, useCursor },
    { 8, useCursor },
    { 20, useCursor },
    { 21, useCursor },
    { 9, lookCursor },
    { 10, lookCursor },
    { 12, quickLootCursor },
    { 26, openCursor },
    { 27, openCursor },
    { 33, attackCursor },
    { 34, attackCursor },
    { 39, crosshairCursor },
    { 77, crosshairCursor },
    { 78, crosshairCursor },
    { 79, crosshairCursor },
    { 41, walkCursor },
    { 166, walkCursor },
    { 70, talkCursor },
};

} // namespace

// Hands out the shared pointer itself by reference, so the caller can fill or reset it. It is
// empty until someone does, so users have to test it.
std::shared_ptr<TMouseCursorController>& TMouseCursorController::instance()
{
    return mouseCursorController;
}

// The engine, the options and the clock must not be null. The arguments are moved into the
// members, so the body has to use m_clientOptions.
TMouseCursorController::TMouseCursorController(QQmlEngine* engine,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock)
    : m_clientOptions(std::move(clientOptions))
    , m_clock(std::move(clock))
{
    // 60 ms is shorter than one frame of the fastest cursors in the table (10 per second, 100 ms
    // each), so no frame is skipped while the timer keeps pace.
    m_animationTimer.setInterval(60);
    m_animationTimer.setSingleShot(false);
    connect(&m_animationTimer, &QTimer::timeout, this, &TMouseCursorController::updateCursor);
    m_animationTimer.start();
    initCursors();
    // Makes the controller reachable from QML by this name; the context does not take ownership of
    // it.
    engine->rootContext()->setContextProperty(QStringLiteral("quarnMouseCursorController"), this);
    connect(m_clientOptions.get(), &config::TClientOptions::mouseCursorControllerOptionsChanged, this,
        &TMouseCursorController::onOptionsChanged);
}

int TMouseCursorController::cursorRequestForGameAction(const input::IGameAction& gameAction)
{
    const int type = gameAction.getType();
    if (type == smartClickActionType) {
        // A smart click without an action to perform does nothing special.
        const auto& wrapped = static_cast<const input::TGameActionSmartClick&>(gameAction).getDefaultAction();
        // The wrapped action goes through the same lookup, so a smart click around type 9 gives
        // the look cursor.
        return wrapped ? cursorRequestForGameAction(*wrapped) : defaultCursor;
    }
    for (const auto& entry : actionCursors)
        if (entry.actionType == type)
            return entry.cursorId;
    return defaultCursor;
}

void TMouseCursorController::setRegionCursor(int region, int cursorId)
{
    // Stored without a redraw; if the pointer is in that region, the next timer tick shows it.
    m_regionCursors[region] = cursorId;
}

void TMouseCursorController::setLensHelpActive(bool active)
{
    // Only stores the flag; the caller can call updateCursor to show the change before the next
    // tick.
    m_lensHelpActive = active;
}

void TMouseCursorController::setCrosshairMode(bool enabled)
{
    m_crosshairMode = enabled;
}

const QVector<int>& TMouseCursorController::getRegions() const
{
    return m_regions;
}

void TMouseCursorController::setResizeHorizontal(bool enabled)
{
    // This and the similar flags below are independent of each other. Several may be set at once,
    // and chooseCursorId decides which one shows.
    m_resizeHorizontal = enabled;
    updateCursor();
}

void TMouseCursorController::setResizeVertical(bool enabled)
{
    m_resizeVertical = enabled;
    updateCursor();
}

void TMouseCursorController::setPointingHand(bool enabled)
{
    m_pointingHand = enabled;
    updateCursor();
}

void TMouseCursorController::setOpenContainer(bool enabled)
{
    m_openContainer = enabled;
    updateCursor();
}

void TMouseCursorController::setHeldByDialog(bool held)
{
    // An unchanged state needs no redraw.
    if (held == m_heldByDialog)
        return;
    m_heldByDialog = held;
    updateCursor();
}

// Clears the mode flags but keeps the entered regions and their cursors, so what shows afterwards
// is the cursor of the current region, which need not be the default one.
void TMouseCursorController::setDefaultCursor()
{
    m_lensHelpActive = false;
    m_crosshairMode = false;
    m_resizeHorizontal = false;
    m_resizeVertical = false;
    m_pointingHand = false;
    m_openContainer = false;
    m_heldByDialog = false;
    updateCursor();
}

void TMouseCursorController::onEnterRegion(EMouseCursorRegion region)
{
    // Removing the region first keeps it in the list once, so one exit is enough to take it out,
    // and moves it to the end, where the current region is read.
    m_regions.removeOne(region);
    m_regions.append(region);
    updateCursor();
}

void TMouseCursorController::onExitRegion(EMouseCursorRegion region)
{
    // Regions may be left in any order. After entering the map window and then a container,
    // leaving the container makes the map window current again; leaving the map window first keeps
    // the container current.
    m_regions.removeOne(region);
    updateCursor();
}

// This and the handlers below only name their region; order and redraw are left to onEnterRegion
// and onExitRegion.
void TMouseCursorController::onMapWindowEntered()
{
    onEnterRegion(MapWindowRegion);
}
void TMouseCursorController::onMapWindowExited()
{
    onExitRegion(MapWindowRegion);
}
void TMouseCursorController::onBattleListEntered()
{
    onEnterRegion(BattleListRegion);
}
void TMouseCursorController::onBattleListExited()
{
    onExitRegion(BattleListRegion);
}
void TMouseCursorController::onContainerEntered()
{
    onEnterRegion(ContainerRegion);
}
void TMouseCursorController::onContainerExited()
{
    onExitRegion(ContainerRegion);
}
void TMouseCursorController::onContainerNoDropEntered()
{
    onEnterRegion(ContainerNoDropRegion);
}
void TMouseCursorController::onContainerNoDropExited()
{
    onExitRegion(ContainerNoDropRegion);
}
void TMouseCursorController::onMinimapEntered()
{
    onEnterRegion(MinimapRegion);
}
void TMouseCursorController::onMinimapExited()
{
    onExitRegion(MinimapRegion);
}
void TMouseCursorController::onTutorialOverlayEntered()
{
    onEnterRegion(TutorialOverlayRegion);
}
void TMouseCursorController::onTutorialOverlayExited()
{
    onExitRegion(TutorialOverlayRegion);
}
void TMouseCursorController::onCyclopediaMapEntered()
{
    onEnterRegion(CyclopediaMapRegion);
}
void TMouseCursorController::onCyclopediaMapExited()
{
    onExitRegion(CyclopediaMapRegion);
}

void TMouseCursorController::onOptionsChanged()
{
    // Drops the cached cursors, which were made with the old options; the next tick makes the
    // shown one again.
    initCursors();
}

// The order of the tests is the ranking: crosshair, lens help, resizing, pointing hand, open
// container, held by a dialog, and last the region's own cursor. With crosshair mode and lens help
// both on, the crosshair shows.
int TMouseCursorController::chooseCursorId() const
{
    // The region entered last counts; with none entered the key is 0.
    const int region = m_regions.isEmpty() ? 0 : m_regions.last();
    // Crosshair mode is the one flag whose cursor also depends on the region.
    if (m_crosshairMode)
        return region == ContainerNoDropRegion ? crosshairRefusedCursor : crosshairCursor;
    if (m_lensHelpActive)
        return lensHelpCursor;
    if (m_resizeHorizontal)
        return resizeHorizontalCursor;
    if (m_resizeVertical)
        return resizeVerticalCursor;
    if (m_pointingHand)
        return pointingHandCursor;
    if (m_openContainer)
        return openCursor;
    if (m_heldByDialog)
        return defaultRefusedCursor;
    // A region without a cursor of its own gets the default one.
    return m_regionCursors.value(region, defaultCursor);
}

void TMouseCursorController::updateCursor()
{
    // While this flag is set no override cursor is kept. Later ticks find none and do nothing,
    // until the flag is cleared and the code below sets one again.
    if (m_outsideClientArea) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    const TMouseCursorAnimation* animation = &cursorAnimation(chooseCursorId());
    // A picture that failed to load leaves a cursor without frames: show the default one.
    if (animation->frames.empty())
        animation = &cursorAnimation(defaultCursor);
    const QCursor cursor = [&] {
        // Last resort when even the default picture gave no frames; it also keeps the modulo below
        // from dividing by zero.
        if (animation->frames.empty())
            return QCursor(Qt::ArrowCursor);
        const int64_t frameCount = static_cast<int64_t>(animation->frames.size());
        // The frame follows from the clock, so late ticks do not slow the animation. At 10 frames
        // per second with 8 frames, 1234 ms gives 12340 / 1000 = 12 and 12 % 8 = 4. Multiplying
        // first matters, as 10 / 1000 would be 0. A rate of 0 stays on frame 0.
        const int64_t frame = m_clock->milliseconds() * animation->framesPerSecond / 1000 % frameCount;
        return animation->frames[static_cast<size_t>(frame)];
    }();
    // Qt keeps override cursors on a stack. Changing the top one keeps a single entry, where
    // setting a new one on each tick would pile them up and one restore would not remove them.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

void TMouseCursorController::initCursors()
{
    // Each cursor is made when it is first shown, with the options of then: a session shows few of them, and reading
    // every picture at once would hold up the start screen.
    m_cursors.clear();
}

const TMouseCursorAnimation& TMouseCursorController::cursorAnimation(int id)
{
    // Empty results are cached too, so a picture that cannot be loaded is not read again on each
    // tick.
    if (const auto made = m_cursors.constFind(id); made != m_cursors.constEnd())
        return *made;
    const auto* definition = std::find_if(std::begin(cursorDefinitions), std::end(cursorDefinitions),
        [id](const TCursorDefinition& candidate) { return candidate.id == id; });
    // An unknown cursor has no frames: the default one shows.
    TMouseCursorAnimation animation;
    if (definition != std::end(cursorDefinitions)) {
        // System cursors take precedence over the animation option. A look cursor thus becomes the
        // system's help shape with that option on; with it off and animations off as well, it
        // becomes a copy of the default cursor, as any cursor with a rate does.
        if (m_clientOptions->getBoolOption(config::EClientOption::MouseSystemCursor))
            animation = definition->systemShape ? TMouseCursorAnimation { { QCursor(*definition->systemShape) }, 0 }
                                                : cursorAnimation(defaultCursor);
        else if (definition->framesPerSecond != 0
            && !m_clientOptions->getBoolOption(config::EClientOption::MouseAnimatedCursor))
            animation = cursorAnimation(defaultCursor);
        else
            animation = loadCursor(QString::fromLatin1(definition->picture), definition->hotSpotX, definition->hotSpotY,
                definition->framesPerSecond);
    }
    // The map's nodes stay where they are when others are added.
    return *m_cursors.insert(id, std::move(animation));
}

TMouseCursorAnimation TMouseCursorController::loadCursor(
    const QString& picture, int hotSpotX, int hotSpotY, int framesPerSecond) const
{
    TMouseCursorAnimation animation;
    animation.framesPerSecond = framesPerSecond;
    // The big cursor option doubles the picture, the hot spot and the frame size together, so a
    // hot spot of 9 becomes 18 and still marks the same point.
    const int scale = m_clientOptions->getBoolOption(config::EClientOption::MouseBigCursor) ? 2 : 1;
    QPixmap pixmap(picture);
    // Returns without frames, which makes updateCursor fall back to the default cursor.
    if (pixmap.isNull())
        return animation;
    // Fast transformation repeats pixels instead of blending them, so edges stay sharp when
    // doubled.
    pixmap = pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (framesPerSecond < 1) {
        animation.frames.emplace_back(pixmap, hotSpotX * scale, hotSpotY * scale);
        return animation;
    }
    // Frames are 32 pixels square before scaling. A strip of 256 by 32 doubled is 512 by 64, and
    // 512 / 64 gives 8 frames. A remainder narrower than a frame is left out, and a strip narrower
    // than one frame gives none.
    const int frameSize = scale * 32;
    for (int i = 0; i < pixmap.width() / frameSize; ++i)
        animation.frames.emplace_back(
            pixmap.copy(i * frameSize, 0, frameSize, frameSize), hotSpotX * scale, hotSpotY * scale);
    return animation;
}

} // namespace quarn::gamewindow
