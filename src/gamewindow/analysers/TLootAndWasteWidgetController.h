/*
 * Declares a widget whose mode is fixed at construction, which is why its prefixes and the gauge
 * direction are CONSTANT properties. The remaining values fall into two groups:
 * gainWasteValueChanged covers the totals and the graph, characterBasedWidgetOptionsChanged the
 * gauge, target and visibility. QML reads through the properties and asks for menus through the
 * invokable methods, while changes from the storage arrive in the slots. Only the items, the graph
 * points and their scale are kept here; the other figures are read from the storage on demand.
 */
#pragma once
// The loot analyser and the waste analyser, one class in two modes: what the player looted (or used up) in the
// hunting session as a grid of items, its total value and value per hour, and for premium accounts a gauge against
// a per-hour target and a graph of the last hour.

#include "gamewindow/analysers/TQmlGainWasteModel.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QTimer>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace quarn::cyclopedia {
class TGainWasteStorage;
}
namespace quarn::game {
class TPremiumTimeStorage;
}

namespace quarn::gamewindow {

class TGenericEnterTextDialogController;

class TLootAndWasteWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString gainWasteValueString READ gainWasteValueString NOTIFY gainWasteValueChanged FINAL)
    Q_PROPERTY(QString gainWastePerHourString READ gainWastePerHourString NOTIFY gainWasteValueChanged FINAL)
    Q_PROPERTY(double gainWastePerHour READ gainWastePerHour NOTIFY gainWasteValueChanged FINAL)
    Q_PROPERTY(QVariantList gainWasteHistory READ gainWasteHistory NOTIFY gainWasteValueChanged FINAL)
    Q_PROPERTY(double gainWasteGraphMaxY READ gainWasteGraphMaxY NOTIFY gainWasteValueChanged FINAL)
    Q_PROPERTY(QString translationPrefix READ translationPrefix CONSTANT FINAL)
    Q_PROPERTY(QString imagePrefix READ imagePrefix CONSTANT FINAL)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged FINAL)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged FINAL)
    Q_PROPERTY(double gaugeTargetValue READ gaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged FINAL)
    Q_PROPERTY(
        QString gaugeTargetValueString READ gaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged FINAL)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT FINAL)
    Q_PROPERTY(QObject* displayedItems READ displayedItems CONSTANT FINAL)

public:
    static const QUrl defaultQmlFile;
    // The largest gauge target kept.
    static constexpr double largestGaugeTarget = 2147483647.0;

    // The widget cannot change mode later, so loot and waste each need a controller of their own.
    TLootAndWasteWidgetController(
        bool wasteMode, QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TLootAndWasteWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QString gainWasteValueString() const;
    QString gainWastePerHourString() const;
    double gainWastePerHour() const;
    // Both this and gainWasteGraphMaxY return what the last metrics change left behind, so they
    // belong together and share one signal.
    QVariantList gainWasteHistory() const { return m_history; }
    double gainWasteGraphMaxY() const { return m_graphMaxY; }
    QString translationPrefix() const;
    QString imagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double gaugeTargetValue() const;
    QString gaugeTargetValueString() const;
    // Only the waste gauge is mirrored.
    bool isGaugeMirrored() const { return m_wasteMode; }
    // The model stays owned by the controller. QML may keep the pointer for the controller's
    // lifetime, since only its rows change.
    QObject* displayedItems() { return &m_items; }
    TQmlGainWasteModel& itemsModel() { return m_items; }
    const std::shared_ptr<TGenericEnterTextDialogController>& targetDialog() const { return m_targetDialog; }

    // The three menu requests fill the same shared menu, so each clears it first and replaces what
    // another one put there.
    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

signals:
    void gainWasteValueChanged();
    // Also emitted when premium time changes, because the visibility depends on premium as well as
    // on the stored options.
    void characterBasedWidgetOptionsChanged();

public slots:
    void saveWidgetOptions() override;
    // Only schedules a refresh, so the model still holds the old items when this returns.
    void onItemsChanged();
    void onItemsMetricsChanged();
    // Only a finite number is taken, clamped to 0 .. largestGaugeTarget.
    void onGaugeTargetValueChanged(QString Text);
    void onCharacterBasedLootWasteOptionsChanged();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    using TBoolGetter = bool (cyclopedia::TGainWasteStorage::*)() const;
    using TBoolSetter = void (cyclopedia::TGainWasteStorage::*)(bool);

    bool isPremium() const;
    void refreshItems();
    // The mode's storage name, "loot_<suffix>" or "waste_<suffix>", translated.
    QString modeText(const char* lootId, const char* wasteId) const;
    void addSetTargetEntry();
    // The first getter and setter of each pair are for loot, the second for waste. All four have
    // matching types, so the compiler does not notice a swap.
    void addOptionEntry(const char* lootId, const char* wasteId, TBoolGetter lootGet, TBoolGetter wasteGet,
        TBoolSetter lootSet, TBoolSetter wasteSet, bool premiumOnly);
    void addGaugeEntry(bool premiumOnly);
    void addGraphEntry(bool premiumOnly);

    // Must stay declared before m_targetDialog: members are initialised in declaration order, and
    // the dialog's texts are chosen by this flag.
    const bool m_wasteMode;
    ::shared::TQtConnectionManager m_dialogConnections;
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_targetDialog;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    // Null without a session or a configuration that provides it, so each use has to test it, also
    // in menu callbacks that run later.
    std::shared_ptr<cyclopedia::TGainWasteStorage> m_storage;
    TQmlGainWasteModel m_items;
    QVariantList m_history;
    // Above zero from the start, so an empty graph still has a range.
    double m_graphMaxY = 1.0;
    // Delays only the grid; totals and graph do not wait for it.
    QTimer m_refreshTimer;
};

} // namespace quarn::gamewindow
