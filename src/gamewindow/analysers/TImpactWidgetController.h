/*
 * Offers QML a read-only view of the damage and healing figures: no property has a WRITE accessor,
 * so a change of options comes in through the slots and is announced by a notify signal. Graph
 * points, axis maxima and the typed list are held in the controller, while the other figures have
 * no member of their own. The damage and healing halves mirror each other, and private helpers
 * take a flag or a storage member pointer to tell them apart. Storage and premium time are
 * separate shared pointers, and either can be null.
 */
#pragma once
// The impact analyser: the damage and healing the player deals, as totals, per-second rates with their peaks, the
// all-time largest hit and heal, gauges against targets the player sets and graphs of the last hour or the last
// four minutes (both premium only), and the damage by type. The impact storage computes every figure; the widget
// formats them, keeps the graph points and the typed list, and changes the storage's options from its menus.

#include "gamewindow/analysers/TSortedTypedDamageModel.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

namespace quarn::cyclopedia {
// A declaration is enough, as the header uses the storage only through a shared pointer and member
// pointers; code that calls it needs the full type.
class TImpactStorage;
struct TImpactRecord;
} // namespace quarn::cyclopedia
namespace quarn::game {
class TPremiumTimeStorage;
}

namespace quarn::gamewindow {

class TGenericEnterTextDialogController;

class TImpactWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ damageSumString NOTIFY damageValuesChanged FINAL)
    Q_PROPERTY(QString maxDpsString READ maxDpsString NOTIFY damageValuesChanged FINAL)
    Q_PROPERTY(double damagePerSecond READ damagePerSecond NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString dpsString READ dpsString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double dpsTargetValue READ dpsTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString dpsTargetValueString READ dpsTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double dpsGraphMaxY READ dpsGraphMaxY NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QVariantList dpsGraphData READ dpsGraphData NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QString damageAllTimeMaxString READ damageAllTimeMaxString NOTIFY allTimeValuesChanged FINAL)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString healingSumString READ healingSumString NOTIFY healingValuesChanged FINAL)
    Q_PROPERTY(QString maxHpsString READ maxHpsString NOTIFY healingValuesChanged FINAL)
    Q_PROPERTY(double healingPerSecond READ healingPerSecond NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString hpsString READ hpsString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double hpsTargetValue READ hpsTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString hpsTargetValueString READ hpsTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double hpsGraphMaxY READ hpsGraphMaxY NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QVariantList hpsGraphData READ hpsGraphData NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QString healingAllTimeMaxString READ healingAllTimeMaxString NOTIFY allTimeValuesChanged FINAL)
    Q_PROPERTY(QObject* typedDamageModel READ typedDamageModel CONSTANT FINAL)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY optionsChanged FINAL)

public:
    // Serves as a default argument, so it must be initialised before a controller is built; one
    // created during static initialisation in another source could see an empty URL.
    static const QUrl defaultQmlFile;

    TImpactWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TImpactWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Premium time arrives apart from the session and has its own connection manager, so replacing
    // one need not drop the connections of the other.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QString damageSumString() const;
    QString maxDpsString() const;
    double damagePerSecond() const;
    // Shares sessionLengthChanged with damagePerSecond, so the gauge's number and this text are
    // reread together.
    QString dpsString() const;
    bool isDpsGaugeVisible() const;
    double dpsTargetValue() const;
    QString dpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    double dpsGraphMaxY() const { return m_dpsGraphMaxY; }
    // Returns the points as last stored and computes nothing. The list is implicitly shared, so
    // the copy is cheap until one side changes it.
    QVariantList dpsGraphData() const { return m_dpsGraphData; }
    QString damageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString healingSumString() const;
    QString maxHpsString() const;
    double healingPerSecond() const;
    QString hpsString() const;
    bool isHpsGaugeVisible() const;
    double hpsTargetValue() const;
    QString hpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double hpsGraphMaxY() const { return m_hpsGraphMaxY; }
    QVariantList hpsGraphData() const { return m_hpsGraphData; }
    QString healingAllTimeMaxString() const;
    // Points into this controller, which keeps ownership, so the pointer must not outlive it. The
    // property can be CONSTANT because the address stays the same while the rows change.
    QObject* typedDamageModel() { return &m_typedDamageModel; }
    TSortedTypedDamageModel& sortedTypedDamageModel() { return m_typedDamageModel; }
    // Announced by optionsChanged, whereas the rates listen to sessionLengthChanged and the peaks
    // to damageValuesChanged and healingValuesChanged. Bindings on those figures follow a switch
    // only when their own signals are emitted too.
    bool showSessionValues() const;

    const std::shared_ptr<TGenericEnterTextDialogController>& dpsTargetDialog() const { return m_dpsTargetDialog; }

signals:
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    // Covers the points and the axis maximum of both graphs, so all four members must be up to
    // date before it is emitted; otherwise QML could draw new points on an old scale.
    void graphValuesChanged();
    // Carries the rates because they move with time even when no hit lands: 6000 damage is 100 per
    // second after 60 seconds and 50 after 120.
    void sessionLengthChanged();
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    void onDpsTargetValueSelected(QString DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(QString HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onGraphValuesChanged();
    void onDamageValuesChanged();

private:
    using TBoolGetter = bool (cyclopedia::TImpactStorage::*)() const;
    using TBoolSetter = void (cyclopedia::TImpactStorage::*)(bool);

    bool isPremium() const;
    // Premium options change only with premium; otherwise the store opens at its premium time.
    void setPremiumOption(TBoolSetter set, bool visible);
    void addGaugeEntries(bool damage);
    // The getter and setter are member pointers, bound to the class and not to one storage object,
    // so an entry can act on whichever storage is current when it is used.
    void addPremiumOptionEntry(const char* textId, TBoolGetter isSet, TBoolSetter set);
    void showOnlyEntries(const std::function<void()>& addEntries);
    // The setter pointer is the only difference between the damage and the healing target, so both
    // take the same path from text to number.
    void onTargetValueSelected(const QString& text, void (cyclopedia::TImpactStorage::*set)(double));
    // The session's or the recent figures of a record, as the option says.
    double rate(const cyclopedia::TImpactRecord& record) const;
    double peakRate(const cyclopedia::TImpactRecord& record) const;

    ::shared::TQtConnectionManager m_dialogConnections;
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_dpsTargetDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_hpsTargetDialog;
    std::shared_ptr<cyclopedia::TImpactStorage> m_impactStorage;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    // Starts above zero so that the axis has a usable range before the first points arrive.
    double m_dpsGraphMaxY = 1.0;
    QVariantList m_dpsGraphData;
    double m_hpsGraphMaxY = 1.0;
    QVariantList m_hpsGraphData;
    // Held by value, so it lives exactly as long as the controller that hands out its address.
    TSortedTypedDamageModel m_typedDamageModel;
};

} // namespace quarn::gamewindow
