#pragma once
// The experience progress widget: the experience gained in this hunt and per hour (also as base experience), what
// the next level still needs and how long it takes at the current rate, and for premium accounts a gauge of the
// rate against a target and a graph of the last hour. The storage reports every gain; the texts, the gauge and
// the graph follow at their own, slower paces.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>
#include <QUrl>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::cyclopedia {
class TProgressStorage;
}
namespace quarn::game {
class TPlayerData;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TGenericEnterTextDialogController;

class TProgressWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge FINAL)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph FINAL)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph FINAL)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY
            experienceDataChangedForTexts FINAL)
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY experienceDataChangedForTexts FINAL)

public:
    static const QUrl defaultQmlFile;

    TProgressWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TProgressWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    // Per hour.
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    QVariantList xpHistory() const { return m_xpHistory; }
    double xpGraphMaxY() const { return m_xpGraphMaxY; }
    // Each as its text variants, longest first.
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString experiencePointsNeededForNextLevel() const;
    // 0 to 1.
    double playerLevelProgress() const;
    // "-" while no rate is known or the level lies too far ahead.
    QString timeToNextLevel() const;

signals:
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;
    void onExperienceInProgressStorageChanged();
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    void updateXPGraphData();

private:
    bool isPremium() const;
    uint64_t experienceNeededForNextLevel() const;
    // A checkable entry for a premium-only option: without premium it leads to the store.
    void appendPremiumOptionEntry(const QString& text, bool (cyclopedia::TProgressStorage::*isSet)() const,
        void (cyclopedia::TProgressStorage::*set)(bool));

    std::shared_ptr<::shared::IClockService> m_clock;
    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_gaugeTargetDialog;
    std::shared_ptr<cyclopedia::TProgressStorage> m_progressStorage;
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    int64_t m_lastTextUpdate = 0;
    int64_t m_lastGaugeUpdate = 0;
    int64_t m_lastGraphUpdate = 0;
    QVariantList m_xpHistory;
    double m_xpGraphMaxY = 1.0;
};

} // namespace quarn::gamewindow
