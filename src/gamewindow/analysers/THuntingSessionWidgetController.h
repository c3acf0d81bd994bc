#pragma once
// The hunting session analyser: the session's length, experience, loot, waste and balance, damage and healing with
// their rates, the monsters killed and the items looted, read on demand from the session's analyser storages and
// written as shortened figures for QML. Its menu resets the session, shows the base experience, and copies or saves
// the session as a text or a JSON document in the log directory.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace quarn::cyclopedia {
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TProgressStorage;
} // namespace quarn::cyclopedia
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::gamewindow {

class THuntingSessionWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY characterConfigurationChanged FINAL)
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceChanged FINAL)
    Q_PROPERTY(QString gainString READ gainString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString wasteString READ wasteString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(qlonglong gainWasteSum READ gainWasteSum NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString gainWasteSumString READ gainWasteSumString NOTIFY gainOrWasteChanged FINAL)
    Q_PROPERTY(QString damageString READ damageString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString damagePerHourString READ damagePerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingString READ healingString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QString healingPerHourString READ healingPerHourString NOTIFY damageOrHealingChanged FINAL)
    Q_PROPERTY(QStringList lootedItems READ lootedItems NOTIFY lootedItemsChanged FINAL)
    Q_PROPERTY(QStringList killedMonsters READ killedMonsters NOTIFY killedMonstersChanged FINAL)

public:
    static const QUrl defaultQmlFile;

    // Without a file-system helper the save entries do nothing.
    THuntingSessionWidgetController(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper,
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~THuntingSessionWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    bool showBaseXp() const;
    // Hours and minutes, "01:35h".
    QString sessionLengthString() const;
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString gainString() const;
    QString wasteString() const;
    qlonglong gainWasteSum() const;
    QString gainWasteSumString() const;
    QString damageString() const;
    QString damagePerHourString() const;
    QString healingString() const;
    QString healingPerHourString() const;
    // One plain-text line per item or monster kind, count first.
    QStringList lootedItems() const;
    QStringList killedMonsters() const;

    // The session in plain figures, one line each; empty without a session.
    QString sessionText() const;
    // The same figures under translated keys; an empty object without a session.
    QJsonDocument sessionJsonDocument() const;
    void copySessionText();
    // Each publishes the save action carrying the confirmation, which follows only a written file.
    void saveSessionText();
    void saveSessionJson();

    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void gainOrWasteChanged();
    void lootedItemsChanged();
    void sessionLengthChanged();
    void damageOrHealingChanged();
    void killedMonstersChanged();
    void experienceChanged();
    void characterConfigurationChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    int64_t experience(bool base) const;
    double experiencePerHour(bool base) const;
    int64_t gain() const;
    int64_t waste() const;
    // In the session, or in its last hour.
    uint32_t damage(bool lastHour) const;
    uint32_t healing(bool lastHour) const;
    QString formatNow(const QString& format) const;
    QString exportFilePath(const QString& extension) const;

    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<cyclopedia::THuntingSessionStorage> m_huntingSession;
    std::shared_ptr<cyclopedia::TProgressStorage> m_progress;
    std::shared_ptr<cyclopedia::TGainWasteStorage> m_gainWaste;
    std::shared_ptr<cyclopedia::TImpactStorage> m_impact;
};

} // namespace quarn::gamewindow
