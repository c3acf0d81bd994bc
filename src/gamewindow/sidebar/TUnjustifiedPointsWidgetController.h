#pragma once
// The unjustified points widget: how far the player is from the next skull within a day, a week and a
// month, the skull carried now and the one that comes next, its remaining days and the open PvP situations.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace quarn::creatures {
class TCreature;
class TUnjustifiedPointsStorage;
} // namespace quarn::creatures

namespace quarn::gamewindow {

class TUnjustifiedPointsWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(float progressDay READ progressDay NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullDay READ fullKillsToNextSkullDay NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(float progressWeek READ progressWeek NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullWeek READ fullKillsToNextSkullWeek NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(float progressMonth READ progressMonth NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint fullKillsToNextSkullMonth READ fullKillsToNextSkullMonth NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint skullDuration READ skullDuration NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(uint openPvpSituationCount READ openPvpSituationCount NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(QString currentSkullSource READ currentSkullSource NOTIFY displayDataChanged FINAL)
    Q_PROPERTY(QString nextSkullSource READ nextSkullSource NOTIFY displayDataChanged FINAL)

public:
    static const QUrl defaultQmlFile;

    TUnjustifiedPointsWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // Progress towards the next skull, 0 to 1 for the server's 0 to 100; 0 without storage.
    float progressDay() const;
    uint fullKillsToNextSkullDay() const;
    float progressWeek() const;
    uint fullKillsToNextSkullWeek() const;
    float progressMonth() const;
    uint fullKillsToNextSkullMonth() const;
    // In days.
    uint skullDuration() const;
    uint openPvpSituationCount() const;
    // Empty without a red or black skull.
    QString currentSkullSource() const;
    // The red skull for a player without one, else the black skull; empty without a player creature.
    QString nextSkullSource() const;

signals:
    void displayDataChanged();

public slots:
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;
    void connectPlayerKillerModeChangedToDisplayDataChanged();
    void onPlayerCreatureAddedToCreatureStorage();

private:
    std::shared_ptr<creatures::TCreature> playerCreature() const;

    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_unjustifiedPointsStorage;
};

} // namespace quarn::gamewindow
