/*
 * Keeps one creature's record by value in m_info, and the inline getters read straight from it,
 * converting where QML is given another unit or type. A new record comes in through setInfo, and
 * the change signals tell QML which properties to read again. The other icons take a separate way:
 * they sit in a list model that QML receives once as an object and then watches for row changes.
 */
#pragma once
// What the QML head-up display of one creature binds to: the creature's display record as
// properties, each announcing itself only when its value changed.

#include "renderer/TCreatureHUDInfo.h"

#include <QColor>
#include <QObject>
#include <QStringList>

namespace quarn::worldmap {

// A declaration is enough here, as the header only passes the pointer on or dereferences it.
// Turning it into a QObject* needs the full type, so getCreatureOtherIcons is defined out of line.
class TCreatureOtherIconModel;

class TCreatureHUDQmlRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ getName NOTIFY nameChanged)
    Q_PROPERTY(double healthPercent READ getHealthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ getManaPercent NOTIFY manaPercentChanged)
    Q_PROPERTY(double manaShieldPercent READ getManaShieldPercent NOTIFY manaShieldPercentChanged)
    Q_PROPERTY(QColor healthColor READ getHealthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ getShowCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ getShowHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ getShowManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showManaShieldBar READ getShowManaShieldBar NOTIFY showManaShieldBarChanged)
    Q_PROPERTY(bool showBars READ getShowBars NOTIFY showBarsChanged)
    Q_PROPERTY(bool showArcs READ getShowArcs NOTIFY showArcsChanged)
    Q_PROPERTY(double arcDistance READ getArcDistance NOTIFY showArcsChanged)
    Q_PROPERTY(double arcOpacity READ getArcOpacity NOTIFY showArcsChanged)
    Q_PROPERTY(uint arcWidth READ getArcWidth NOTIFY showArcsChanged)
    Q_PROPERTY(double arcHeight READ getArcHeight NOTIFY showArcsChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(
        QStringList horizontalCreatureIcons READ getHorizontalCreatureIcons NOTIFY horizontalCreatureIconsChanged)
    Q_PROPERTY(QStringList verticalCreatureIcons READ getVerticalCreatureIcons NOTIFY verticalCreatureIconsChanged)
    Q_PROPERTY(QObject* creatureOtherIcons READ getCreatureOtherIcons CONSTANT)
    Q_PROPERTY(bool isFiendishMonster READ isFiendishMonster NOTIFY fiendishMonsterChanged)

public:
    explicit TCreatureHUDQmlRenderInfo(QObject* parent = nullptr);
    ~TCreatureHUDQmlRenderInfo() override;

    // Bindings call the getters back while a change signal is being emitted, so m_info has to hold
    // the new record before the first signal goes out.
    void setInfo(const renderer::TCreatureHUDInfo& info);
    // Refers to the member itself, so the reference ends with this object; copy the record to keep
    // an earlier state.
    const renderer::TCreatureHUDInfo& getInfo() const { return m_info; }

    QString getName() const { return m_info.name; }
    // The record counts in percent and QML gets a fraction: 45 becomes 0.45. Dividing by 100.0
    // keeps the fraction even if the field is an integer.
    double getHealthPercent() const { return m_info.healthPercent / 100.0; }
    double getManaPercent() const { return m_info.manaPercent / 100.0; }
    double getManaShieldPercent() const { return m_info.manaShieldPercent / 100.0; }
    // Grey when covered, else the health colour; darkened by the light at the creature.
    QColor getHealthColor() const;
    bool getShowCreatureName() const { return m_info.showName; }
    bool getShowHealthBar() const { return m_info.showHealthBar; }
    bool getShowManaBar() const { return m_info.showManaBar; }
    bool getShowManaShieldBar() const { return m_info.showManaShieldBar; }
    bool getShowBars() const { return m_info.showBars; }
    bool getShowArcs() const { return m_info.showArcs; }
    double getArcDistance() const { return m_info.arcDistance; }
    double getArcOpacity() const { return m_info.arcOpacity; }
    // The cast checks no range, so the record has to hold a width of zero or more.
    uint getArcWidth() const { return static_cast<uint>(m_info.arcWidth); }
    double getArcHeight() const { return m_info.arcHeight; }
    float getScaleFactor() const { return m_info.scaleFactor; }
    QStringList getHorizontalCreatureIcons() const;
    QStringList getVerticalCreatureIcons() const;
    // The property is CONSTANT, so QML does not look for another pointer later: the model object
    // must stay the same and only its rows may change.
    QObject* getCreatureOtherIcons() const;
    TCreatureOtherIconModel& getOtherIconModel() const { return *m_otherIcons; }
    bool isFiendishMonster() const;

signals:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void manaShieldPercentChanged();
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void showManaShieldBarChanged();
    void showBarsChanged();
    // Also announces arcDistance, arcOpacity, arcWidth and arcHeight, so a change of one of them
    // must emit it even when showArcs stays the same.
    void showArcsChanged();
    void scaleFactorChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void fiendishMonsterChanged();

private:
    void rebuildOtherIconModel();

    renderer::TCreatureHUDInfo m_info;
    // Has no initialiser, so the constructor must set it before getOtherIconModel dereferences it.
    TCreatureOtherIconModel* m_otherIcons;
};

} // namespace quarn::worldmap
