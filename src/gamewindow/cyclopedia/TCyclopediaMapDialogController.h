/*
 * Holds, in one QObject, the state that connects QML, the map renderer item and the game session.
 * Pointer input arrives as pixels of the renderer item, so setMinimapRendererQuickItem has to
 * supply that item before fieldAtPixel can turn a pixel into a map field. The current selection is
 * kept twice, as plain data and as an object that QML can bind to. A confirmed request spans two
 * calls: its ids and amount wait in the pending fields until onConfirmDialogAccepted runs.
 */
#pragma once
// The map tab of the cyclopedia: turns hover and clicks on the map renderer into tooltips, the mouse
// cursor, selections, context menus and game actions; centres and scales the map; asks before exploring a
// sub-area anew or donating for an area and then sends the request; and offers QML the time of day, the
// player's gold and the player's area.

#include "cyclopedia/TGenericWorldMapAreaData.h"
#include "cyclopedia/data/TAreaData.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelection.h"
#include "input/ContextMenuTemplates.h"
#include "shared/TQtConnectionManager.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::cyclopedia {
class TCyclopediaMapGameActionProvider;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapStorage;
} // namespace quarn::cyclopedia
namespace quarn::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace quarn::input
namespace quarn::minimap {
class TMinimapMarkerStorage;
class TMinimapRenderInfoStorage;
} // namespace quarn::minimap
namespace quarn::qmlcomponents {
class TMinimapRendererQuickItem;
}
namespace quarn::worldmap {
class TAmbientLightStorage;
}

namespace quarn::gamewindow {

// The selectedItem property hands this type out as QObject*, so the code moc generates must see
// its full definition, with QObject among its bases; this forward declaration is not enough there.
class ICyclopediaMapSelectionInfo;
class TMessageDialogController;

// Properties without a WRITE accessor can only be read from QML, which re-reads a bound value when
// its NOTIFY signal fires. Changing the value behind a property without emitting that signal
// leaves the display stale.
class TCyclopediaMapDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QObject* selectedItem READ selectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString currentTooltip READ currentTooltip NOTIFY currentTooltipChanged)
    Q_PROPERTY(bool showMapMarkerPanel READ showMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY
            showMapMarkerPanelChanged)
    Q_PROPERTY(bool showNavigationPanel READ showNavigationPanel WRITE setShowNavigationPanel NOTIFY
            showNavigationPanelChanged)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ showAreaAndSubAreaInfoPanel WRITE
            setShowAreaAndSubAreaInfoPanel NOTIFY showAreaAndSubAreaInfoPanelChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(qlonglong totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int currentPlayerArea READ currentPlayerArea NOTIFY currentPlayerAreaChanged)
    Q_PROPERTY(QString currentPlayerAreaName READ currentPlayerAreaName NOTIFY currentPlayerAreaChanged)

public:
    // The pending question of the confirmation box.
    enum CyclopediaMapConfirmationKind { ConfirmNothing = -1, ConfirmExplore = 0, ConfirmDonate = 1 };
    static constexpr int tooltipDelayMilliseconds = 500;
    // A timer repeating at this interval fires 20 times a second (1000 / 50).
    static constexpr int mouseCursorIntervalMilliseconds = 50;
    static constexpr int defaultCursor = 3;
    static constexpr int rejectCursor = 4;

    TCyclopediaMapDialogController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl,
        QQmlEngine* engine, QQuickItem* dialogParentItem);
    ~TCyclopediaMapDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    // Uses the same context type that restoreContext accepts, so a state read here can be handed
    // back there.
    TCyclopediaDialogContext currentContext() const override;
    // Assigned once by the main-window set-up.
    void setMinimapMarkerStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> storage);
    void setCyclopediaMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> storage);

    // Null until a selection item has been created, so callers must check it before use.
    ICyclopediaMapSelectionInfo* selectedItem() const { return m_selectedItem; }
    // Refers to the live member, not a snapshot: later selection changes show through it, and it
    // must not outlive the controller.
    const TCyclopediaMapSelection& selection() const { return m_selection; }
    QString currentTooltip() const { return m_currentTooltip; }
    // The three panel flags have no field in this class. They are reached through panelFlag and
    // setPanelFlag, which work on the character's map configuration.
    bool showMapMarkerPanel() const;
    void setShowMapMarkerPanel(bool show);
    bool showNavigationPanel() const;
    void setShowNavigationPanel(bool show);
    bool showAreaAndSubAreaInfoPanel() const;
    void setShowAreaAndSubAreaInfoPanel(bool show);
    // Returns the cached number, which stays 0 until it is first updated.
    double timeOfDayNormalized() const { return m_timeOfDayNormalized; }
    qlonglong totalGoldBalance() const;
    int currentPlayerArea() const;
    QString currentPlayerAreaName() const;
    // The const reference lets callers inspect the timer, for instance whether it is active, but
    // not start or stop it.
    const QTimer& tooltipTimer() const { return m_tooltipTimer; }
    const QTimer& mouseCursorTimer() const { return m_mouseCursorTimer; }
    const std::shared_ptr<TMessageDialogController>& confirmationDialog() const { return m_confirmationDialog; }

    void selectArea(uint16_t areaId);
    void selectSubArea(uint16_t subAreaId);
    void selectPassage(const worldmap::TWorldMapCoordinate& coordinate);
    // What a click at the renderer item's pixel may do: the first passage or house there (or the surface
    // sub-area under it, above ground) as a selection item, then the marker's or the field's actions.
    input::TGameActionList buildClickCandidates(int x, int y) const;
    // The hover text of a map record; empty for the kinds without one.
    QString tooltipTextForMapAreaData(const worldmap::TGenericWorldMapAreaData& record) const;
    // The field under a pixel of the renderer item on the camera's floor; requires a renderer item.
    worldmap::TWorldMapCoordinate fieldAtPixel(const QPoint& pixel) const;

    // QML passes a plain QObject, while m_rendererItem holds the concrete renderer type, so the
    // argument has to be cast before it can be stored.
    Q_INVOKABLE void setMinimapRendererQuickItem(QObject* pItem);
    Q_INVOKABLE void requestResetViewpoints();
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, int Modifiers);
    Q_INVOKABLE void centerAtWorldMapCoordinate(
        const quarn::worldmap::TWorldMapCoordinate& WorldMapCoordinate, float ScaleFactor);
    Q_INVOKABLE void centerAtWorldMapCoordinate(const quarn::worldmap::TWorldMapCoordinate& WorldMapCoordinate);
    Q_INVOKABLE void centerToPlayer();
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);
    // The id waits for the answer in a uint16_t field, so only 0 to 65535 can be represented
    // although the parameter is an int.
    Q_INVOKABLE void startExploring(int SubAreaID);
    // A negative amount is refused: it would travel as a huge unsigned donation.
    Q_INVOKABLE void donateMoneyForArea(int AreaID, int Value);
    Q_INVOKABLE void onMouseExited();

signals:
    // The parameter type is spelled with its full namespace because moc records type names as
    // written, and string-based connections and lookups compare that text.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void selectedItemChanged();
    void currentTooltipChanged();
    // Carries no text; a listener reads currentTooltip, so the text must be set before this is
    // emitted.
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void timeOfDayChanged();
    void goldBalanceChanged();
    // Notifies both currentPlayerArea and currentPlayerAreaName, so one emission makes QML re-read
    // the number and the name together.
    void currentPlayerAreaChanged();
    void requestSetScaleFactor(float ScaleFactor);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onAreaClicked(quarn::cyclopedia::TAreaData AreaData);
    void onSelectedItemChanged();

private slots:
    // Receives no arguments, so which question was answered, and for which area and amount, can
    // come only from the pending members.
    void onConfirmDialogAccepted();
    void onMouseCursorTimerTimeout();
    void updateTimeDisplay();
    void refreshSelection();

private:
    // The raw pointer does not keep the storage alive, unlike the shared_ptr from mapStorage, so
    // it should not be held beyond the immediate use.
    cyclopedia::TCyclopediaMapCharacterConfigurationStorage* mapConfiguration() const;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> mapStorage() const;
    void restoreSelectionFromConfiguration();
    void rebuildSelectedItem();
    void makeSelectionInfo();
    void applySelectionHighlight(minimap::TMinimapRenderInfoStorage& renderInfos) const;
    // Like the two fill methods below, this is const and writes only to its argument; the result
    // reaches m_selection only if the caller passes or stores it there.
    void fillAreaSelection(TCyclopediaMapAreaSelection& area) const;
    void fillSubAreaSelection(TCyclopediaMapSubAreaSelection& subArea) const;
    void fillPassageSelection(TCyclopediaMapPassageSelection& passage) const;
    TCyclopediaCreatureOccurrences buildCreatureOccurrences(uint16_t subAreaId) const;
    QString passageTooltipText(const worldmap::TPassageMapAreaData& passage) const;
    int referenceFloor() const;
    // One routine serves all three panels through member pointers: the navigation panel, for
    // example, pairs its getter and setter with showNavigationPanelChanged. Having the getter as
    // well allows the old value to be compared before writing. A mismatched trio still compiles,
    // since the signatures are identical.
    void setPanelFlag(bool (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*getter)() const,
        void (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*setter)(bool), bool value,
        void (TCyclopediaMapDialogController::*notify)());
    bool panelFlag(bool (cyclopedia::TCyclopediaMapCharacterConfigurationStorage::*getter)() const) const;
    void showConfirmation(const QString& caption, const QString& message);
    void withdrawCursorRequest();
    void releaseRendererSession();

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseControl;
    std::shared_ptr<TMessageDialogController> m_confirmationDialog;
    // Compare this with ConfirmNothing rather than testing it as a boolean: ConfirmNothing is -1
    // and converts to true, while ConfirmExplore is 0 and converts to false.
    CyclopediaMapConfirmationKind m_pendingConfirmation = ConfirmNothing;
    std::shared_ptr<cyclopedia::TCyclopediaMapGameActionProvider> m_gameActionProvider;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    // QPointer turns null by itself when the item is destroyed, which QML may do while this
    // controller lives on, so each use needs a null check.
    QPointer<qmlcomponents::TMinimapRendererQuickItem> m_rendererItem;
    ::shared::TQtConnectionManager m_rendererConnections;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_markerStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_staticData;
    uint16_t m_pendingExploreSubAreaId = 0;
    uint16_t m_pendingDonationAreaId = 0;
    // Signed and wider than the int that QML passes, so no amount is lost here. The sign matters
    // on conversion to unsigned: -1 would become 18446744073709551615 in 64 bits.
    int64_t m_pendingDonationAmount = 0;
    // A plain pointer that is not cleared when the object dies, so whoever deletes or replaces the
    // item must update this field and emit selectedItemChanged.
    ICyclopediaMapSelectionInfo* m_selectedItem = nullptr;
    TCyclopediaMapSelection m_selection;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_renderInfos;
    QString m_currentTooltip;
    QTimer m_tooltipTimer;
    // Both timers are direct members, so they stop when the controller is destroyed; they need a
    // running event loop in their thread to fire.
    QTimer m_mouseCursorTimer;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_ambientLight;
    double m_timeOfDayNormalized = 0;
};

} // namespace quarn::gamewindow
