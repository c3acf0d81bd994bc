/*
 * Declares the QObject that QML binds to for this tab: properties read cached members or small
 * getters, invokables bring in the user's choices, and signals tell QML to read again. Game data
 * arrives the other way, through the session, storage and protocol handler held as shared
 * pointers, whose changes come in at the public slots. A house action passes through
 * m_pendingHouseAction, which carries its values across the wait for an answer in the message box.
 * Connections are kept in three separate managers, for the session, the camera viewport and the
 * map item, so one source can be replaced without cutting the others.
 */
#pragma once
// The houses tab of the cyclopedia: the world's houses as a filtered, sorted list, a small map view that draws the
// picked house, and the character's house actions (bid, move out, transfer, cancel either, accept or reject an
// offered transfer), each asked in a message box before it is sent and answered by the server's result box.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/cyclopedia/THousesSortProxyModel.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace quarn::cyclopedia {
// Forward declarations are enough because the class holds these types only through shared_ptr or
// raw pointers. A shared_ptr fixes its deleter when it is created, so destroying the member needs
// no full type here; a member held by value would need the include.
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
} // namespace quarn::cyclopedia
namespace quarn::game {
class TGameWorldVolumeStorage;
}
namespace quarn::qmlcomponents {
class TWorldMapCameraViewportQmlType;
}
namespace quarn::worldmap {
class TAmbientLightStorage;
class TWorldMapQuickItem;
} // namespace quarn::worldmap

namespace quarn::gamewindow {

class TMessageDialogController;

// QML re-reads a property only when its NOTIFY signal is emitted, so code that changes a backing
// member must emit the matching signal afterwards. Some signals serve several properties:
// staticDataChanged covers the town, state and sort lists, and restrictingLayersChanged covers
// both layer limits. Update the whole group before emitting, or QML can read a half-changed set.
class THousesInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ townFilterModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> statesFitlerModel READ statesFitlerModel NOTIFY staticDataChanged)
    Q_PROPERTY(QList<QObject*> sortOrderModel READ sortOrderModel NOTIFY staticDataChanged)
    Q_PROPERTY(QObject* housesModel READ housesModel CONSTANT)
    Q_PROPERTY(int townFilterCurrentIndex READ townFilterCurrentIndex NOTIFY townFilterChanged)
    Q_PROPERTY(int stateFilterCurrentIndex READ stateFilterCurrentIndex NOTIFY stateFilterChanged)
    Q_PROPERTY(
        quarn::qmlcomponents::TQuarnEnumsQmlType::EHouseType houseType READ houseType NOTIFY houseTypeFilterChanged)
    Q_PROPERTY(int sortOrderCurrentIndex READ sortOrderCurrentIndex NOTIFY sortOrderChanged)
    Q_PROPERTY(unsigned int currentHouseId READ currentHouseId NOTIFY currentHouseIdChanged)
    Q_PROPERTY(bool disableQmlSelect READ disableQmlSelect NOTIFY disableQmlSelectChanged)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)
    Q_PROPERTY(QDateTime lastServerSave READ lastServerSave CONSTANT)
    Q_PROPERTY(QDateTime in30DaysServerSave READ in30DaysServerSave CONSTANT)

public:
    // The action the confirmation box asks about, with what it sends.
    struct TPendingHouseAction {
        // noHouseAction is declared further down, which is allowed because default member
        // initialisers are compiled as if the enclosing class were already complete.
        cyclopedia::EHouseAction action = noHouseAction;
        cyclopedia::THouseID houseId = 0;
        // The bid limit or the transfer price.
        uint64_t amount = 0;
        // Seconds since the epoch.
        uint32_t date = 0;
        QString newOwnerName;
    };
    // Marks that no action is pending. Compare with this constant and not with -1, since an enum
    // with an unsigned underlying type would store a different number.
    static constexpr cyclopedia::EHouseAction noHouseAction = static_cast<cyclopedia::EHouseAction>(-1);
    static constexpr int dynamicDataDelayMilliseconds = 5;

    THousesInfoDialogController(QQmlEngine* engine, QQuickItem* dialogParentItem);
    ~THousesInfoDialogController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    // Returned by value, so the snapshot stays as it was when the tab later changes;
    // restoreContext() accepts the same type.
    TCyclopediaDialogContext currentContext() const override;

    QStringList townFilterModel() const { return m_towns; }
    QList<QObject*> statesFitlerModel() const { return m_stateFilterOptions; }
    QList<QObject*> sortOrderModel() const { return m_sortOptions; }
    // Points at a direct member, so the address stays the same for the controller's whole life,
    // which is what allows the CONSTANT property. The controller keeps ownership and callers must
    // not delete it.
    QObject* housesModel() { return &m_proxy; }
    THousesSortProxyModel& proxy() { return m_proxy; }
    int townFilterCurrentIndex() const;
    int stateFilterCurrentIndex() const;
    qmlcomponents::TQuarnEnumsQmlType::EHouseType houseType() const;
    int sortOrderCurrentIndex() const;
    // 0 while the filtered list is empty, even with a house picked.
    unsigned int currentHouseId() const;
    bool disableQmlSelect() const { return m_disableQmlSelect; }
    double timeOfDayNormalized() const { return m_timeOfDayNormalized; }
    // Backs a CONSTANT property without a notify signal, so a QML binding does not evaluate it
    // again on its own.
    QDateTime lastServerSave() const;
    QDateTime in30DaysServerSave() const;
    const TPendingHouseAction& pendingHouseAction() const { return m_pendingHouseAction; }
    // This and the next two getters return a reference to the member itself, so a kept reference
    // follows any later replacement. Copy the shared_ptr to hold on to the present object.
    const std::shared_ptr<TMessageDialogController>& confirmMessageBox() const { return m_confirmMessageBox; }
    const std::shared_ptr<TMessageDialogController>& resultMessageBox() const { return m_resultMessageBox; }
    const std::shared_ptr<game::TGameWorldVolumeStorage>& houseView() const { return m_houseView; }

    Q_INVOKABLE void requestDynamicDataForTown();
    // The town is set by its text but read back as an index, while the state, house type and sort
    // order are set as plain integers.
    Q_INVOKABLE void setTownFilter(const QString& town);
    Q_INVOKABLE void setStateFilter(int state);
    Q_INVOKABLE void setHouseTypeFilter(int houseType);
    Q_INVOKABLE void setSortOrder(int sortOrder);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setHouseWorldMapQuickItem(QObject* pItem);
    Q_INVOKABLE void setHouseCameraViewport(QObject* pViewport);
    // A house whose fields do not cover its volume shows an empty view.
    Q_INVOKABLE void selectHouse(unsigned int houseId);
    Q_INVOKABLE void showOnCyclopediaMap();
    Q_INVOKABLE void onActionBidClicked(quint64 limit);
    // A QDate has no time of day, whereas the pending action stores seconds since the epoch, so a
    // time has to be chosen in the conversion.
    Q_INVOKABLE void onActionMoveOutClicked(const QDate& date);
    Q_INVOKABLE void onActionTransferClicked(const QDate& date, const QString& newOwner, quint64 price);
    Q_INVOKABLE void onActionCancelMoveOutClicked();
    Q_INVOKABLE void onActionCancelTransferClicked();
    Q_INVOKABLE void onActionAcceptTransferClicked();
    Q_INVOKABLE void onActionRejectTransferClicked();
    Q_INVOKABLE int maximumHouseLayer() const { return m_maximumHouseLayer; }
    Q_INVOKABLE int minimumHouseLayer() const { return m_minimumHouseLayer; }
    // Opens the tab's list at the house: its town, all states, its type, by name, centred at scale 0.5.
    Q_INVOKABLE void makeHouseVisible(unsigned int houseId);
    Q_INVOKABLE void centerHouse();

signals:
    // Types in signals and slots carry their full namespace because Qt matches string-based
    // connections by the type name as written.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    void restrictingLayersChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext context) override;
    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    void onRentAdjustmentPercentChanged();
    // The result brings its own house and action, so it can be matched without relying on
    // m_pendingHouseAction still holding them.
    void onRequestHouseActionResultDialog(quarn::cyclopedia::THouseID houseId, quarn::cyclopedia::EHouseAction action,
        quarn::cyclopedia::THouseActionErrorCode errorCode, bool hasBeenOutbidden);

private slots:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    void setDisableQmlSelect(bool disable);
    void connectHouseViewToItem();
    // Reads the house's fields into the house view; false (logged, view emptied) when they do not fit its volume.
    void showHouseInView(const worldmap::TWorldMapCuboid& volume, const QByteArray& fields);
    void centerCameraViewportAt(const worldmap::TWorldMapSubfieldCoordinate& center);
    // Receives only the action and its question. A bid limit, price, date or new owner has to
    // reach m_pendingHouseAction separately.
    void askForHouseAction(cyclopedia::EHouseAction action, const QString& message);

    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_cameraViewportConnections;
    ::shared::TQtConnectionManager m_worldMapItemConnections;
    std::shared_ptr<TMessageDialogController> m_resultMessageBox;
    std::shared_ptr<TMessageDialogController> m_confirmMessageBox;
    // Fires from the event loop, so the timeout slot runs after the code that started the timer
    // has returned, and sees the filters as they are then.
    QTimer m_dynamicDataTimer;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<cyclopedia::THousesStorage> m_housesStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_handler;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_ambientLight;
    std::shared_ptr<game::TGameWorldVolumeStorage> m_houseView;
    // Not owned, and null until QML hands over the item, as is the viewport below; check both
    // before use.
    worldmap::TWorldMapQuickItem* m_worldMapItem = nullptr;
    qmlcomponents::TWorldMapCameraViewportQmlType* m_cameraViewport = nullptr;
    QStringList m_towns;
    // These lists store bare pointers and free nothing when cleared, so the option objects need
    // another owner, such as a QObject parent.
    QList<QObject*> m_stateFilterOptions;
    QList<QObject*> m_sortOptions;
    // Destroyed before the members declared above it, including the houses storage pointer and the
    // option lists.
    THousesSortProxyModel m_proxy;
    // Keeps the pick even while the filtered list is empty, when currentHouseId() reports 0, so
    // the two can differ.
    cyclopedia::THouseID m_currentHouseId = 0;
    int m_minimumHouseLayer = 0;
    int m_maximumHouseLayer = 0;
    bool m_disableQmlSelect = false;
    double m_timeOfDayNormalized = 0;
    // A default-constructed value means nothing is being asked: noHouseAction, house 0, zero
    // amount and date, and an empty name.
    TPendingHouseAction m_pendingHouseAction;
};

} // namespace quarn::gamewindow
