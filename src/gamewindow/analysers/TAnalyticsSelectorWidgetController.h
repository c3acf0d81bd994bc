#pragma once
// The analyser selector: one button per analyser or tracker widget, checked while that widget is open. A button
// toggles its widget through the sidebar widgets manager, which reports back every widget it opens or closes; the
// hunting session analyser is for premium accounts, so without premium its button opens the store instead.

#include "config/OptionFileEnumerations.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QUrl>

#include <map>
#include <memory>

namespace quarn::game {
class IPremiumStatusProvider;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TAnalyticsSelectorWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged FINAL)
    Q_PROPERTY(bool lootTrackerVisible READ lootTrackerVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool lootAnalyserVisible READ lootAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool wasteAnalyserVisible READ wasteAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool impactAnalyserVisible READ impactAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool damageInputAnalyserVisible READ damageInputAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool progressAnalyserVisible READ progressAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(
        bool huntingSessionAnalyserVisible READ huntingSessionAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool partyHuntAnalyserVisible READ partyHuntAnalyserVisible NOTIFY widgetVisibilityChanged FINAL)
    Q_PROPERTY(bool bossTrackerVisible READ bossTrackerVisible NOTIFY widgetVisibilityChanged FINAL)

public:
    using EWidgetType = config::EWidgetType;
    static const QUrl defaultQmlFile;

    TAnalyticsSelectorWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TAnalyticsSelectorWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    bool isPremium() const;
    bool lootTrackerVisible() const { return isVisible(EWidgetType::LOOT_TRACKER); }
    bool lootAnalyserVisible() const { return isVisible(EWidgetType::LOOT_ANALYSER); }
    bool wasteAnalyserVisible() const { return isVisible(EWidgetType::WASTE_ANALYSER); }
    bool impactAnalyserVisible() const { return isVisible(EWidgetType::IMPACT_ANALYSER); }
    bool damageInputAnalyserVisible() const { return isVisible(EWidgetType::DAMAGE_INPUT_ANALYSER); }
    bool progressAnalyserVisible() const { return isVisible(EWidgetType::XP_ANALYSER); }
    bool huntingSessionAnalyserVisible() const { return isVisible(EWidgetType::HUNTING_SESSION_ANALYSER); }
    bool partyHuntAnalyserVisible() const { return isVisible(EWidgetType::PARTY_HUNT_ANALYSER); }
    bool bossTrackerVisible() const { return isVisible(EWidgetType::BOSS_COOLDOWNS); }

    Q_INVOKABLE void lootTrackerButtonClicked();
    Q_INVOKABLE void lootAnalyserButtonClicked();
    Q_INVOKABLE void wasteAnalyserButtonClicked();
    Q_INVOKABLE void impactAnalyserButtonClicked();
    Q_INVOKABLE void damageInputAnalyserButtonClicked();
    Q_INVOKABLE void huntingSessionAnalyserButtonClicked();
    Q_INVOKABLE void progressAnalyserButtonClicked();
    Q_INVOKABLE void partyHuntAnalyserButtonClicked();
    Q_INVOKABLE void bossTrackerButtonClicked();

signals:
    void widgetVisibilityChanged();
    void premiumTimeChanged();

public slots:
    // Kinds without a button change nothing but are announced all the same.
    void onWidgetVisible(quarn::config::EWidgetType WidgetType);
    void onWidgetHidden(quarn::config::EWidgetType WidgetType);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    bool isVisible(EWidgetType kind) const;
    void setVisible(EWidgetType kind, bool visible);
    void toggle(EWidgetType kind);

    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    // One flag per kind with a button; false until the manager reports the widget open.
    std::map<EWidgetType, bool> m_visible;
};

} // namespace quarn::gamewindow
